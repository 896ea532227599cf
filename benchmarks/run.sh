#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a release tree (or takes QARVEL_BENCH_BUILD) and prints every benchmark's figures beside its target.
# Starts its own X server and sound server, as the end-to-end tests do.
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
source "$root/tests/e2e/lib.sh"
e2e_start
prog="$build/Qarvel20"
echo "== $(date -u +%F) on $(nproc) cores, $(uname -m), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"
"$build/benchmarks/startup/bench_startup" "$prog/qarvel" "$prog" "$build/benchmarks/startup/bench_bare_window" "${RUNS:-10}"
(cd "$prog" && "$build/benchmarks/media/bench_media")
(cd "$prog" && "$build/benchmarks/media/bench_switch")
for b in "$build"/benchmarks/*/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  case "$(basename "$b")" in bench_startup|bench_bare_window|bench_media|bench_switch) continue ;; esac
  (cd "$prog" && "$b")
done
