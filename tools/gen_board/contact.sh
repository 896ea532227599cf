#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A contact sheet of every board and shared picture, for looking at them all at once.
# Usage: contact.sh [<out.png>]   (default /tmp/board_contact.png)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/board_contact.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keys=$(sed -n 's/.*"IMAGE\\\\\([A-Za-z]*\.[A-Za-z]*\)".*/\1/p' "$root/content/catalogue.cpp")
codes=$(sed -n 's/^ *{[0-9]*, "\([A-Z]*\)".*/\1/p' "$root/content/catalogue.cpp")
(cd "$root/dist/Qarvel20/IMAGE" && montage -label '%t' $keys -tile 8x -geometry 224x157+4+4 -pointsize 12 "$work/keys.png")
tiles=""
for c in $codes; do tiles="$tiles $(ls "$root"/assets/board/Image"$c".*)"; done
montage -label '%t' $tiles -tile 8x -geometry +6+4 -pointsize 12 -background '#0000ff' -fill white "$work/tiles.png"
montage "$root"/assets/launcher/face*.png "$root"/assets/icons/app.png "$root"/assets/icons/section.png \
  "$root"/assets/common/loudspeaker.png -tile 10x -geometry +8+8 -background '#008000' "$work/shared.png"
convert "$work/keys.png" "$work/tiles.png" "$work/shared.png" -background white -gravity center -append "$out"
echo "$out"
