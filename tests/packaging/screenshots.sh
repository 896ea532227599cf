#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every screenshot the AppStream data names is a PNG in docs/screenshots/ of the repository.
# Usage: screenshots.sh <metainfo.xml> <docs/screenshots>
set -euo pipefail
source "$(dirname "$0")/pkglib.sh"
metainfo=$1 dir=$2
mapfile -t images < <(grep -o '<image>[^<]*</image>' "$metainfo" | sed -e 's/<[^>]*>//g')
[ "${#images[@]}" -gt 0 ] || fail "no screenshot in $metainfo"
for url in "${images[@]}"; do
    case "$url" in https://*) ;; *) fail "$url is not an https address" ;; esac
    name=${url##*/}
    [ -f "$dir/$name" ] || fail "$name is named in the AppStream data but not in $dir"
    read -r w h < <(png_size "$dir/$name"; echo) || true
    [ -n "${w:-}" ] || fail "$dir/$name is not a PNG"
    echo "ok $name ${w}x$h"
done
