#!/bin/sh
# Rebuilds the board's pictures and the shared pictures:
#   dist/Qarvel20/IMAGE/<key pictures>, assets/board/Image*.{gif,png,jpg},
#   assets/common/loudspeaker.png, assets/launcher/face0..6.png,
#   assets/icons/app.png, app256.png, section.png
# then reads every output back with Qt and checks it with check.sh.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=/tmp/gen_board-build
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f "$root"/assets/board/Image*
QT_QPA_PLATFORM=offscreen "$build/gen_board" "$root" "$work"
for f in "$work"/Image*.png; do
  name=$(basename "$f" .png)
  # single-frame GIF89a on the tile's white, no comment block
  convert "$f" -background white -alpha remove -alpha off -colors 255 -strip "GIF:$root/assets/board/$name.gif"
done
# read back as the program reads them, then the file-level checks
QT_QPA_PLATFORM=offscreen "$build/gen_board" --verify "$root"
"$here/check.sh" "$root"
