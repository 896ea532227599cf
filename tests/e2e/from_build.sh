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

e2e_start
e2e_run_program
[ "$(readlink "/proc/$QARVEL_PID/cwd")" = "$(cd "$QARVEL_PROGRAM_DIR" && pwd -P)" ] \
    || e2e_fail "working directory is $(readlink "/proc/$QARVEL_PID/cwd")"

read -r cx cy cw _ < <(e2e_geometry "$(e2e_open_print_sheets)")
pane_left=$((cx + 1 + 98)); pane_width=$((cw - 4 - 98 - 100)); pane_top=$((cy + 3))
sheet_area="$((pane_width - 40))x400+$((pane_left + 20))+$((pane_top + 60))"
# The B button: 5,47 (40 x 40) in PanelCap2 at 0,0 in ToolBar1 at 1,3.
e2e_click_at $((cx + 1 + 5 + 20)) $((cy + 3 + 47 + 20))
e2e_wait_figure "the B sheet is not shown from the build folder" 10 "$E2E_TMP/sheet.png" '>' 0.02 coloured "$sheet_area"
shown=$E2E_FIGURE
[ "$(titled_windows)" = 1 ] || e2e_fail "a message box came up for sheet B"
e2e_log "B sheet shown from build/Qarvel20/PDF ($shown coloured)"

# The rhyme: the launcher's fifth button.
e2e_raise_launcher
e2e_launcher_click 440
e2e_wait_window rhyme 'Tülkü' 10
e2e_wait_rhyme_page "the rhyme is not shown from the build folder"
f=$E2E_FIGURE
e2e_log "rhyme shown ($f of the window is page)"
e2e_quit_by_escape

# Started from a folder that holds neither WAVE nor IMAGE.
away="$E2E_TMP/away"
mkdir -p "$away"
QARVEL_RUN_DIR="$away" QARVEL_BIN_OVERRIDE="$QARVEL_PROGRAM_DIR/qarvel" e2e_run_program
[ "$(readlink "/proc/$QARVEL_PID/cwd")" = "$away" ] || e2e_fail "working directory is $(readlink "/proc/$QARVEL_PID/cwd")"
board=$(e2e_window_id "ABC lövhə")
read -r bx by _ _ < <(e2e_geometry "$board")
# Tile A: its letter at 58,31 and its picture at 58,110; hovering loads the key picture, shown
# in the right pane (447 x 313 at 450, 2 of the centred board) until the pointer leaves.
pane="447x313+$((bx + 450))+$((by + 2))"
e2e_settled_shot "$E2E_TMP/no_pane.png" "$pane"
e2e_move_to $((bx + 58)) $((by + 110))
pane_shown() { e2e_screenshot "$E2E_TMP/pane.png"; mogrify -crop "$pane" +repage "$E2E_TMP/pane.png"; [ "$(differs "$E2E_TMP/no_pane.png" "$E2E_TMP/pane.png")" -gt 1000 ]; }
e2e_wait_until "hovering tile A shows no key picture" 5 - pane_shown
e2e_move_to $((bx + 300)) $((by + 110))
e2e_click_heard "key word of A from a foreign folder" $((bx + 58)) $((by + 110))
[ "$(titled_windows)" = 1 ] || e2e_fail "an error box came up when started from a folder without WAVE and IMAGE"
e2e_quit_by_escape
e2e_log "ok"
