#!/bin/sh
# Rebuilds the numbers section's pictures: assets/numbers/* and dist/Qarvel20/IMAGE/0.gif … 9.gif.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=/tmp/gen_numbers-build
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 >/dev/null
digits=$(mktemp -d)
trap 'rm -rf "$digits"' EXIT
QT_QPA_PLATFORM=offscreen "$build/gen_numbers" "$root/assets/numbers" "$digits"
mkdir -p "$root/dist/Qarvel20/IMAGE"
for n in 0 1 2 3 4 5 6 7 8 9; do
  # single-frame GIF89a, opaque, no comment block
  convert "$digits/$n.png" -alpha off -colors 255 -strip "GIF:$root/dist/Qarvel20/IMAGE/$n.gif"
done
