#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package on this machine, as a parent would use it: build it the Debian way
# (dpkg-buildpackage, through packaging/build_deb.sh), check it with lintian, install it with
# apt-get, start the program as a normal user from its desktop entry (Exec, in Path) under X, use
# the board and a print sheet, then purge it and check nothing of it is left. Needs root and
# apt-get; skips otherwise. A qarvel package installed before the test is purged first.
if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
    echo "SKIP: installing the package needs root and apt-get"
    exit 77
fi
build=$(dirname "$QARVEL_PROGRAM_DIR")
src=$(cd "$(dirname "$0")/../.." && pwd)
# A sanitizer build is for finding faults, not a package anyone installs.
if grep -q '^QARVEL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "SKIP: a sanitizer build is not packaged"
    exit 77
fi
source "$(dirname "$0")/lib.sh"
unset QT_QPA_PLATFORM

arch=$(dpkg --print-architecture)
deb="qarvel_2.0_${arch}.deb"
# apt reads a local package as its own user, so the folder must be open to it.
PKG_DIR=$(mktemp -d /tmp/qarvel-deb.XXXXXX); chmod 755 "$PKG_DIR"
INSTALLED=""
# The ordinary user who runs the program; made once, kept for later runs.
USER_NAME=qarvel-e2e
SOCK_DIR=""

is_installed() { dpkg-query -W -f='${Status}' qarvel 2>/dev/null | grep -q 'install ok installed'; }
purge() {
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y qarvel >"$E2E_TMP/remove.log" 2>&1
}
install_cleanup() {
    set +e
    if [ -n "$QARVEL_PID" ] && kill "$QARVEL_PID" 2>/dev/null; then
        for _ in $(seq 40); do kill -0 "$QARVEL_PID" 2>/dev/null || break; sleep 0.05; done
    fi
    # Never leave the package behind on a failed run.
    [ -n "$INSTALLED" ] && is_installed && purge
    rm -rf "$PKG_DIR" ${SOCK_DIR:+"$SOCK_DIR"}
    e2e_cleanup
}
trap install_cleanup EXIT

# Count of pixels in a region of a screenshot that are clearly blue, on a 1-in-4 sample.
bluish_pixels() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -sample 25% -depth 8 txt:- \
        | awk -F'[(,)]' 'NR > 1 { r = $3 + 0; g = $4 + 0; b = $5 + 0; if (b - r > 60 && b - g > 30) n++ } END { print n + 0 }'
}
pixel_is() { # shot x y test-on-r,g,b name
    local rgb; rgb=$(e2e_pixel "$1" "$2" "$3")
    read -r r g b <<<"$rgb"
    E2E_WHY="pixel at $2,$3 is $rgb"
    awk -v r="$r" -v g="$g" -v b="$b" "BEGIN{exit !($4)}"
}

# 1. Build the package from this build, in a folder of its own.
if is_installed; then
    e2e_log "a qarvel package is installed already: purging it first"
    purge || { cat "$E2E_TMP/remove.log" >&2; e2e_fail "could not purge the installed qarvel"; }
fi
[ -e /Qarvel20 ] && e2e_fail "/Qarvel20 exists and is not from the package; it would hide what the package installs"
# The build follows DEB_BUILD_OPTIONS; without it, two jobs, as on the smallest CI machine.
DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=2} "$src/packaging/build_deb.sh" "$PKG_DIR" >"$E2E_TMP/build.log" 2>&1 \
    || { tail -40 "$E2E_TMP/build.log" >&2; e2e_fail "dpkg-buildpackage failed"; }
[ -f "$PKG_DIR/$deb" ] || { ls "$PKG_DIR" >&2; e2e_fail "dpkg-buildpackage made no $deb"; }
# Every error and warning is either mended or overridden with its reason (debian/*.lintian-overrides).
lintian --fail-on error,warning "$PKG_DIR/qarvel_2.0_${arch}.changes" >"$E2E_TMP/lintian.log" 2>&1 \
    || { cat "$E2E_TMP/lintian.log" >&2; e2e_fail "lintian finds errors or warnings"; }
# The listing goes to a file first: grep -q leaves early, and under pipefail the cut-off tar
# would count as a missing file.
dpkg-deb -c "$PKG_DIR/$deb" >"$E2E_TMP/contents"
for f in /usr/share/doc/qarvel/copyright /usr/share/doc/qarvel/changelog.gz /usr/share/man/man6/qarvel.6.gz; do
    grep -q " \.$f\$" "$E2E_TMP/contents" || e2e_fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$PKG_DIR/$deb" Depends)
e2e_log "Depends: $depends"
for want in libqt6widgets6 libpulse0 libqt6pdf6 fonts-dejavu-core fonts-dejavu-extra; do
    grep -q "\b$want\b" <<<"$depends" || e2e_fail "Depends lacks $want"
done

# 2. Install it the ordinary way.
INSTALLED=1
(cd "$PKG_DIR" && DEBIAN_FRONTEND=noninteractive apt-get install -y "./$deb") >"$E2E_TMP/install.log" 2>&1 \
    || { cat "$E2E_TMP/install.log" >&2; e2e_fail "apt-get install failed"; }
is_installed || e2e_fail "qarvel not installed after apt-get"
dpkg -L qarvel >"$E2E_TMP/files"
# The type of every path as installed, to judge what removal must take away.
while read -r p; do
    if [ -d "$p" ] && [ ! -L "$p" ]; then echo "d $p"; else echo "f $p"; fi
done <"$E2E_TMP/files" >"$E2E_TMP/typed"
e2e_log "installed $(grep -c '^f' "$E2E_TMP/typed") files"
for f in /Qarvel20/PDF/B.pdf /Qarvel20/WAVE/AYI.wav /Qarvel20/qarvel; do
    grep -qx "$f" "$E2E_TMP/files" || e2e_fail "the package does not install $f"
done

entry=$(grep -m1 '^/usr/share/applications/.*\.desktop$' "$E2E_TMP/files") || e2e_fail "the package installs no desktop entry"
desktop-file-validate "$entry" || e2e_fail "installed desktop entry is not valid"
value() { awk -v key="$1" -F= '/^\[/{g=$0} g=="[Desktop Entry]" && $1==key {sub(/^[^=]*=/, ""); print; exit}' "$entry"; }
exec_line=$(value Exec) path=$(value Path)
e2e_log "Exec=$exec_line Path=$path"
[ "$path" = /Qarvel20 ] || e2e_fail "Path is $path, not /Qarvel20"
# Exec as a desktop would run it: split into words, field codes dropped, the program from PATH.
read -ra words <<<"$exec_line"
argv=()
for w in "${words[@]}"; do [[ $w == %? ]] || argv+=("$w"); done
found=$(command -v "${argv[0]}") || e2e_fail "${argv[0]} is not on PATH"
grep -qx "$found" "$E2E_TMP/files" || e2e_fail "${argv[0]} on PATH is $found, not the package's launcher"

# 3. Start it from the menu entry as an ordinary user, under X with a sound server it may use.
id "$USER_NAME" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$USER_NAME" \
    || e2e_fail "could not add the user $USER_NAME"
user_home=$(getent passwd "$USER_NAME" | cut -d: -f6)
e2e_start
SOCK_DIR=$(mktemp -d /tmp/qarvel-pulse.XXXXXX); chmod 755 "$SOCK_DIR"
pactl load-module module-native-protocol-unix auth-anonymous=1 socket="$SOCK_DIR/native" >/dev/null \
    || e2e_fail "could not open the sound server to $USER_NAME"
# setpriv runs the program itself (no forked session in between), so its pid is the program's.
(cd "$path" && exec env -i PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$user_home" \
    USER="$USER_NAME" LANG=C.UTF-8 PULSE_SERVER="unix:$SOCK_DIR/native" \
    setpriv --reuid="$USER_NAME" --regid="$USER_NAME" --init-groups "${argv[@]}") >"$E2E_TMP/qarvel.log" 2>&1 &
QARVEL_PID=$!
e2e_wait_window board 'ABC lövhə' 20
e2e_wait_window launcher 'QARVEL uşaqlar' 10
# The launcher replaced itself with the program, which runs in its folder.
[ "$(readlink "/proc/$QARVEL_PID/exe")" = /Qarvel20/qarvel ] || e2e_fail "running program is $(readlink "/proc/$QARVEL_PID/exe")"
[ "$(readlink "/proc/$QARVEL_PID/cwd")" = /Qarvel20 ] || e2e_fail "working directory is $(readlink "/proc/$QARVEL_PID/cwd")"
[ "$(stat -c %U "/proc/$QARVEL_PID")" = "$USER_NAME" ] || e2e_fail "the program runs as $(stat -c %U "/proc/$QARVEL_PID"), not $USER_NAME"
launcher=$(e2e_window_id 'QARVEL uşaqlar')
read -r lx ly lw lh < <(e2e_geometry "$launcher")

# The board shows its tiles: blue between tiles A and B, the white of A's label at its corner.
board=$(e2e_window_id 'ABC lövhə')
read -r bx by bw bh < <(e2e_geometry "$board")
e2e_move_to 5 $((1080 - 5))
board_shows() {
    e2e_screenshot "$E2E_TMP/board.png"
    pixel_is "$E2E_TMP/board.png" $((bx + 114)) $((by + 30)) 'b > 200 && r < 60 && g < 60' &&
        pixel_is "$E2E_TMP/board.png" $((bx + 8)) $((by + 6)) 'r > 240 && g > 240 && b > 240'
}
e2e_wait_until "the board shows no blue between tiles A and B and no white label of tile A" 5 - board_shows
e2e_log "board shows"

# A click on the letter speaks it; a click on its picture speaks the key word from /Qarvel20/WAVE
# (a sound file that is not found only beeps, which the null sink does not hear).
e2e_click_heard "letter A" $((bx + 58)) $((by + 31)) 2
e2e_click_heard "key word of A" $((bx + 58)) $((by + 110))
# Hovering loaded the key picture from /Qarvel20/IMAGE: a missing one would raise an error box.
[ "$(titled_windows)" = 1 ] || e2e_fail "an error box is shown after hovering tile A"

# 4. Print sheets, through the handwriting section: the sheet comes from /Qarvel20/PDF.
cap=$(e2e_open_print_sheets)
read -r cx cy cw ch < <(e2e_geometry "$cap")
e2e_move_to 5 $((1080 - 5))
# The document pane between the letter column (98 wide) and the picture buttons (100 wide).
px=$((cx + 120)) py=$((cy + 20)) pw=$((cw - 240)) ph=$((ch - 80))
e2e_settled_shot "$E2E_TMP/cap0.png"
before=$(bluish_pixels "$E2E_TMP/cap0.png" "$px" "$py" "$pw" "$ph")
# Letter B: 5,47 40x40 in the letter panel at the left edge.
e2e_click_at $((cx + 28)) $((cy + 70))
e2e_move_to 5 $((1080 - 5))
# Shown, or a message box up instead.
open_sheets() {
    for p in $(pgrep -P "$QARVEL_PID" -f qarvel-document || true); do ls -l "/proc/$p/fd" 2>/dev/null || true; done |
        grep -o '/Qarvel20/PDF/[^ ]*' | sort -u || true
}
b_shown() {
    [ "$(titled_windows)" = 1 ] || return 0
    e2e_screenshot "$E2E_TMP/cap1.png"
    after=$(bluish_pixels "$E2E_TMP/cap1.png" "$px" "$py" "$pw" "$ph")
    E2E_WHY="$before blue pixels before, $after after"
    [ "$after" -gt $((before + 200)) ]
}
e2e_wait_until "sheet B does not show in the pane" 10 - b_shown
[ "$(titled_windows)" = 1 ] || e2e_fail "a message box is shown for sheet B: not found at /Qarvel20/PDF"
# The sheet is open in the program's document process.
[ "$(open_sheets)" = /Qarvel20/PDF/B.pdf ] || e2e_fail "the pane holds [$(open_sheets)], not /Qarvel20/PDF/B.pdf"
e2e_log "blue pixels in the pane: $before before, $after after"
e2e_log "sheet B shows, read from /Qarvel20/PDF"

# 5. The program ends from the launcher.
e2e_quit_by_escape

# 6. Removal takes away every file it installed; folders stay only where another package owns them.
purge || { cat "$E2E_TMP/remove.log" >&2; e2e_fail "apt-get remove failed"; }
is_installed && e2e_fail "qarvel still installed after removal"
INSTALLED=""
left=()
while read -r kind p; do
    [ -e "$p" ] || [ -L "$p" ] || continue
    if [ "$kind" = f ]; then
        left+=("$p")
    elif [ "$p" != / ] && [ "$p" != /. ] && ! dpkg-query -S "$p" >/dev/null 2>&1; then
        left+=("$p/")
    fi
done <"$E2E_TMP/typed"
[ "${#left[@]}" = 0 ] || e2e_fail "left after removal: ${left[*]}"
[ -e /Qarvel20 ] && e2e_fail "/Qarvel20 is left after removal"
dpkg-query -W -f='${Status}' qarvel 2>/dev/null | grep -q "config-files" && e2e_fail "qarvel is left as config-files after the purge"
e2e_log "removed without a trace"
e2e_log "ok"
