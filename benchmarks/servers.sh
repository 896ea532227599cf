# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The servers the benchmarks measure the program against, started as the end-to-end tests start
# theirs but kept apart from them: an Xvfb on a display number it picks itself (-displayfd, so
# parallel runs never collide), openbox, and a private PulseAudio with a null sink "testsink".
# Source it and call bench_servers_start; all of it is stopped on exit. A start that fails ends
# the run with its log.
export BENCH_TMP
BENCH_TMP=$(mktemp -d /tmp/qarvel-bench.XXXXXX)
BENCH_PIDS=()

bench_fail() { printf 'benchmarks: cannot measure: %s\n' "$1" >&2; [ -n "${2:-}" ] && cat "$2" >&2; exit 1; }

bench_servers_stop() {
    set +e
    for p in "${BENCH_PIDS[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "${BENCH_PULSE:-}" ] && pulseaudio --kill 2>/dev/null
    for p in "${BENCH_PIDS[@]}"; do wait "$p" 2>/dev/null; done
    rm -rf "$BENCH_TMP"
}
trap bench_servers_stop EXIT

# Wide enough that a floor window sits beside the program's centred windows.
bench_servers_start() {
    local fd_file="$BENCH_TMP/display" supported=""
    Xvfb -displayfd 3 -screen 0 "${BENCH_SCREEN:-2880x1080x24}" -nolisten tcp 3>"$fd_file" >"$BENCH_TMP/xvfb.log" 2>&1 &
    BENCH_PIDS+=($!)
    for _ in $(seq 200); do [ -s "$fd_file" ] && break; sleep 0.05; done
    [ -s "$fd_file" ] || bench_fail "Xvfb gave no display" "$BENCH_TMP/xvfb.log"
    export DISPLAY=":$(head -n1 "$fd_file")"
    openbox >"$BENCH_TMP/wm.log" 2>&1 &
    BENCH_PIDS+=($!)
    for _ in $(seq 100); do
        supported=$(xprop -root _NET_SUPPORTED 2>/dev/null || true)
        [[ $supported == *_NET_ACTIVE_WINDOW* ]] && break
        sleep 0.1
    done
    [[ $supported == *_NET_ACTIVE_WINDOW* ]] || bench_fail "openbox did not come up" "$BENCH_TMP/wm.log"
    # Openbox may drop a map request during its own start: a probe is mapped until it is framed.
    local probe framed=""
    xlogo -geometry 20x20+0+0 >/dev/null 2>&1 &
    probe=$!
    for _ in $(seq 100); do
        framed=$(xdotool search --class xlogo 2>/dev/null | while read -r w; do
            xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' || true
            xdotool windowmap "$w" 2>/dev/null || true; done || true)
        [[ $framed == *=* ]] && break
        sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    [[ $framed == *=* ]] || bench_fail "openbox frames no window" "$BENCH_TMP/wm.log"

    export XDG_RUNTIME_DIR="$BENCH_TMP/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
    export HOME="$BENCH_TMP/home"; mkdir -p "$HOME"
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
        --load="module-null-sink sink_name=testsink" --load=module-native-protocol-unix \
        >"$BENCH_TMP/pulse.log" 2>&1 || bench_fail "pulseaudio did not start" "$BENCH_TMP/pulse.log"
    BENCH_PULSE=1
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || bench_fail "pulseaudio does not answer" "$BENCH_TMP/pulse.log"
    pactl set-default-sink testsink
}
