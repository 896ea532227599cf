#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sound server faults: with no server the program works in silence; a server killed while a
# sound plays and started again is found again, and sounds are heard once more.
source "$(dirname "$0")/lib.sh"
probe="$QARVEL_PROGRAM_DIR/../tests/audio/audio_probe"
[ -x "$probe" ] || e2e_fail "no audio probe at $probe"

# A click on tile A's letter (58,31: the middle of the board falls between two tiles) is handled,
# the tile under the pointer marked, in a program that has no sound: WHY says what it lacks.
# Ends the program.
board_takes_a_click() { # why
    e2e_wait_settled 'ABC lövhə'
    board=$(e2e_window_id 'ABC lövhə')
    read -r bx by bw bh < <(e2e_geometry "$board")
    e2e_move_to 5 1075
    e2e_settled_shot "$E2E_TMP/rest.png" "${bw}x$bh+$bx+$by"
    e2e_click_at $((bx + 58)) $((by + 31))
    e2e_wait_until "the click on the board changed nothing without $1" 5 - eval \
        'e2e_screenshot "$E2E_TMP/clicked.png"; mogrify -crop "${bw}x$bh+$bx+$by" +repage "$E2E_TMP/clicked.png"; [ "$(differs "$E2E_TMP/rest.png" "$E2E_TMP/clicked.png")" != 0 ]'
    kill -0 "$QARVEL_PID" 2>/dev/null || e2e_fail "the program ended without $1: $(tail -5 "$E2E_TMP/qarvel.log")"
    [ "$(titled_windows)" = 1 ] || e2e_fail "an error box appeared without $1"
    kill "$QARVEL_PID"; wait "$QARVEL_PID" 2>/dev/null || true; QARVEL_PID=""
}

# 1. No sound server at all: the real program starts, sections open and a letter click does
#    not hurt it.
export XDG_RUNTIME_DIR="$E2E_TMP/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export HOME="$E2E_TMP/home"; mkdir -p "$HOME"
export PULSE_SERVER="unix:$E2E_TMP/no-such-server"
e2e_start_x
e2e_run_program
launcher=$(e2e_window_id "QARVEL uşaqlar")
read -r lx ly lw lh < <(e2e_geometry "$launcher")
for section in "224 1 2 3 . . ." "332 Vaxt" "116 Əlyazma" "8 ABC lövhə"; do
    e2e_launcher_click "${section%% *}"
    e2e_wait_window "${section#* }" "${section#* }" 10
done
board_takes_a_click "a sound server"
unset PULSE_SERVER
e2e_log "no sound server: the program went on in silence"

# 2. A server there, but no usable sound library: the one the loader finds first has none of its
#    functions. The program, which opens it when the sound output first connects, starts and
#    takes a click.
e2e_start_sound
stub="$E2E_TMP/stub-lib"; mkdir -p "$stub"
printf 'int qarvel_stub;\n' | cc -shared -fPIC -x c -o "$stub/libpulse.so.0" - || e2e_fail "no stub library"
LD_LIBRARY_PATH="$stub" e2e_run_program
board_takes_a_click "its sound library"
e2e_log "no sound library: the program went on in silence"

# 3. The server dies while sounds play and comes back.
export QT_QPA_PLATFORM=offscreen
"$probe" repeat 16 500 >"$E2E_TMP/probe.out" 2>"$E2E_TMP/probe.err" &
probe_pid=$!
# Killed while the probe's sounds play.
e2e_wait_until "the probe plays nothing" 5 "$E2E_TMP/probe.err" eval '[ -n "$(pactl list short sink-inputs 2>/dev/null)" ]'
pulseaudio --kill 2>/dev/null || true
for _ in $(seq 30); do pactl info >/dev/null 2>&1 || break; sleep 0.1; done
e2e_log "sound server killed"
# Down while at least two of the probe's sounds (every 500 ms) find no server.
down_since=$(ms)
while [ $(($(ms) - down_since)) -lt 1100 ]; do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
e2e_start_sound
e2e_log "sound server back"
e2e_record_start
e2e_record_stop 3
wait "$probe_pid" || e2e_fail "the probe did not survive the server's restart (exit $?): $(tail -5 "$E2E_TMP/probe.err")"
e2e_assert_heard "after the server came back"
