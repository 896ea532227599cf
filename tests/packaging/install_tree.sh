#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# "cmake --install" into a DESTDIR lays out what a desktop needs: the program folder at /Qarvel20
# with everything of dist/Qarvel20, a launcher on PATH, the menu entry pointing at both, the icons
# the entry names, and AppStream data naming the entry.
# Usage: install_tree.sh <build dir> <source dir>
set -euo pipefail
source "$(dirname "$0")/pkglib.sh"
build=$1 src=$2
dest=$(mktemp -d /tmp/qarvel-destdir.XXXXXX)
trap 'rm -rf "$dest"' EXIT

DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$dest.log" 2>&1 || { cat "$dest.log" >&2; rm -f "$dest.log"; fail "install failed"; }
rm -f "$dest.log"
# Nothing may land outside the DESTDIR: the real root is not touched by this test.
[ "$(find "$dest" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')" = "Qarvel20 usr " ] \
    || fail "unexpected top-level entries: $(ls "$dest")"

entry="$dest/usr/share/applications/qarvel.desktop"
[ -f "$entry" ] || fail "no desktop entry at /usr/share/applications/qarvel.desktop"

# The entry's Path is the program folder, and it holds the program.
folder=$(desktop_value "$entry" Path)
[ -n "$folder" ] || fail "desktop entry has no Path"
prog="$dest$folder/qarvel"
[ -x "$prog" ] && [ -f "$prog" ] || fail "no program at $folder/qarvel"
file -b "$prog" | grep -q '^ELF' || fail "$folder/qarvel is not an ELF program"
missing=$(ldd "$prog" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"

# The folder holds exactly the program, its document process and the asset folders, byte for byte.
diff -r --exclude=qarvel --exclude=qarvel-document "$src/dist/Qarvel20" "$dest$folder" >"$dest/diff" 2>&1 || { cat "$dest/diff" >&2; fail "program folder differs from dist/Qarvel20"; }
for sub in WAVE IMAGE PDF; do
    [ -d "$dest$folder/$sub" ] || fail "no $sub folder in $folder"
    n=$(find "$dest$folder/$sub" -type f | wc -l)
    [ "$n" -gt 0 ] || fail "$folder/$sub is empty"
    echo "ok $folder/$sub: $n files"
done
# Installed files must be readable by the child's own account, not only by root.
unreadable=$(find "$dest$folder" \( -type f ! -perm -0444 \) -o \( -type d ! -perm -0555 \) | head -n3)
[ -z "$unreadable" ] || fail "not readable by everyone: $unreadable"

# Exec names the launcher on PATH, with no arguments the program would not take.
exec_line=$(desktop_value "$entry" Exec)
[ "$exec_line" = "${exec_line%% *}" ] || fail "Exec has arguments: $exec_line"
launcher="$dest/usr/bin/$exec_line"
[ -x "$launcher" ] && [ -f "$launcher" ] || fail "Exec=$exec_line is not an installed program in /usr/bin"
sh -n "$launcher" || fail "launcher $exec_line is not a valid shell script"
# The launcher must start the program from the same folder the menu entry uses.
grep -q "cd \"$folder\"" "$launcher" || fail "launcher does not change to $folder"

# The icon the entry names, at both sizes, in the hicolor theme.
icon=$(desktop_value "$entry" Icon)
for size in 48 256; do
    png="$dest/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no ${size}x$size icon $icon.png"
    got=$(png_size "$png")
    [ "$got" = "$size $size" ] || fail "${size}x$size icon is [$got]"
    echo "ok icon ${size}x$size"
done

# AppStream data that names this entry and this launcher.
metainfo=$(find "$dest/usr/share/metainfo" -name '*.metainfo.xml' | head -n1)
[ -n "$metainfo" ] || fail "no AppStream data in /usr/share/metainfo"
grep -q '<launchable type="desktop-id">qarvel.desktop</launchable>' "$metainfo" || fail "AppStream data does not name qarvel.desktop"
grep -q "<binary>$exec_line</binary>" "$metainfo" || fail "AppStream data does not provide $exec_line"
id=$(grep -o '<id>[^<]*</id>' "$metainfo" | head -n1 | sed -e 's/<[^>]*>//g')
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "AppStream file name does not match its id $id"
echo "ok"
