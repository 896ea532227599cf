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
    local rc=$? p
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
    # Gone before their files are: a server still writing its log would keep the folder.
    for p in $QARVEL_PID "${E2E_PIDS[@]}"; do
        for _ in $(seq 40); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Milliseconds since the epoch.
ms() { date +%s%3N; }

# e2e_wait_until WHAT SECONDS LOG COMMAND...: runs COMMAND until it succeeds. When SECONDS (may
# be fractional) pass first, the run fails with WHAT and what COMMAND last left in E2E_WHY, and
# the end of LOG (a file, or "-" for none) is shown, so that a start-up that never came says why.
e2e_wait_until() {
    local what=$1 log=$3 deadline
    deadline=$(($(ms) + $(awk -v s="$2" 'BEGIN{printf "%d", s * 1000}')))
    shift 3
    E2E_WHY=""
    until "$@"; do
        if [ "$(ms)" -ge "$deadline" ]; then
            if [ "$log" != - ] && [ -e "$log" ]; then
                e2e_log "$(basename "$log"):"; tail -n 40 "$log" >&2
            fi
            e2e_fail "$what${E2E_WHY:+ ($E2E_WHY)}"
        fi
        sleep 0.05
    done
}

# The window manager's frame around a window, "left right top bottom", once it has one (a window
# manager that has just mapped a window may not have framed it yet). SECONDS (default 5) bounds
# the wait.
e2e_frame_extents() {
    local id=$1 extents=""
    _e2e_framed() { extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' || true); [ -n "$extents" ]; }
    e2e_wait_until "window $id has no frame extents" "${2:-5}" "$E2E_TMP/wm.log" _e2e_framed
    echo "$extents" | sed 's/.*= //; s/,//g'
}

_e2e_start_wm() {
    # E2E_WM picks the window manager: openbox (default) or xfwm4, the frames of a common desktop.
    case "${E2E_WM:-openbox}" in
        xfwm4) xfwm4 --compositor=off --sm-client-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
        *) openbox >"$E2E_TMP/wm.log" 2>&1 & ;;
    esac
    E2E_PIDS+=($!)
}
# (xprop says "no such atom on any window" where there is none)
_e2e_wm_checks() {
    local s
    # A window manager that has ended will not come: the wait ends at once, and the caller says
    # what the servers said.
    if ! kill -0 "${E2E_PIDS[-1]}" 2>/dev/null; then
        E2E_WM_ENDED=1
        return 0
    fi
    s=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
    [[ $s == *"window id"* ]]
}
# Read whole first: grep -q leaving early would make the pipe fail under pipefail.
_e2e_wm_supports() {
    local s; s=$(xprop -root _NET_SUPPORTED 2>/dev/null || true)
    E2E_WHY="${s:0:100}; the window manager $(kill -0 "${E2E_PIDS[-1]}" 2>/dev/null && echo runs || echo has ended)"
    [[ $s == *_NET_ACTIVE_WINDOW* ]]
}
_e2e_probe_framed() {
    [ -n "$E2E_PROBE" ] || E2E_PROBE=$(xdotool search --class xlogo 2>/dev/null | head -n1 || true)
    [ -n "$E2E_PROBE" ] || return 1
    xprop -id "$E2E_PROBE" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && return 0
    # A window manager in its own start-up may drop the probe's MapRequest: the probe stays
    # unmapped while later windows get frames. It is mapped again until it is framed.
    if [ $(($(ms) - E2E_PROBE_MAPPED)) -ge 500 ]; then
        xdotool windowmap "$E2E_PROBE" 2>/dev/null || true
        E2E_PROBE_MAPPED=$(ms)
    fi
    return 1
}

# A display of its own. The servers' lock files guard a number only on this file system, and
# the tests of this machine may run in mount namespaces of their own, each of which would start
# at :0; a server whose number another holds cannot listen on all its sockets, and its clients
# would reach the other. So a number is picked at random, well away from the first ones, and
# another is taken while the server says it cannot listen or ends at once.
# A display number held here, or by a server of another mount namespace (its abstract socket).
e2e_display_taken() {
    [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}
_e2e_xvfb_ready() { [ -s "$E2E_TMP/display" ] || ! kill -0 "${E2E_PIDS[-1]}" 2>/dev/null; }
e2e_start_x() {
    local fd_file="$E2E_TMP/display" probe try display
    for try in 1 2 3 4 5 6; do
        display=$((200 + RANDOM % 700))
        while e2e_display_taken "$display"; do display=$((display + 1)); done
        : >"$fd_file"
        Xvfb ":$display" -displayfd 3 -screen 0 "${E2E_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$fd_file" >"$E2E_TMP/xvfb.log" 2>&1 &
        E2E_PIDS+=($!)
        e2e_wait_until "the X server on :$display did not start" 10 "$E2E_TMP/xvfb.log" _e2e_xvfb_ready
        if [ -s "$fd_file" ] && ! grep -q "server already running\|CreateListener() failed" "$E2E_TMP/xvfb.log"; then
            break
        fi
        e2e_log "the X server could not have :$display to itself; another number"
        kill "${E2E_PIDS[-1]}" 2>/dev/null || true
        wait "${E2E_PIDS[-1]}" 2>/dev/null || true
        unset 'E2E_PIDS[-1]'
        [ "$try" != 6 ] || { tail -n 20 "$E2E_TMP/xvfb.log" >&2; e2e_fail "no display of its own in six tries"; }
    done
    export DISPLAY=":$(head -n1 "$fd_file")"
    # E2E_XFT_DPI: a desktop scale, as desktops set it (120 is 1.25, 144 is 1.5).
    [ -n "${E2E_XFT_DPI:-}" ] && echo "Xft.dpi: $E2E_XFT_DPI" | xrdb -merge
    # On a loaded two-core machine a window manager has been seen to end during its own start,
    # silently, on a server that still answers (about one start in a hundred). Nothing of the
    # program runs yet, so it is started once more, and what it left is logged.
    for try in 1 2 3; do
        E2E_WM_ENDED=""
        _e2e_start_wm
        e2e_wait_until "no window manager on $DISPLAY" 10 "$E2E_TMP/wm.log" _e2e_wm_checks
        [ -n "$E2E_WM_ENDED" ] || break
        local status=0; wait "${E2E_PIDS[-1]}" 2>/dev/null || status=$?
        unset 'E2E_PIDS[-1]'
        e2e_log "the window manager ended on $DISPLAY with status $status (the X server $(kill -0 "${E2E_PIDS[-1]}" 2>/dev/null && echo runs || echo has ended), $(xprop -root >/dev/null 2>&1 && echo answers || echo does not answer)); its log:"
        cat "$E2E_TMP/wm.log" >&2
        [ "$try" != 3 ] || { e2e_log "xvfb.log:"; tail -n 20 "$E2E_TMP/xvfb.log" >&2; e2e_fail "the window manager ended three times on $DISPLAY"; }
    done
    # Ready once it says what it supports: xdotool refuses to activate windows before that.
    e2e_wait_until "the window manager does not say what it supports" 10 "$E2E_TMP/wm.log" _e2e_wm_supports
    # And once it frames a window: a probe must get its frame.
    xlogo -geometry 20x20+0+0 >/dev/null 2>&1 &
    probe=$!
    E2E_PROBE="" E2E_PROBE_MAPPED=$(ms)
    e2e_wait_until "the window manager frames no window" 15 "$E2E_TMP/wm.log" _e2e_probe_framed
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    e2e_log "X on $DISPLAY"
}

e2e_start_sound() {
    export XDG_RUNTIME_DIR="$E2E_TMP/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
    export HOME="$E2E_TMP/home"; mkdir -p "$HOME"
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
        --load="module-null-sink sink_name=testsink" --load=module-native-protocol-unix \
        >"$E2E_TMP/pulse.log" 2>&1 || e2e_fail "pulseaudio did not start"
    PULSE_STARTED=1
    e2e_wait_until "the sound server does not answer" 10 "$E2E_TMP/pulse.log" eval 'pactl info >/dev/null 2>&1'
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
    for _ in $(seq 60); do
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
    e2e_fail "window $1 did not settle (last at ${now:-nowhere})"
}

# A screenshot of the screen (or of the part CROP, "WxH+X+Y") once it stops changing: the same
# in two shots in a row (a clock that ticks each second still lets it settle). Fails when it is still changing after SECONDS (default 10).
e2e_settled_shot() {
    local shot=$1 crop=${2:-} secs=${3:-10} same=0 deadline
    deadline=$(($(ms) + secs * 1000))
    _e2e_part() { e2e_screenshot "$1"; [ -z "$crop" ] || mogrify -crop "$crop" +repage "$1"; }
    _e2e_part "$shot"
    while [ "$same" -lt 1 ]; do
        [ "$(ms)" -lt "$deadline" ] || e2e_fail "the screen${crop:+ at $crop} did not settle in ${secs}s"
        sleep 0.1
        _e2e_part "$E2E_TMP/settling.png"
        if [ "$(compare -metric AE "$shot" "$E2E_TMP/settling.png" null: 2>&1 || true)" = 0 ]; then
            same=$((same + 1))
        else
            same=0; mv "$E2E_TMP/settling.png" "$shot"
        fi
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
# The corner (px py) of a panel W x H centred in the client area of window ID; the client area
# is left in wx wy ww wh.
e2e_panel_corner() {
    read -r wx wy ww wh < <(e2e_geometry "$1")
    px=$(($wx + $ww / 2 - $2 / 2)) py=$(($wy + $wh / 2 - $3 / 2))
}
# A's letter on the board (AX AY): the top 111 x 59 of the first tile of the 899 x 741 board.
e2e_board_letter_a() {
    local wx wy ww wh px py
    e2e_panel_corner "$(e2e_window_id 'ABC lövhə')" 899 741
    AX=$((px + 2 + 56)) AY=$((py + 2 + 30))
}
# Looks for a visible window titled TITLE every 5 ms for up to SECONDS, and leaves it in WIN: a
# test of start-up timing cannot look in 0.1 s steps.
e2e_poll_window() {
    local i
    WIN=""
    for ((i = 0; i < $2 * 200; i++)); do
        WIN=$(e2e_window_id "$1" || true)
        [ -n "$WIN" ] && return 0
        sleep 0.005
    done
    return 1
}
e2e_wait_window() {
    local what=$1 title=$2 secs=${3:-10}
    for _ in $(seq $((secs * 10))); do
        [ -n "$(e2e_window_id "$title")" ] && return 0
        sleep 0.1
    done
    cat "$E2E_TMP/qarvel.log" >&2 || true
    e2e_fail "window $what ($title) did not appear"
}
# Waits until the active window's title starts with $2.
e2e_active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
e2e_wait_active() {
    local what=$1 title=$2
    _e2e_is_active() { [[ "$(e2e_active_name)" == "$title"* ]]; }
    e2e_wait_until "$what is not the active window (active: $(e2e_active_name))" "${3:-10}" "$E2E_TMP/qarvel.log" _e2e_is_active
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
    # A busy machine connects the recorder late; a sound played before that goes unheard.
    _e2e_recording() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && [ -s "$E2E_REC" ]; }
    e2e_wait_until "the recorder did not connect to the sound server" 10 "$E2E_TMP/pulse.log" _e2e_recording
}
# Stops the recording once a sound has been heard and has ended (0.4 s of quiet after it), or
# after SECONDS (default 1.5) when none was: a check for silence listens for all of them.
e2e_record_stop() {
    local deadline
    deadline=$(($(ms) + $(awk -v s="${1:-1.5}" 'BEGIN{printf "%d", s * 1000}')))
    while [ "$(ms)" -lt "$deadline" ]; do
        awk -v p="$(e2e_record_peak)" 'BEGIN{exit !(p > 0.05)}' &&
            awk -v p="$(e2e_record_peak 17640)" 'BEGIN{exit !(p < 0.01)}' && break
        sleep 0.05
    done
    kill "$E2E_REC_PID" 2>/dev/null || true; wait "$E2E_REC_PID" 2>/dev/null || true
}
# Maximum amplitude of the recording (0..1); of its last BYTES only, when given.
e2e_record_peak() {
    [ -s "$E2E_REC" ] || { echo 0; return; }
    if [ -n "${1:-}" ]; then
        # From a whole sample on: the recorder may be half way through writing one.
        local from=$(($(stat -c %s "$E2E_REC") - $1))
        tail -c +$(((from > 0 ? from : 0) / 2 * 2 + 1)) "$E2E_REC" | sox -t raw -r 44100 -e signed -b 16 -c 1 - -n stat 2>&1 | awk '/Maximum amplitude/{print $3}'
    else
        sox -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_REC" -n stat 2>&1 | awk '/Maximum amplitude/{print $3}'
    fi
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

# Pictures read from screenshots.
# Fraction of clearly coloured pixels in a part ("WxH+X+Y") of a picture: sheets are drawn in
# colours, an empty pane or a not-found page only in white and greys.
coloured() { convert "$1" -crop "$2" +repage -colorspace HSL -channel G -separate -threshold 35% -format '%[fx:mean]' info:; }
# Fraction (0..1) of the pixels of a part of a picture that have the colour $3.
fraction() {
    convert "$1" -crop "$2" +repage -alpha off -fuzz 2% -transparent "$3" -alpha extract -negate \
        -format '%[fx:mean]' info:
}
# Width of whatever is drawn on a strip of a picture, against the strip's own background.
ink_width() {
    local box
    box=$(convert "$1" -crop "$2" +repage -fuzz 20% -format '%@' info: 2>/dev/null || true)
    case "$box" in 0x0*|'') echo 0 ;; *) echo "${box%%x*}" ;; esac
}
# Normalised root mean square difference of two pictures of one size (0 = the same).
rmse() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -e 's/.*(\(.*\)).*/\1/'; }
# Number of pixels in which two pictures of one size differ.
differs() { { compare -metric AE "$1" "$2" null: 2>&1 || true; } | awk '{print $1 + 0}'; }
# Visible windows whose title starts with the program's title ($1, a pattern, for another start):
# the launcher, and any message box.
titled_windows() { xdotool search --onlyvisible --name "${1:-^QARVEL uşaqlar}" 2>/dev/null | wc -l; }

# Runs the program as from a stick: a copy of its folder as Qarvel20 at the root of a tmpfs of
# its own, DRIVE, mounted in a private mount namespace, so that the sheets read from
# \Qarvel20\PDF at the root of the drive come from there and nothing outside is touched. SETUP
# is shell text run in the copied folder just before the program starts; it may end in an exec
# of its own. Skips the test where no private mount namespace can be had.
e2e_run_from_drive() {
    local unshare
    DRIVE="$E2E_TMP/drive"
    mkdir -p "$DRIVE"
    if [ "$(id -u)" = 0 ]; then unshare="unshare -m --propagation private"; else unshare="unshare --map-root-user -m"; fi
    if ! $unshare sh -c "mount -t tmpfs probe '$DRIVE'" 2>/dev/null; then
        e2e_log "SKIP: this test needs a private mount namespace with tmpfs (root, or a privileged container)"
        exit 77
    fi
    {
        printf '#!/bin/bash\nset -e\n'
        printf 'mount -t tmpfs -o size=256m,mode=755 qarvel-drive %q\n' "$DRIVE"
        printf 'mkdir -p %q\n' "$DRIVE/Qarvel20"
        printf 'cp -r %q/. %q/\n' "$QARVEL_PROGRAM_DIR" "$DRIVE/Qarvel20"
        printf 'cd %q\n' "$DRIVE/Qarvel20"
        printf '%s\n' "${1:-}"
        printf 'exec ./qarvel\n'
    } >"$E2E_TMP/from_drive.sh"
    printf '#!/bin/bash\nexec %s %q\n' "$unshare" "$E2E_TMP/from_drive.sh" >"$E2E_TMP/run_from_drive.sh"
    chmod +x "$E2E_TMP/from_drive.sh" "$E2E_TMP/run_from_drive.sh"
    QARVEL_RUN_DIR="$E2E_TMP" QARVEL_BIN_OVERRIDE="$E2E_TMP/run_from_drive.sh" e2e_run_program
    grep -q " $DRIVE .* qarvel-drive " "/proc/$QARVEL_PID/mountinfo" || e2e_fail "the program does not run from its own drive"
    [ "$(readlink "/proc/$QARVEL_PID/cwd")" = "$DRIVE/Qarvel20" ] || e2e_fail "working directory is $(readlink "/proc/$QARVEL_PID/cwd")"
}

# Opens the print sheets through the handwriting section's print button (Cap: 0,19, 92 x 68, in
# Panel1 at 503,335 of the centred 900 x 741 panel), from the launcher unless handwriting is up
# already; prints the sheets window's id once it has settled.
e2e_open_print_sheets() {
    local hx hy hw hh
    if [ -z "$(e2e_window_id "Əlyazma")" ]; then
        e2e_launcher_click 116
        e2e_wait_window handwriting "Əlyazma" 10
    fi
    e2e_wait_settled "Əlyazma"
    read -r hx hy hw hh < <(e2e_geometry "$(e2e_window_id "Əlyazma")")
    e2e_click_at $((hx + hw / 2 - 450 + 503 + 46)) $((hy + hh / 2 - 370 + 335 + 19 + 34))
    e2e_wait_window "print sheets" "Çap" 10
    e2e_wait_gone "Əlyazma" 10
    e2e_wait_settled "Çap"
    e2e_window_id "Çap"
}

# Opens a section from its launcher button (Left $1) and prints its window's id once it has
# settled where the program puts it.
e2e_open_section() {
    e2e_launcher_click "$1"
    e2e_wait_window "$2" "$2" 10
    e2e_wait_settled "$2"
    e2e_window_id "$2"
}

# e2e_wait_figure WHAT SECONDS SHOT OP LIMIT MEASURE ARGS...: takes screenshots into SHOT until
# "MEASURE SHOT ARGS..." prints a figure that is OP (<, <=, > or >=) LIMIT; leaves the figure in
# E2E_FIGURE.
e2e_wait_figure() {
    local what=$1 secs=$2 shot=$3 op=$4 limit=$5
    shift 5
    _e2e_figure() {
        e2e_screenshot "$shot"
        E2E_FIGURE=$("$1" "$shot" "${@:2}")
        E2E_WHY="$E2E_FIGURE"
        awk -v v="$E2E_FIGURE" -v l="$limit" "BEGIN{exit !(v $op l)}"
    }
    e2e_wait_until "$what" "$secs" - _e2e_figure "$@"
}

# How long the sound in a WAV file, or the recording without one, sounds: from its first to its
# last loud sample.
e2e_sounding_length() {
    if [ -n "${1:-}" ]; then set -- "$1"; else set -- -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_REC"; fi
    sox "$@" -n silence 1 0.005 1% reverse silence 1 0.005 1% reverse stat 2>&1 | awk '/Length \(seconds\)/{print $3}'
}
# The recording holds the carried alert sound whole: it sounds as long as the alert itself.
e2e_assert_whole_alert() {
    local got want
    got=$(e2e_sounding_length) want=$(e2e_sounding_length "$QARVEL_SOURCE_DIR/assets/alert/alert.wav")
    e2e_log "$1: heard for ${got}s (the carried alert sounds for ${want}s)"
    awk -v g="$got" -v w="$want" 'BEGIN{d = g - w; exit !(d > -0.06 && d < 0.06)}' || e2e_fail "$1: not the whole alert (${got}s of ${want}s)"
}
# A click at x,y is heard (within SECONDS, default 2.5).
e2e_click_heard() {
    e2e_record_start
    e2e_click_at "$2" "$3"
    e2e_record_stop "${4:-2.5}"
    e2e_assert_heard "$1"
}
# Brings the launcher up over a section that covers it, as the child would with the task bar.
e2e_raise_launcher() {
    local id
    id=$(e2e_window_id "QARVEL uşaqlar")
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowraise "$id"
    e2e_wait_active "the launcher" 'QARVEL uşaqlar'
}
# The rhyme sheet is shown: its cream page fills much of the window; the not-found page is plain
# white. Leaves the screenshot in $E2E_TMP/rhyme.png and the page's share in E2E_FIGURE.
e2e_wait_rhyme_page() {
    local rx ry rw rh
    e2e_wait_settled 'Tülkü'
    read -r rx ry rw rh < <(e2e_geometry "$(e2e_window_id 'Tülkü')")
    e2e_wait_figure "$1 (share of page)" 10 "$E2E_TMP/rhyme.png" '>=' 0.2 fraction "${rw}x${rh}+$rx+$ry" 'rgb(255,250,236)'
}
