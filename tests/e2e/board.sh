#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under X and PulseAudio: the pointer on the E tile marks it crimson with a
# white letter and shows the key picture in the left pane; a click on the A letter and one on
# the A picture are heard; a held button shows the loudspeaker.
# Set QARVEL_SCREENSHOT_DIR to keep a screenshot of the board with E hovered (board.png).
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_run_program

board=$(e2e_window_id 'ABC lövhə')
e2e_panel_corner "$board" 899 741 # the board is centred in the client area
e2e_log "board at $wx,$wy ${ww}x$wh"

# Tile of row r, column c at 2 + 112c, 2 + 157r; its letter 111 x 59 on top, its picture 111 x 95 at 61.
tile_x() { echo $((px + 2 + 112 * $1)); }
tile_y() { echo $((py + 2 + 157 * $1)); }

# Pixels of one colour inside a rectangle of a screenshot: count_colour shot w h x y r g b.
count_colour() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -format %c histogram:info:- |
        awk -v want="($6,$7,$8)" '{ c = $2; gsub(/ /, "", c); if (c == want) n += $1 } END { print n + 0 }'
}

# E: row 0, column 5; a vowel in pure red (255) on white at rest.
ex=$(tile_x 5)
ey=$(tile_y 0)
e2e_move_to 5 "$((py + 700))"
# The E label's red, white and crimson pixels in a fresh screenshot $1.
e_label() {
    e2e_screenshot "$1"
    red=$(count_colour "$1" 111 59 "$ex" "$ey" 255 0 0)
    white=$(count_colour "$1" 111 59 "$ex" "$ey" 255 255 255)
    crimson=$(count_colour "$1" 111 59 "$ex" "$ey" 205 0 50)
    E2E_WHY="$red red, $white white, $crimson crimson"
}
e2e_wait_until "E at rest is not red on white" 5 - eval 'e_label "$E2E_TMP/rest.png"; [ "$red" -gt 100 ] && [ "$white" -gt 3000 ]' 
e2e_log "E at rest: $red red and $white white pixels"
# Both panes hidden: the tiles of rows 0 and 1 show through.
[ "$(e2e_pixel "$E2E_TMP/rest.png" "$((ex + 3))" "$((ey + 3))")" = "255 255 255" ] || e2e_fail "E tile covered at rest"

# The pointer on the letter: crimson (red 205, green 0, blue 50) behind a white letter.
e2e_move_to "$((ex + 55))" "$((ey + 29))"
e2e_move_to "$((ex + 56))" "$((ey + 30))"
# Marked, and its key picture drawn in the pane.
e2e_wait_until "E label is not crimson under the pointer" 5 - eval 'e2e_screenshot "$E2E_TMP/hover.png"; [ "$(count_colour "$E2E_TMP/hover.png" 111 59 "$ex" "$ey" 205 0 50)" -gt 3000 ]'
e2e_settled_shot "$E2E_TMP/hover.png"
e_label "$E2E_TMP/hover.png"
e2e_log "E hovered: $crimson crimson, $white white, $red red pixels"
[ "$crimson" -gt 3000 ] || e2e_fail "E label is not crimson under the pointer ($crimson pixels)"
[ "$white" -gt 100 ] || e2e_fail "E letter is not white under the pointer ($white pixels)"
[ "$red" = 0 ] || e2e_fail "E letter still red under the pointer"
[ "$(e2e_pixel "$E2E_TMP/hover.png" "$((ex + 3))" "$((ey + 3))")" = "205 0 50" ] || e2e_fail "E corner not crimson"
# The left pane (447 x 313 at 2, 2) shows the key picture of E over columns 0 to 3.
convert "$E2E_TMP/hover.png" -crop "447x313+$((px + 2))+$((py + 2))" +repage "$E2E_TMP/pane.png"
err=$(rmse "$E2E_TMP/pane.png" "$QARVEL_PROGRAM_DIR/IMAGE/EV.JPG")
awk -v e="$err" 'BEGIN{exit !(e < 0.08)}' || e2e_fail "left pane does not show EV.JPG (error $err)"
e2e_log "left pane shows EV.JPG (error $err)"
if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$QARVEL_SCREENSHOT_DIR"
    convert "$E2E_TMP/hover.png" -crop "899x741+$px+$py" +repage "$QARVEL_SCREENSHOT_DIR/board.png"
    e2e_log "screenshot in $QARVEL_SCREENSHOT_DIR/board.png"
fi

# Off the tile: the pane hides, the letter is red on white again.
e2e_move_to 5 "$((py + 700))"
e2e_wait_until "E not back at rest" 5 - eval 'e_label "$E2E_TMP/left.png"; [ "$red" -gt 100 ] && [ "$crimson" = 0 ]' 
e2e_settled_shot "$E2E_TMP/left.png"
[ "$(e2e_pixel "$E2E_TMP/left.png" "$((px + 10))" "$((py + 10))")" = "255 255 255" ] || e2e_fail "left pane still shown"

# A: row 0, column 0; its pane is the right one. A held right button shows the loudspeaker
# (64 x 43 at 191, 135 in the pane) and plays nothing.
ax=$(tile_x 0)
ay=$(tile_y 0)
sx=$((px + 450 + 191))
sy=$((py + 2 + 135))
e2e_move_to "$((ax + 55))" "$((ay + 29))"
e2e_move_to "$((ax + 56))" "$((ay + 30))"
speaker="64x43+$sx+$sy"
e2e_wait_until "A label is not crimson under the pointer" 5 - eval 'e2e_screenshot "$E2E_TMP/a.png"; [ "$(count_colour "$E2E_TMP/a.png" 111 59 "$ax" "$ay" 205 0 50)" -gt 3000 ]'
e2e_settled_shot "$E2E_TMP/speaker-hover.png" "$speaker"
e2e_record_start
xdotool mousedown 3
speaker_changed() { # more|fewer pixels than N changed against the hover
    e2e_screenshot "$E2E_TMP/a.png"; mogrify -crop "$speaker" +repage "$E2E_TMP/a.png"
    changed=$(differs "$E2E_TMP/speaker-hover.png" "$E2E_TMP/a.png")
    E2E_WHY="$changed pixels changed"
    if [ "$1" = more ]; then [ "$changed" -gt "$2" ]; else [ "$changed" -lt "$2" ]; fi
}
e2e_wait_until "no loudspeaker while the right button is held" 5 - speaker_changed more 200
held=$changed
xdotool mouseup 3
e2e_wait_until "loudspeaker still shown after the release" 5 - speaker_changed fewer 20
back=$changed
e2e_record_stop 1
e2e_assert_silent "right button on A"
e2e_log "loudspeaker area: $held pixels changed while held, $back after release"

# A click on the A letter speaks the letter from the bank.
e2e_record_start
xdotool click 1
e2e_record_stop 2
e2e_assert_heard_as "A letter" "$(e2e_bank_sound 1)"

# A click on the A picture speaks the key word from WAVE\AYI.wav.
e2e_move_to "$((ax + 55))" "$((ay + 61 + 47))"
e2e_move_to "$((ax + 56))" "$((ay + 61 + 48))"
e2e_record_start
xdotool click 1
e2e_record_stop 2.5
e2e_assert_heard_as "A picture" "$QARVEL_PROGRAM_DIR/WAVE/AYI.wav"

# From the board's first frame on: the board stays where it is drawn (the window manager's frame
# is asked for before mapping, so no re-centring follows), and a click on A's letter made 100 ms
# after that frame is heard. Where the board settles is taken from the program running now; the
# start trace of a new start tells when its first full frame reached the screen.
first_frame_block() {
    local log="$E2E_TMP/first-frame.log" settled board frame="" t0 t clicked="" moves="" samples=0 now
    board=$(e2e_window_id 'ABC lövhə')
    settled=$(e2e_geometry "$board")
    e2e_board_letter_a
    e2e_quit_by_escape
    e2e_move_to "$AX" "$AY"
    e2e_record_start
    ( cd "$QARVEL_PROGRAM_DIR" && QARVEL_TRACE_START=1 exec ./qarvel ) >"$log" 2>&1 &
    QARVEL_PID=$!
    for _ in $(seq 2000); do
        frame=$(awk '$1 == "full-frame" && $2 == "Form_Tafel" { print $3; exit }' "$log")
        [ -n "$frame" ] && break
        kill -0 "$QARVEL_PID" 2>/dev/null || break
        sleep 0.005
    done
    [ -n "$frame" ] || { cat "$log" >&2; e2e_fail "the board reached no full frame"; }
    t0=$((frame / 1000))
    e2e_poll_window 'ABC lövhə' 1 || e2e_fail "no board window after its first frame"
    board=$WIN
    while t=$(($(date +%s%3N) - t0)) && [ "$t" -lt 1200 ]; do
        if [ -z "$clicked" ] && [ "$t" -ge 100 ]; then
            xdotool click 1
            clicked=$t
        fi
        now=$(e2e_geometry "$board")
        samples=$((samples + 1))
        [ "$now" = "$settled" ] || moves="$moves ${t}ms:[$now]"
    done
    e2e_log "clicked A ${clicked} ms after the board's first frame; $samples positions seen up to 1.2 s"
    [ -z "$moves" ] || e2e_fail "the board is not where it settles [$settled] after its first frame:$moves"
    e2e_record_stop 2
    e2e_assert_heard_as "A letter clicked 100 ms after the first frame" "$(e2e_bank_sound 1)"
}
first_frame_block

e2e_log "ok"
