#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A child clicks as soon as the board shows: the program is started five times against a sound
# server left idle for some seconds, A's letter is clicked the moment the board is mapped (while
# the program may still be making its last windows), and its sound is heard every time.
source "$(dirname "$0")/lib.sh"
e2e_start
sox -n -r 44100 -b 16 -c 1 -e signed "$E2E_TMP/chime.wav" synth 0.2 sine 660 vol 0.5
idle=${E2E_IDLE_SECONDS:-6}

# A's sound, as long as it sounds. A sound cut off by what came after it leaves little or
# nothing; the monitor of a sink waking from idle may lose the first milliseconds of a whole one.
whole=$(e2e_sounding_length "$QARVEL_SOURCE_DIR/assets/sounds/01.wav")
sounding() { if [ -s "$E2E_REC" ]; then e2e_sounding_length; else echo 0; fi; }
# Waits until the recording holds A's sound whole, or gives up after $1 seconds.
wait_heard() {
    for _ in $(seq $(($1 * 10))); do
        awk -v g="$(sounding)" -v w="$whole" 'BEGIN{exit !(g >= 0.8 * w)}' && return 0
        sleep 0.1
    done
    return 1
}

# Where A's letter lies on this screen: the board is centred, so a first start shows it. A is
# the first tile of the centred 899 x 741 board; its letter is the top 111 x 59.
e2e_run_program
e2e_board_letter_a
e2e_quit_by_escape

heard=0
for run in 1 2 3 4 5; do
    # Something has played, and then nothing for a while: the server has gone idle.
    paplay "$E2E_TMP/chime.wav"
    quiet_since=$(ms)
    while [ $(($(ms) - quiet_since)) -lt $((idle * 1000)) ]; do
        [ -z "$(pactl list short sink-inputs 2>/dev/null)" ] || quiet_since=$(ms)
        sleep 0.1
    done
    e2e_record_start
    # The pointer rests where A will be, so the click goes out the moment the board is mapped.
    e2e_move_to "$AX" "$AY"
    ( cd "$QARVEL_PROGRAM_DIR" && exec ./qarvel ) >"$E2E_TMP/qarvel.log" 2>&1 &
    QARVEL_PID=$!
    e2e_poll_window 'ABC lövhə' 10 || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "run $run: the board did not appear"; }
    xdotool click 1
    if wait_heard 4; then
        heard=$((heard + 1))
        e2e_log "run $run: heard (sounding $(sounding) s of ${whole} s)"
    else
        e2e_log "run $run: not heard whole (sounding $(sounding) s of ${whole} s, peak $(e2e_record_peak))"
        cat "$E2E_TMP/qarvel.log" >&2
    fi
    kill "$E2E_REC_PID" 2>/dev/null || true
    wait "$E2E_REC_PID" 2>/dev/null || true
    e2e_wait_settled 'QARVEL uşaqlar'
    e2e_quit_by_escape
done
e2e_log "the first click was heard in $heard of 5 starts"
[ "$heard" = 5 ] || e2e_fail "the first click was lost in $((5 - heard)) of 5 starts"
e2e_log "ok"
