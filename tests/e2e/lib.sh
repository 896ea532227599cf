# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared pieces of the end-to-end tests: a private X server with a window manager, a private
# PulseAudio with a null sink whose monitor is recorded, the real program, and probes.
# Source it, then call e2e_start; everything started is stopped on exit.
set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/qarvel-e2e.XXXXXX)
E2E_PIDS=()
QARVEL_PID=""

e2e_log() { printf '[e2e] %s\n' "$*" >&2; }
e2e_fail() { printf '[e2e] FAIL: %s\n' "$*" >&2; exit 1; }

e2e_cleanup() {
    local rc=$?
    set +e
    # A failed run shows what the program said, and whether it was still running.
    if [ "$rc" != 0 ] && [ -s "$E2E_TMP/qarvel.log" ]; then
        if [ -n "$QARVEL_PID" ] && ! kill -0 "$QARVEL_PID" 2>/dev/null; then
            wait "$QARVEL_PID" 2>/dev/null; e2e_log "the program had ended, status $?"
        fi
        e2e_log "the program's last words:"; tail -n 40 "$E2E_TMP/qarvel.log" >&2
    fi
    [ -n "$QARVEL_PID" ] && kill "$QARVEL_PID" 2>/dev/null
    for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "${PULSE_STARTED:-}" ] && pulseaudio --kill 2>/dev/null
    sleep 0.2
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# A free display number, picked by the server itself.
e2e_start_x() {
    local fd_file="$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$fd_file" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$fd_file")"
    # E2E_XFT_DPI: a desktop scale, as desktops set it (120 is 1.25, 144 is 1.5).
    [ -n "${E2E_XFT_DPI:-}" ] && echo "Xft.dpi: $E2E_XFT_DPI" | xrdb -merge
    # E2E_WM picks the window manager: openbox (default) or xfwm4, the frames of a common desktop.
    case "${E2E_WM:-openbox}" in
        xfwm4) xfwm4 --compositor=off --sm-client-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
        *) openbox >"$E2E_TMP/wm.log" 2>&1 & ;;
    esac
    E2E_PIDS+=($!)
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    # Ready once it says what it supports: xdotool refuses to activate windows before that.
    # (read whole first: grep -q leaving early would make the pipe fail under pipefail)
    local supported
    for _ in $(seq 50); do
        supported=$(xprop -root _NET_SUPPORTED 2>/dev/null || true)
        [[ $supported == *_NET_ACTIVE_WINDOW* ]] && break
        sleep 0.1
    done
    # A window manager that is up but frames nothing has been seen on a busy machine: a probe
    # window must get its frame, or the window manager is started once more.
    local try probe framed=""
    for try in 1 2; do
        xlogo -geometry 20x20+0+0 >/dev/null 2>&1 &
        probe=$!
        for _ in $(seq 30); do
            framed=$(xdotool search --class xlogo 2>/dev/null | while read -r w; do
                xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' || true; done || true)
            [ -n "$framed" ] && break
            sleep 0.1
        done
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
        [ -n "$framed" ] && break
        e2e_log "the window manager frames nothing; starting it again"
        kill "${E2E_PIDS[-1]}" 2>/dev/null || true
        sleep 0.3
        case "${E2E_WM:-openbox}" in
            xfwm4) xfwm4 --compositor=off --sm-client-disable >>"$E2E_TMP/wm.log" 2>&1 & ;;
            *) openbox >>"$E2E_TMP/wm.log" 2>&1 & ;;
        esac
        E2E_PIDS+=($!)
        sleep 1
    done
    sleep 0.5
    e2e_log "X on $DISPLAY"
}

e2e_start_sound() {
    export XDG_RUNTIME_DIR="$E2E_TMP/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
    export HOME="$E2E_TMP/home"; mkdir -p "$HOME"
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
        --load="module-null-sink sink_name=testsink" --load=module-native-protocol-unix \
        >"$E2E_TMP/pulse.log" 2>&1 || e2e_fail "pulseaudio did not start"
    PULSE_STARTED=1
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl set-default-sink testsink
}

e2e_start() { e2e_start_x; e2e_start_sound; }

# Starts the program from its own folder, as a user would.
e2e_run_program() {
    ( cd "${QARVEL_RUN_DIR:-$QARVEL_PROGRAM_DIR}" && exec "${QARVEL_BIN_OVERRIDE:-./qarvel}" ${QARVEL_ARGS:-} ) >"$E2E_TMP/qarvel.log" 2>&1 &
    QARVEL_PID=$!
    e2e_wait_window "Form_Tafel" 'ABC lövhə' 20
    e2e_wait_settled 'ABC lövhə'
    e2e_wait_settled 'QARVEL uşaqlar'
}

# Waits until a window stays where it is: the program centres its windows again once the window
# manager reports their real frames, which a loaded machine does late.
e2e_wait_settled() {
    local id last="" now same=0
    for _ in $(seq 50); do
        id=$(e2e_window_id "$1" || true)
        now=$([ -n "$id" ] && e2e_geometry "$id" || true)
        if [ -n "$id" ] && [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 2 ] && return 0
        else
            same=0
        fi
        last=$now
        sleep 0.15
    done
}

# Escape in the launcher must end the program with exit code 0.
e2e_quit_by_escape() {
    local id rc
    id=$(e2e_window_id "QARVEL uşaqlar")
    xdotool windowactivate --sync "$id" key Escape
    for _ in $(seq 100); do kill -0 "$QARVEL_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$QARVEL_PID" 2>/dev/null && e2e_fail "program still running after Escape"
    set +e; wait "$QARVEL_PID"; rc=$?; set -e
    QARVEL_PID=""
    [ "$rc" = 0 ] || e2e_fail "exit code $rc"
}

# Waits until a window whose name starts with the given text is mapped; prints its id.
e2e_window_id() { xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n1; }
e2e_wait_window() {
    local what=$1 title=$2 secs=${3:-10}
    for _ in $(seq $((secs * 10))); do
        [ -n "$(e2e_window_id "$title")" ] && return 0
        sleep 0.1
    done
    cat "$E2E_TMP/qarvel.log" >&2 || true
    e2e_fail "window $what ($title) did not appear"
}
e2e_wait_gone() {
    local title=$1 secs=${2:-10}
    for _ in $(seq $((secs * 10))); do
        [ -z "$(e2e_window_id "$title")" ] && return 0
        sleep 0.1
    done
    e2e_fail "window $title is still mapped"
}

# Position of a window's client area: "x y w h".
e2e_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

e2e_click_at() { xdotool mousemove --sync "$1" "$2" click "${3:-1}"; }
# Clicks the launcher button whose Left in the button panel is $1 (8, 116, 224, 332, 440, 548, 656):
# the panel sits at 2,3 in the launcher and the 100-pixel buttons at top 6.
e2e_launcher_click() {
    local id lx ly lw lh
    id=$(e2e_window_id "QARVEL uşaqlar")
    [ -n "$id" ] || e2e_fail "no launcher window"
    read -r lx ly lw lh < <(e2e_geometry "$id")
    # On a small screen the bar is drawn smaller: the designed place scales with its width.
    e2e_click_at $((lx + (2 + $1 + 50) * lw / 764)) $((ly + (3 + 6 + 50) * lw / 764))
}
e2e_move_to() { xdotool mousemove --sync "$1" "$2"; }

e2e_screenshot() { import -window root "$1"; }
# Colour of one pixel of a screenshot as "r g b" (0-255).
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# Recording of the null sink's monitor.
e2e_record_start() {
    E2E_REC="$E2E_TMP/rec.raw"
    parec --latency-msec=10 -d testsink.monitor --format=s16le --rate=44100 --channels=1 >"$E2E_REC" 2>/dev/null &
    E2E_REC_PID=$!
    sleep 0.3
    # A busy machine connects the recorder late; a sound played before that goes unheard.
    local _
    for _ in $(seq 50); do
        [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && break
        sleep 0.05
    done
}
e2e_record_stop() { sleep "${1:-1.5}"; kill "$E2E_REC_PID" 2>/dev/null || true; wait "$E2E_REC_PID" 2>/dev/null || true; }
# Maximum amplitude of the recording (0..1).
e2e_record_peak() {
    [ -s "$E2E_REC" ] || { echo 0; return; }
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_REC" -n stat 2>&1 | awk '/Maximum amplitude/{print $3}'
}
e2e_assert_heard() {
    local peak; peak=$(e2e_record_peak)
    awk -v p="$peak" 'BEGIN{exit !(p > 0.05)}' || e2e_fail "$1: nothing heard (peak $peak)"
    e2e_log "$1: heard (peak $peak)"
}
e2e_assert_silent() {
    local peak; peak=$(e2e_record_peak)
    awk -v p="$peak" 'BEGIN{exit !(p < 0.01)}' || e2e_fail "$1: sound heard (peak $peak)"
}
# Which sound was heard, not only that one was: the recording must hold the given WAV (the
# carried bank entry or key-word file, at any rate), by correlation. Tell-apart sounds such as
# "a" and "ə" come to about 0.84; the sound itself to 0.94 or more.
e2e_assert_heard_as() {
    local what=$1 wav=$2 tool="$QARVEL_PROGRAM_DIR/../tests/audio/heard_as" score
    e2e_assert_heard "$what"
    [ -x "$tool" ] || e2e_fail "no correlator at $tool"
    [ -s "$wav" ] || e2e_fail "no sound $wav to compare with"
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_REC" -t raw -r 11025 -e signed -b 16 -c 1 "$E2E_TMP/heard.raw"
    sox "$wav" -t raw -r 11025 -e signed -b 16 -c 1 "$E2E_TMP/wanted.raw"
    score=$("$tool" "$E2E_TMP/heard.raw" "$E2E_TMP/wanted.raw")
    awk -v s="$score" 'BEGIN{exit !(s >= 0.88)}' || e2e_fail "$what: what was heard is not $(basename "$wav") (correlation $score)"
    e2e_log "$what: it is $(basename "$wav") (correlation $score)"
}
# A bank entry as the program carries it.
e2e_bank_sound() { printf '%s/assets/sounds/%02d.wav' "$QARVEL_SOURCE_DIR" "$1"; }
