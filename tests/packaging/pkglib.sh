# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Small helpers shared by the packaging checks.
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
# Width and height of a PNG from its header: "w h", or nothing for a file that is not a PNG.
png_size() {
    local sig
    sig=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$sig" = 89504e470d0a1a0a ] || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}
# Value of a key in the [Desktop Entry] group.
desktop_value() {
    awk -v key="$2" -F= '/^\[/{g=$0} g=="[Desktop Entry]" && $1==key {sub(/^[^=]*=/, ""); print; exit}' "$1"
}
