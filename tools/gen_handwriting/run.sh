#!/bin/sh
# Rebuilds the handwriting section's pictures: dist/Qarvel20/IMAGE/<CODE>.JPG (32 letters),
# dist/Qarvel20/IMAGE/Qramatika.JPG and the button faces in assets/handwriting/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=/tmp/gen_handwriting-build
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 >/dev/null
mkdir -p "$root/dist/Qarvel20/IMAGE" "$root/assets/handwriting"
QT_QPA_PLATFORM=offscreen "$build/gen_handwriting" "$root/dist/Qarvel20/IMAGE" "$root/assets/handwriting"
