#!/bin/sh
# Rebuilds the time section's pictures: the year wheel, the seasons, the months and the clock
# faces in dist/Qarvel20/IMAGE/, the text-line frame and the clock button face in assets/time/,
# and angles.txt, the hand angles the clock faces were drawn with (read by the tests).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=/tmp/gen_time-build
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
mkdir -p "$root/dist/Qarvel20/IMAGE" "$root/assets/time"
QT_QPA_PLATFORM=offscreen "$build/gen_time" "$root/dist/Qarvel20/IMAGE" "$root/assets/time"
QT_QPA_PLATFORM=offscreen "$build/gen_time" --angles >"$here/angles.txt"
QT_QPA_PLATFORM=offscreen "$build/gen_time" --check "$root/dist/Qarvel20/IMAGE/SAATLAR.jpg" "$here/angles.txt"
