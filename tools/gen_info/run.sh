#!/bin/sh
# Rebuilds the info section's pictures (assets/info/*) and the rhyme sheet
# dist/Qarvel20/PDF/Tulku.pdf.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=/tmp/gen_info-build
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/assets/info" "$root/dist/Qarvel20/PDF"
QT_QPA_PLATFORM=offscreen "$build/gen_info" "$root/assets/info" "$root/dist/Qarvel20/PDF" "$work"
for k in G K; do
  # single-frame GIF89a, opaque, no comment block
  convert "$work/Image_Klaviatura_$k.png" -alpha off -colors 255 -strip "GIF:$root/assets/info/Image_Klaviatura_$k.gif"
done
