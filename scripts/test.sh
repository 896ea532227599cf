#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every test: the unit suites (offscreen) and the
# end-to-end scripts (they start their own Xvfb and PulseAudio), then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz harness for a bounded time,
# then the benchmarks' figures.
# QARVEL_QUICK=1 stops after the first step. QARVEL_NO_DEPS=1 leaves out the install step, for
# a machine that already has everything (a missing package then shows as a failing test).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
[ "${QARVEL_NO_DEPS:-0}" = 1 ] || "$root/scripts/deps.sh" test

echo "== build and test"
"$root/scripts/build.sh" -DQARVEL_GENERATORS=ON
(cd "${QARVEL_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j2)
[ "${QARVEL_QUICK:-0}" = 1 ] && exit 0

echo "== the same suite under ASan and UBSan"
QARVEL_BUILD_DIR="$root/build-asan" QARVEL_BUILD_TYPE=Debug "$root/scripts/build.sh" -DQARVEL_SANITIZE=ON
# intercept_tls_get_addr=0: GCC 12's runtime can take a malloc'd block for an old glibc's TLS
# header and read a length from it, and LeakSanitizer's tracer then dies on SIGSEGV at exit
# ("Tracer caught signal 11") after every test has passed: seen in tst_numbers on two cores.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The long end-to-end runs look for rare faults of behaviour, which the first pass covers in
# full; under the sanitizers a shorter run still walks every path (and keeps a 2-core machine
# within its time).
(cd "$root/build-asan" && MONKEY_SECONDS=${MONKEY_SECONDS:-40} EXIT_CYCLES=${EXIT_CYCLES:-24} ctest --output-on-failure -j2)
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

echo "== fuzzing, ${FUZZ_SECONDS:-60}s per harness"
"$root/tests/fuzz/run.sh"

# Figures only: the benchmarks print beside their targets and judge nothing (the machines are
# shared), but one that cannot run at all fails here. They run on the first build, an optimised
# one, rather than a third tree (`benchmarks/run.sh` alone makes a release tree), and in their
# short form, so the stage stays within a few minutes on two cores.
echo "== benchmarks"
QARVEL_BENCH_QUICK=${QARVEL_BENCH_QUICK:-1} QARVEL_BENCH_BUILD="${QARVEL_BUILD_DIR:-$root/build}" "$root/benchmarks/run.sh"
