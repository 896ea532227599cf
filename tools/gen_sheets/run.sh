#!/bin/sh
# Rebuilds the print sheets: dist/Qarvel20/PDF/<code>.pdf for the 32 letters, DuzOtur.pdf,
# AZ_Elifba.pdf and Bos.pdf, and the four button faces in assets/print_sheets/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=/tmp/gen_sheets-build
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 >/dev/null
mkdir -p "$root/dist/Qarvel20/PDF" "$root/assets/print_sheets"
QT_QPA_PLATFORM=offscreen "$build/gen_sheets" "$root/dist/Qarvel20/PDF" "$root/assets/print_sheets"
