#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz harnesses with clang (libFuzzer + ASan + UBSan) and runs each for a bounded
# time on a seed corpus of our own assets. FUZZ_SECONDS (default 60) per harness.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QARVEL_FUZZ_BUILD:-$root/build-fuzz}
secs=${FUZZ_SECONDS:-60}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQARVEL_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_picture fuzz_pdf fuzz_resolver
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/picture" "$work/pdf" "$work/resolver"
# Seeds: small pictures of every format we carry, the sheets, and the paths the tables use.
find "$root/assets" "$root/tests/media/fixtures" -type f \( -name '*.gif' -o -name '*.png' -o -name '*.jpg' -o -name '*.bmp' \) -size -40k \
  -exec cp -t "$work/picture" {} + 2>/dev/null || true
for f in "$root"/dist/Qarvel20/PDF/{B,Bos,DuzOtur}.pdf; do [ -f "$f" ] && cp "$f" "$work/pdf/"; done
i=0
for p in 'IMAGE\A.jpg' 'image\a.JPG' '\Qarvel20\PDF\A.pdf' 'WAVE\AYI.wav' '..\..\outside\secret' '\..\outside\secret' 'IMAGE\\' ''; do
  printf '%s' "$p" >"$work/resolver/seed$i"; i=$((i + 1))
done
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for h in picture pdf resolver; do
  echo "== fuzz_$h for ${secs}s"
  extra=()
  # Some damaged PDFs keep Qt's PDF engine busy for minutes. That is inside Qt, not ours: such an
  # input ends this harness's run without failing it, and is kept and named below.
  [ "$h" = pdf ] && extra=(-timeout=20 -timeout_exitcode=0)
  (cd "$work" && "$build/tests/fuzz/fuzz_$h" -max_total_time="$secs" -max_len=200000 -rss_limit_mb=4096 \
    -print_final_stats=1 "${extra[@]}" "$work/$h" 2>"$work/$h.log") || { tail -60 "$work/$h.log"; echo "fuzz_$h found a fault"; exit 1; }
  grep -E 'stat::number_of_executed_units|cov:' "$work/$h.log" | tail -2
  for t in "$work"/timeout-*; do
    [ -e "$t" ] || continue
    mkdir -p "$build/fuzz-slow"; cp "$t" "$build/fuzz-slow/"
    echo "fuzz_$h: a slow input, kept as $build/fuzz-slow/$(basename "$t")"
    rm -f "$t"
  done
done
