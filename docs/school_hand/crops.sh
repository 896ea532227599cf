#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Crops of the school hand for review: for each letter code, the handwriting picture above the
# sheet's header card and tracing rows (rendered at 100 dpi), one PNG per code.
#   docs/school_hand/crops.sh <tree> <out dir>            crops from the pictures and sheets of <tree>
#   docs/school_hand/crops.sh --pair <before> <after> <out dir>   before | after, side by side
set -eu
codes="A D G GG Q O OO S SS EE C CC II I M N J UU"
if [ "$1" = --pair ]; then
  before=$2 after=$3 out=$4
  mkdir -p "$out"
  for c in $codes; do
    convert "$before/$c.png" -gravity north -background white -splice 0x40 -pointsize 28 -annotate +0+4 before \
      \( "$after/$c.png" -gravity north -background white -splice 0x40 -pointsize 28 -annotate +0+4 after \) \
      -bordercolor white -border 6 +append -resize 1100x -colors 64 "$out/$c.png"
  done
  exit 0
fi
tree=$1 out=$2
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for c in $codes; do
  pdftoppm -r 100 -f 1 -l 1 -png "$tree/dist/Qarvel20/PDF/$c.pdf" "$tmp/$c"
  page=$(ls "$tmp/$c"*.png | head -n 1)
  convert "$page" -crop 827x930+0+80 +repage -resize 900x "$tmp/$c-sheet.png"
  convert "$tree/dist/Qarvel20/IMAGE/$c.JPG" "$tmp/$c-sheet.png" -append -colors 96 "$out/$c.png"
done
