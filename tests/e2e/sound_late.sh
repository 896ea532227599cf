#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program's sound where a family meets it: started before any sound server runs, it is
# silent, and once a server comes up the first click is heard, with no restart, whether or not
# something was clicked before. A key-word sound that is missing gives the carried alert sound,
# heard at the sink.
source "$(dirname "$0")/lib.sh"

# A working folder with the pictures and every key word but AYI.wav (A's).
run="$E2E_TMP/work"
mkdir -p "$run/WAVE"
ln -s "$QARVEL_PROGRAM_DIR/IMAGE" "$run/IMAGE"
cp "$QARVEL_PROGRAM_DIR"/WAVE/*.wav "$run/WAVE/"
rm "$run/WAVE/AYI.wav"
export QARVEL_RUN_DIR="$run" QARVEL_BIN_OVERRIDE="$QARVEL_PROGRAM_DIR/qarvel"

export XDG_RUNTIME_DIR="$E2E_TMP/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export HOME="$E2E_TMP/home"; mkdir -p "$HOME"
e2e_start_x

find_board() {
    board=$(e2e_window_id 'ABC lövhə')
    read -r wx wy ww wh < <(e2e_geometry "$board")
    # The 899 x 741 board is centred in the client area; A is the first tile, its letter on top
    # and its picture below (see board.sh).
    ax=$((wx + ww / 2 - 449 + 2))
    ay=$((wy + wh / 2 - 370 + 2))
}
letter() { e2e_move_to $((ax + 55)) $((ay + 29)); e2e_click_at $((ax + 56)) $((ay + 30)); }
picture() { e2e_move_to $((ax + 55)) $((ay + 107)); e2e_click_at $((ax + 56)) $((ay + 108)); }
# Waits until the recording holds a sound, up to $1 seconds.
wait_heard() {
    for _ in $(seq $(($1 * 10))); do
        awk -v p="$(e2e_record_peak)" 'BEGIN{exit !(p > 0.05)}' && { e2e_log "$2: heard"; return 0; }
        sleep 0.1
    done
    e2e_fail "$2: nothing heard in $1 s (peak $(e2e_record_peak))"
}

# The server comes after the program, and the letter is clicked.
server_then_letter() {
    e2e_start_sound
    e2e_log "sound server started after the program"
    e2e_record_start
    letter
}

# Nothing clicked before the server comes: the first click after it is heard.
e2e_run_program
find_board
server_then_letter
wait_heard 3 "the first click, nothing clicked before the server"
e2e_record_stop 0
e2e_quit_by_escape
pulseaudio --kill
for _ in $(seq 50); do pactl info >/dev/null 2>&1 || break; sleep 0.1; done
pactl info >/dev/null 2>&1 && e2e_fail "the sound server did not stop"

# A click before the server is silent, and the program goes on.
e2e_run_program
find_board
# The click handled: the letter's tile is marked under the pointer.
e2e_move_to 5 1075
e2e_settled_shot "$E2E_TMP/rest.png" "111x59+$ax+$ay"
letter
e2e_wait_until "the click on A before the server changed nothing on the board" 5 - eval \
    'e2e_screenshot "$E2E_TMP/clicked.png"; mogrify -crop "111x59+$ax+$ay" +repage "$E2E_TMP/clicked.png"; [ "$(differs "$E2E_TMP/rest.png" "$E2E_TMP/clicked.png")" != 0 ]'
kill -0 "$QARVEL_PID" 2>/dev/null || e2e_fail "the program ended without a sound server"

server_then_letter
# A fresh null sink may hold its first stream back for up to two seconds.
e2e_record_stop 3
e2e_assert_heard "A letter once the server is there"

e2e_record_start
picture
e2e_record_stop 3
e2e_assert_heard "alert for the missing AYI.wav"
e2e_assert_whole_alert "alert for the missing AYI.wav"
[ "$(titled_windows)" = 1 ] || e2e_fail "an error box appeared"
e2e_quit_by_escape
e2e_log "ok"
