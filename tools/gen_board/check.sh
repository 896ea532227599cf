#!/bin/sh

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the pictures gen_board makes against what the program expects of them: names, pixel sizes,
# formats (progressive JPEG, single-frame GIF89a, 8-bit RGBA PNG) and that no two are the same.
# Usage: check.sh [<root>]   (exit code 1 and one line per fault when something is wrong)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
root=${1:-$src}
faults=0
fault() { echo "check: $*" >&2; faults=$((faults + 1)); }

# expect <file> <WxH> <kind>; kind is jpeg (progressive), gif (one frame, GIF89a), rgba or rgb (8-bit PNG)
expect() {
  f=$1 size=$2 kind=$3
  if [ ! -f "$f" ]; then fault "$f is missing"; return; fi
  got=$(identify -format '%wx%h %m %[interlace]\n' "$f" 2>/dev/null) || { fault "$f does not decode"; return; }
  frames=$(printf '%s\n' "$got" | wc -l)
  set -- $(printf '%s\n' "$got" | head -n1)
  [ "$1" = "$size" ] || fault "$f is $1, not $size"
  case $kind in
    jpeg) [ "$2" = JPEG ] && [ "$3" = JPEG ] || fault "$f is not a progressive JPEG ($2, interlace $3)" ;;
    gif)  [ "$2" = GIF ] || fault "$f is $2, not GIF"
          [ "$frames" -eq 1 ] || fault "$f has $frames frames"
          [ "$(head -c 6 "$f")" = GIF89a ] || fault "$f is not GIF89a" ;;
    rgba|rgb)
          [ "$2" = PNG ] || fault "$f is $2, not PNG"
          # colour type in the IHDR: 6 is RGBA, 2 is RGB; bit depth 8
          hdr=$(od -An -tu1 -j24 -N2 "$f" | tr -s ' ')
          want=" 8 6"; [ "$kind" = rgb ] && want=" 8 2"
          [ "$hdr" = "$want" ] || fault "$f has PNG depth/colour type$hdr, wants$want" ;;
  esac
}

# The key pictures, exactly as the catalogue names them.
keys=$(sed -n 's/.*"IMAGE\\\\\([A-Za-z]*\.[A-Za-z]*\)".*/\1/p' "$src/content/catalogue.cpp")
[ "$(printf '%s\n' $keys | wc -l)" -eq 32 ] || fault "the catalogue names $(printf '%s\n' $keys | wc -l) key pictures, not 32"
for k in $keys; do expect "$root/dist/Qarvel20/IMAGE/$k" 447x313 jpeg; done

# No two files in the picture folder may share a name when letter case is ignored.
dups=$(ls "$root/dist/Qarvel20/IMAGE" | tr a-z A-Z | sort | uniq -d)
[ -z "$dups" ] || fault "names collide without case in IMAGE: $dups"

# The tile pictures: letter code, size, kind.
while read -r code size kind ext; do
  expect "$root/assets/board/Image$code.$ext" "$size" "$kind"
done <<TILES
A 111x95 gif gif
B 111x95 gif gif
C 111x95 gif gif
CC 111x95 rgba png
D 111x95 gif gif
E 111x95 gif gif
EE 111x95 jpeg jpg
F 111x95 gif gif
G 111x95 gif gif
GG 111x95 gif gif
H 111x95 gif gif
X 111x95 gif gif
II 112x95 jpeg jpg
I 112x95 rgba png
J 111x95 jpeg jpg
K 111x95 gif gif
Q 111x95 gif gif
L 111x95 gif gif
M 111x95 gif gif
N 111x95 rgba png
O 111x95 gif gif
OO 111x95 gif gif
P 111x95 rgba png
R 111x95 jpeg jpg
S 111x95 gif gif
SS 111x95 gif gif
T 111x95 gif gif
U 111x95 jpeg jpg
UU 111x95 jpeg jpg
V 111x95 gif gif
Y 111x95 gif gif
Z 111x95 gif gif
TILES
# a stale tile in another format would be carried as dead weight, and hide which one the board loads
n=$(ls "$root/assets/board" | grep "^Image" | grep -vc "@2x\.png$" || true)
[ "$n" -eq 32 ] || fault "assets/board holds $n tile pictures, not 32"

# The shared pictures.
while read -r file size kind; do
  expect "$root/$file" "$size" "$kind"
done <<SHARED
assets/common/loudspeaker.png 64x43 rgba
assets/launcher/face0.png 96x96 rgba
assets/launcher/face1.png 96x96 rgba
assets/launcher/face2.png 96x96 rgba
assets/launcher/face3.png 96x96 rgba
assets/launcher/face4.png 96x96 rgba
assets/launcher/face5.png 96x96 rgba
assets/launcher/face6.png 96x96 rgba
assets/icons/app.png 48x48 rgba
assets/icons/app256.png 256x256 rgba
assets/icons/section.png 48x48 rgb
SHARED

# Every key picture, every tile and every face is a drawing of its own.
same=$( (cd "$root/dist/Qarvel20/IMAGE" && md5sum $keys 2>/dev/null || true
         cd "$root/assets/board" && md5sum Image* 2>/dev/null || true
         cd "$root/assets/launcher" && md5sum face*.png 2>/dev/null || true) | awk '{print $1}' | sort | uniq -d)
[ -z "$same" ] || fault "identical pictures: $same"

if [ "$faults" -ne 0 ]; then echo "check: $faults fault(s)" >&2; exit 1; fi
echo "check: all board and shared pictures as expected"
