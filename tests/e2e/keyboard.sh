#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole program from the keyboard alone, on the real X server, with the pointer never moved:
# F6 reaches the launcher from every section, the arrows pick a section and Return opens it; in
# each section Tab, the arrows and Return play a sound (heard at the sink) or show a sheet, and
# at the end the board is back and Escape in the launcher ends the program.
source "$(dirname "$0")/lib.sh"
e2e_start
pointer_at_start=$(xdotool getmouselocation | cut -d" " -f1,2)
e2e_run_program

keys() { xdotool key --delay 120 "$@"; }
wait_active() { e2e_wait_active "$@"; }
# The keys $2.. with the sound sink recorded; something must be heard.
heard_after() {
    local what=$1; shift
    e2e_record_start
    keys "$@"
    e2e_record_stop 2
    e2e_assert_heard "$what"
}
# Fraction of clearly coloured pixels in a window's middle: a sheet is drawn in colours, an empty
# pane only in white and greys.
window_coloured() {
    local id x y w h
    id=$(e2e_window_id "$1")
    read -r x y w h < <(e2e_geometry "$id")
    e2e_screenshot "$E2E_TMP/shot.png"
    coloured "$E2E_TMP/shot.png" "$((w / 2))x$((h / 2))+$((x + w / 4))+$((y + h / 4))"
}
wait_coloured() {
    local what=$1 title=$2 c=0
    for _ in $(seq 60); do
        c=$(window_coloured "$title")
        awk -v c="$c" 'BEGIN{exit !(c > 0.02)}' && { e2e_log "$what: shown ($c coloured)"; return 0; }
        sleep 0.25
    done
    e2e_screenshot /tmp/qarvel-keyboard-sheet.png
    e2e_fail "$what: no sheet shown (coloured $c)"
}

wait_active "the board at start" 'ABC lövhə'
# The board: Tab reaches the first tile's picture, Return speaks its key word.
heard_after "board: Tab, Return" Tab Return
[ -n "${KEYBOARD_SHOTS:-}" ] && e2e_screenshot "$KEYBOARD_SHOTS/board.png"

# F6: the launcher, on the board's button; the arrow goes to handwriting and Return opens it.
keys F6
wait_active "the launcher after F6" 'QARVEL uşaqlar'
keys Right Return
wait_active "handwriting" 'Əlyazma'
heard_after "handwriting: Tab, Return" Tab Return
# Back round to the last button, the print button, which opens the print sheets.
keys shift+Tab shift+Tab Return
wait_active "print sheets" 'Çap'
e2e_wait_settled 'Çap'
before=$(window_coloured 'Çap')
awk -v c="$before" 'BEGIN{exit !(c < 0.02)}' || e2e_fail "print sheets: the pane shows colours before any sheet ($before)"
keys Return
wait_coloured "print sheets: Return on the first letter" 'Çap'
[ -n "${KEYBOARD_SHOTS:-}" ] && e2e_screenshot "$KEYBOARD_SHOTS/cap.png"

# From the print sheets F6 lands on the handwriting button; one to the right is numbers.
keys F6
wait_active "the launcher from print sheets" 'QARVEL uşaqlar'
keys Right Return
wait_active "numbers" '1 2 3 . . .'
heard_after "numbers: Return on zero" Return
heard_after "numbers: down the column" Down Down Return
[ -n "${KEYBOARD_SHOTS:-}" ] && e2e_screenshot "$KEYBOARD_SHOTS/numbers.png"

keys F6
wait_active "the launcher from numbers" 'QARVEL uşaqlar'
keys Right Return
wait_active "time" 'Vaxt'
heard_after "time: Return on the first season" Return
heard_after "time: Tab to the months" Tab Tab Tab Tab Down Return
[ -n "${KEYBOARD_SHOTS:-}" ] && e2e_screenshot "$KEYBOARD_SHOTS/time.png"

keys F6
wait_active "the launcher from time" 'QARVEL uşaqlar'
keys Right Return
wait_active "rhyme" 'Tülkü'
wait_coloured "rhyme: its document" 'Tülkü'
[ -n "${KEYBOARD_SHOTS:-}" ] && e2e_screenshot "$KEYBOARD_SHOTS/rhyme.png"

keys F6
wait_active "the launcher from rhyme" 'QARVEL uşaqlar'
keys Right Return
wait_active "info" 'İnfo'
# From the mail link Tab past the web link to the black square; one to the right is maroon, and
# Return paints the window's background in it.
keys Tab Tab Right Return
maroon_share() { convert "$1" -fill white +opaque '#800000' -fill black -opaque '#800000' -negate -format '%[fx:mean]' info:; }
e2e_wait_figure "info: the background did not turn maroon" 10 "$E2E_TMP/info.png" '>' 0.05 maroon_share
maroon=$E2E_FIGURE
e2e_log "info: the background is maroon ($maroon of the screen)"
[ -n "${KEYBOARD_SHOTS:-}" ] && e2e_screenshot "$KEYBOARD_SHOTS/info.png"

# F6 and F6 again goes back to the section it came from.
keys F6
wait_active "the launcher from info" 'QARVEL uşaqlar'
keys F6
wait_active "info again after a second F6" 'İnfo'

# Home: the board through its launcher button, five to the left.
keys F6
wait_active "the launcher" 'QARVEL uşaqlar'
keys Left Left Left Left Left Return
wait_active "the board again" 'ABC lövhə'
heard_after "board: Return on the focused tile" Return

[ "$(xdotool getmouselocation | cut -d" " -f1,2)" = "$pointer_at_start" ] || e2e_fail "the pointer moved"
keys F6
wait_active "the launcher at the end" 'QARVEL uşaqlar'
e2e_quit_by_escape
e2e_log "ok"
