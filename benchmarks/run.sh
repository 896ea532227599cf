#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a release tree (or takes QARVEL_BENCH_BUILD) and prints every benchmark's figures beside
# its target. Starts its own X server, window manager and sound server (benchmarks/servers.sh).
# The figures judge nothing; a benchmark that cannot measure ends the run non-zero.
#   QARVEL_BENCH_QUICK=1   the short form: fewer start-ups, 5 s idle samples, 10 s of silence
#   RUNS=n                 start-up pairs of the program and the floor
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# QARVEL_BENCH_BUILD names a tree built already (the test command's own): it is brought up to
# date as it is configured, not turned into a release tree.
if [ -n "${QARVEL_BENCH_BUILD:-}" ]; then
  build=$QARVEL_BENCH_BUILD
else
  build=$root/build-release
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)" >/dev/null
[ -x "$build/benchmarks/real/bench_real" ] || { echo "benchmarks: cannot measure: bench_real was not built (scripts/deps.sh test)" >&2; exit 1; }
source "$root/benchmarks/servers.sh"
bench_servers_start
prog="$build/Qarvel20"
floor="$build/benchmarks/startup/bench_bare_window"
export QARVEL_BENCH_QUICK=${QARVEL_BENCH_QUICK:-0}
echo "== $(date -u +%F) on $(nproc) cores, $(uname -m), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), load $(cut -d' ' -f1-3 /proc/loadavg)"
# The program as the user meets it, against the floor, interleaved.
"$build/benchmarks/real/bench_real" "$prog/qarvel" "$floor" testsink.monitor
# Instruction counts to the same frames, which hold still where times do not.
"$build/benchmarks/startup/bench_startup" "$prog/qarvel" "$prog" "$floor" 0
# The rest, as their CMake files name them: a binary left in the tree from a benchmark since
# removed is not run.
for name in $(sed -n 's/^ *add_executable(\(bench_[a-z_]*\).*/\1/p' "$root"/benchmarks/*/CMakeLists.txt); do
  case "$name" in bench_real|bench_startup|bench_bare_window) continue ;; esac
  b=$(find "$build/benchmarks" -name "$name" -type f -perm -u+x | head -n1)
  [ -n "$b" ] || { echo "benchmarks: cannot measure: $name was not built" >&2; exit 1; }
  (cd "$prog" && "$b")
done
