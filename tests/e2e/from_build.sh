#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as ./scripts/run.sh starts it, in build/Qarvel20 with nothing at /Qarvel20: the rooted
# sheet paths find build/Qarvel20/PDF (the folder holding the program's folder serves as the root),
# so the B sheet and the rhyme show. Then started from a folder without WAVE and IMAGE (a home
# folder), hovering and clicking a board tile takes the pictures and sounds from the program's own
# folder: no error box, the key word is heard.
source "$(dirname "$0")/lib.sh"

drive=$(findmnt -n -o TARGET -T "$QARVEL_PROGRAM_DIR" 2>/dev/null || echo /)
for root in "$drive" /; do
    if [ -e "${root%/}/Qarvel20" ]; then
        e2e_log "SKIP: ${root%/}/Qarvel20 exists, so the sheets would be found there"
        exit 77
    fi
done

titled_windows() { xdotool search --onlyvisible --name '^QARVEL uşaqlar' 2>/dev/null | wc -l; }
coloured() { convert "$1" -crop "$2" +repage -colorspace HSL -channel G -separate -threshold 35% -format '%[fx:mean]' info:; }
fraction() {
    convert "$1" -crop "$2" +repage -alpha off -fuzz 2% -transparent "$3" -alpha extract -negate \
        -format '%[fx:mean]' info:
}

e2e_start
e2e_run_program
e2e_wait_window launcher "QARVEL uşaqlar" 10
[ "$(readlink "/proc/$QARVEL_PID/cwd")" = "$(cd "$QARVEL_PROGRAM_DIR" && pwd -P)" ] \
    || e2e_fail "working directory is $(readlink "/proc/$QARVEL_PID/cwd")"

# Handwriting, then its print button (Cap: 0,19, 92 x 68, in Panel1 at 503,335).
e2e_launcher_click 116
e2e_wait_window handwriting "Əlyazma" 10
read -r hx hy _ _ < <(e2e_geometry "$(e2e_window_id "Əlyazma")")
e2e_click_at $((hx + 503 + 46)) $((hy + 335 + 19 + 34))
e2e_wait_window "print sheets" "Çap" 10
read -r cx cy cw _ < <(e2e_geometry "$(e2e_window_id "Çap")")
pane_left=$((cx + 1 + 98)); pane_width=$((cw - 4 - 98 - 100)); pane_top=$((cy + 3))
sheet_area="$((pane_width - 40))x400+$((pane_left + 20))+$((pane_top + 60))"
# The B button: 5,47 (40 x 40) in PanelCap2 at 0,0 in ToolBar1 at 1,3.
e2e_click_at $((cx + 1 + 5 + 20)) $((cy + 3 + 47 + 20))
shown=0
for _ in $(seq 50); do
    e2e_screenshot "$E2E_TMP/sheet.png"
    shown=$(coloured "$E2E_TMP/sheet.png" "$sheet_area")
    awk -v c="$shown" 'BEGIN{exit !(c > 0.02)}' && break
    sleep 0.2
done
awk -v c="$shown" 'BEGIN{exit !(c > 0.02)}' || e2e_fail "the B sheet is not shown from the build folder (coloured $shown)"
[ "$(titled_windows)" = 1 ] || e2e_fail "a message box came up for sheet B"
e2e_log "B sheet shown from build/Qarvel20/PDF ($shown coloured)"

# The rhyme: the launcher's fifth button. Its cream page fills much of the pane; the not-found
# page is plain white.
launcher=$(e2e_window_id "QARVEL uşaqlar")
xdotool windowactivate --sync "$launcher" >/dev/null 2>&1 || xdotool windowraise "$launcher"
sleep 0.3
e2e_launcher_click 440
e2e_wait_window rhyme 'Tülkü' 10
sleep 1.5
read -r rx ry rw rh < <(e2e_geometry "$(e2e_window_id 'Tülkü')")
e2e_screenshot "$E2E_TMP/rhyme.png"
f=$(fraction "$E2E_TMP/rhyme.png" "${rw}x${rh}+$rx+$ry" 'rgb(255,250,236)')
awk -v v="$f" 'BEGIN{exit !(v >= 0.2)}' || e2e_fail "the rhyme is not shown from the build folder ($f of the window is page)"
e2e_log "rhyme shown ($f of the window is page)"
e2e_quit_by_escape

# Started from a folder that holds neither WAVE nor IMAGE.
away="$E2E_TMP/away"
mkdir -p "$away"
QARVEL_RUN_DIR="$away" QARVEL_BIN_OVERRIDE="$QARVEL_PROGRAM_DIR/qarvel" e2e_run_program
[ "$(readlink "/proc/$QARVEL_PID/cwd")" = "$away" ] || e2e_fail "working directory is $(readlink "/proc/$QARVEL_PID/cwd")"
board=$(e2e_window_id "ABC lövhə")
read -r bx by _ _ < <(e2e_geometry "$board")
# Tile A: its letter at 58,31 and its picture at 58,110; hovering loads the key picture.
e2e_move_to $((bx + 58)) $((by + 110))
sleep 0.5
e2e_move_to $((bx + 300)) $((by + 110))
sleep 0.5
e2e_record_start
e2e_click_at $((bx + 58)) $((by + 110))
e2e_record_stop 2.5
e2e_assert_heard "key word of A from a foreign folder"
[ "$(titled_windows)" = 1 ] || e2e_fail "an error box came up when started from a folder without WAVE and IMAGE"
e2e_quit_by_escape
e2e_log "ok"
