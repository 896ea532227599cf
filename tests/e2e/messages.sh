#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a parent reads, in the real program under LANG=C: the number word box with 0 and its button
# filled as chosen, the error box for a digit picture that is missing, and the time section's
# calendar, which stays Azerbaijani with Monday first whatever the locale.
# Set QARVEL_SCREENSHOT_DIR to keep screenshots (numbers_zero.png, error_box.png, calendar_c.png).
source "$(dirname "$0")/lib.sh"

# A copy of the program folder with one digit picture gone.
cp -r "$QARVEL_PROGRAM_DIR" "$E2E_TMP/Qarvel20"
rm "$E2E_TMP/Qarvel20/IMAGE/7.gif"
export QARVEL_RUN_DIR="$E2E_TMP/Qarvel20"
# Only the program runs under the C locale; the probes keep theirs to match UTF-8 titles.
cat >"$E2E_TMP/run_c.sh" <<'SH'
#!/bin/sh
unset LC_ALL LC_TIME
LANG=C exec ./qarvel
SH
chmod +x "$E2E_TMP/run_c.sh"

# Under LANG=C the program's WM_NAME holds its UTF-8 title as a Latin-1 STRING, which is what
# xdotool matches, so the windows are found by the ASCII start of their titles.
launcher_title='^QARVEL u'
launcher_click() {
    local id lx ly _w _h
    id=$(xdotool search --onlyvisible --name "$launcher_title" | head -n1)
    read -r lx ly _w _h < <(e2e_geometry "$id")
    e2e_click_at $((lx + 2 + $1 + 50)) $((ly + 3 + 6 + 50))
}
keep() { [ -z "${QARVEL_SCREENSHOT_DIR:-}" ] || { mkdir -p "$QARVEL_SCREENSHOT_DIR"; cp "$1" "$QARVEL_SCREENSHOT_DIR/$2"; }; }

e2e_start
( cd "$QARVEL_RUN_DIR" && exec "$E2E_TMP/run_c.sh" ) >"$E2E_TMP/qarvel.log" 2>&1 &
QARVEL_PID=$!
e2e_wait_window board "ABC l" 20
e2e_wait_window launcher "QARVEL u" 10
launcher_click 224
e2e_wait_window numbers "1 2 3 . . ." 10
win=$(e2e_window_id "1 2 3 . . .")
e2e_wait_settled "1 2 3 . . ."
read -r wx wy ww wh < <(e2e_geometry "$win")
button() { echo $((wx + 4 + $1 + 26)) $((wy + 4 + $2 + 15)); }

# 0: the word box and the chosen button. The button's corner inside its bevel is the fill.
read -r bx by < <(button 2 2)
e2e_click_at "$bx" "$by"
e2e_move_to $((wx + 450)) $((wy + 700))
filled() { e2e_screenshot "$E2E_TMP/zero.png"; fill=$(e2e_pixel "$E2E_TMP/zero.png" $((wx + 4 + 2 + 4)) $((wy + 4 + 2 + 4))); E2E_WHY="corner pixel $fill"; [ "$fill" = "62 102 171" ]; }
e2e_wait_until "the chosen 0 is not filled in the section's blue" 5 - filled
e2e_settled_shot "$E2E_TMP/zero.png"
convert "$E2E_TMP/zero.png" -crop "${ww}x${wh}+$wx+$wy" +repage "$E2E_TMP/zero_window.png"
keep "$E2E_TMP/zero_window.png" numbers_zero.png
e2e_log "0 is down and filled"

# 7 with its picture gone: one error box, over the window.
[ "$(titled_windows "$launcher_title")" = 1 ] || e2e_fail "a box is shown before the click on 7"
launcher=$(xdotool search --onlyvisible --name "$launcher_title")
read -r bx by < <(button 2 219)
e2e_click_at "$bx" "$by"
e2e_wait_until "no error box for the missing 7.gif" 5 - eval '[ "$(titled_windows "$launcher_title")" = 2 ]' 
box=""
for id in $(xdotool search --onlyvisible --name "$launcher_title"); do
    [ "$id" = "$launcher" ] || box=$id
done
[ -n "$box" ] || e2e_fail "the error box is not found among the titled windows"
read -r ex ey ew eh < <(e2e_geometry "$box")
[ "$ew" -gt 250 ] && [ "$eh" -gt 120 ] || e2e_fail "the error box is only ${ew}x$eh"
e2e_settled_shot "$E2E_TMP/error.png"
convert "$E2E_TMP/error.png" -crop "${ew}x${eh}+$ex+$ey" +repage "$E2E_TMP/error_box.png"
keep "$E2E_TMP/error_box.png" error_box.png
e2e_log "error box ${ew}x$eh"
xdotool windowactivate --sync "$box" key Return
e2e_wait_until "the error box did not close" 5 - eval '[ "$(titled_windows "$launcher_title")" = 1 ]' 

# The time section: its calendar and date lines under LANG=C.
launcher_click 332
e2e_wait_window time "Vaxt " 10
e2e_wait_settled "Vaxt "
tw=$(e2e_window_id "Vaxt ")
read -r tx ty _ _ < <(e2e_geometry "$tw")
e2e_move_to $((tx + 800)) $((ty + 720))
e2e_settled_shot "$E2E_TMP/time.png"
# PanelHefte's foot, Panel1 with the date lines and the calendar: 170,400 to 770,740.
convert "$E2E_TMP/time.png" -crop "600x340+$((tx + 170))+$((ty + 400))" +repage "$E2E_TMP/calendar.png"
keep "$E2E_TMP/calendar.png" calendar_c.png
e2e_log "messages: all good"
