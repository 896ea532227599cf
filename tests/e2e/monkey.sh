#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A curious child at the keyboard and mouse: bounded random input over every window of the real
# program (pointer moves, presses of every mouse button, double clicks, drags, keys, the
# launcher's section buttons, close boxes, window moves and resizes). Throughout, the program
# must answer (a launcher button shows its section within 2 s) and no error box may appear; at
# the end a letter is still heard, open files and threads are where they were after the warm-up,
# and Escape ends the program with code 0. The links' openers are recorded, not run.
# MONKEY_SECONDS (default 150, at most 300) bounds the random part; MONKEY_SEED repeats a run.
source "$(dirname "$0")/lib.sh"

seconds=${MONKEY_SECONDS:-150}
[ "$seconds" -le 300 ] || seconds=300
seed=${MONKEY_SEED:-$(($(date +%s) % 32768))}
RANDOM=$seed
e2e_log "monkey: ${seconds}s, seed $seed (MONKEY_SEED=$seed repeats the choices)"

e2e_start

# The desktop's openers only note what they are handed.
mkdir -p "$E2E_TMP/bin"
for opener in xdg-open xdg-email; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/opened.log"\n' "$opener" "$E2E_TMP" >"$E2E_TMP/bin/$opener"
    chmod +x "$E2E_TMP/bin/$opener"
done
touch "$E2E_TMP/opened.log"
# The sheets are read from \Qarvel20\PDF at the root of the drive.
e2e_run_from_drive "export CUPS_SERVER=127.0.0.1:9 PATH=\"$E2E_TMP/bin:\$PATH\" BROWSER=\"$E2E_TMP/bin/xdg-open\""
TITLE="QARVEL uşaqlar üçün Azərbaycan əlifbası - QARVEL the Azerbaijani alphabet for children"

# The launcher's section buttons (Left in the button panel) and the windows they show.
LEFTS=(8 116 224 332 440 548)
SHOWS=('ABC lövhə' 'Əlyazma' '1 2 3 . . .' 'Vaxt' 'Tülkü' 'İnfo')

# No subshell may draw a number: bash gives each subshell a fresh seed, and a run would not repeat.
rnd() { RND=$((RANDOM % $1)); }
alive() {
    kill -0 "$QARVEL_PID" 2>/dev/null && return 0
    local rc; set +e; wait "$QARVEL_PID"; rc=$?; set -e; QARVEL_PID=""
    echo "the last steps:" >&2; tail -8 "$E2E_TMP/steps.log" >&2
    e2e_fail "the program ended with status $rc (seed $seed); $(tail -5 "$E2E_TMP/qarvel.log")"
}
fds() { ls "/proc/$QARVEL_PID/fd" | wc -l; }
# Threads other than the idle workers of Qt's thread pool, which come and go with the load up to
# the pool's bound (each with an event descriptor of its own).
threads() { cat /proc/"$QARVEL_PID"/task/*/comm | grep -vc '^Thread (pooled)$'; }
pooled() { cat /proc/"$QARVEL_PID"/task/*/comm | grep -c '^Thread (pooled)$' || true; }
thread_names() { cat /proc/"$QARVEL_PID"/task/*/comm | sort | uniq -c | tr -s ' \n' ' '; }

launcher_id() {
    local w
    for w in $(xdotool search --name "^QARVEL uşaqlar" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG || { echo "$w"; return; }
    done
}
LAUNCHER=$(launcher_id)
[ -n "$LAUNCHER" ] || e2e_fail "no launcher"

declare -A KIND
WIN_IDS=(); WIN_KINDS=()
# The program's visible windows and their kinds (launcher, section, dialog, other), without a
# subshell so that the kinds stay known.
scan_windows() {
    local w k
    WIN_IDS=(); WIN_KINDS=()
    for w in $(xdotool search --onlyvisible --pid "$QARVEL_PID" 2>/dev/null); do
        k=${KIND[$w]:-}
        if [ -z "$k" ]; then
            case "$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null)" in
                *DIALOG*) k=dialog ;;
                *NORMAL*) k=section ;;
                *) k=other ;; # tooltips and menus come and go
            esac
            [ "$w" = "$LAUNCHER" ] && k=launcher
            KIND[$w]=$k
        fi
        WIN_IDS+=("$w"); WIN_KINDS+=("$k")
    done
}

# An error box is captioned with the program's title; any other dialog (printing) is closed.
check_dialogs() {
    local i w name
    scan_windows
    for i in "${!WIN_IDS[@]}"; do
        [ "${WIN_KINDS[$i]}" = dialog ] || continue
        w=${WIN_IDS[$i]}
        name=$(xdotool getwindowname "$w" 2>/dev/null || true)
        if [ "$name" = "$TITLE" ]; then
            e2e_screenshot "$E2E_TMP/error-box.png"
            [ -n "${QARVEL_SCREENSHOT_DIR:-}" ] && cp "$E2E_TMP/error-box.png" "$QARVEL_SCREENSHOT_DIR/monkey-error-box.png"
            e2e_fail "an error box appeared (seed $seed, step $step)"
        fi
        e2e_log "closing the dialog \"$name\""
        xdotool windowactivate --sync "$w" key Escape 2>/dev/null || true
        for _ in $(seq 20); do
            xdotool getwindowname "$w" >/dev/null 2>&1 && [ -n "$(xdotool search --onlyvisible --pid "$QARVEL_PID" 2>/dev/null | grep -x "$w")" ] || break
            sleep 0.1
        done
    done
}

launcher_button() { # index 0..5
    local lx ly lw lh
    xdotool windowactivate --sync "$LAUNCHER" 2>/dev/null || true
    read -r lx ly lw lh < <(e2e_geometry "$LAUNCHER")
    e2e_click_at $((lx + 2 + ${LEFTS[$1]} + 50)) $((ly + 3 + 6 + 50))
}

shown_within_2s() {
    launcher_button "$1"
    for _ in $(seq 40); do
        [ -n "$(e2e_window_id "${SHOWS[$1]}")" ] && return 0
        sleep 0.05
    done
    return 1
}

# The program answers: a launcher button shows its section within 2 s.
answers() {
    local i n
    check_dialogs
    for _ in 1 2 3 4 5 6; do # one that is not on screen already
        rnd 6; i=$RND
        [ -z "$(e2e_window_id "${SHOWS[$i]}")" ] && break
    done
    shown_within_2s "$i" && return 0
    # A modal dialog that the last step opened may have been mapped only after the look for
    # dialogs (a busy machine maps late); it holds the launcher, as it should. Closed, the
    # button must answer.
    check_dialogs
    shown_within_2s "$i" && return 0
    alive
    e2e_screenshot "$E2E_TMP/no-answer.png"
    cp "$E2E_TMP/no-answer.png" /tmp/qarvel-monkey-no-answer.png 2>/dev/null || true
    e2e_fail "no answer: ${SHOWS[$i]} not shown within 2 s of its button (seed $seed, step $step)"
}

# The launcher's frame on screen (LX0 LY0 LX1 LY1). The window manager keeps the launcher, a tool
# bar, above the sections, so a point meant for a section that the launcher covers lands on it.
launcher_frame() {
    local x y w h l r t b
    read -r x y w h < <(e2e_geometry "$LAUNCHER" 2>/dev/null) || { LX0=0 LY0=0 LX1=-1 LY1=-1; return; }
    read -r l r t b < <(e2e_frame_extents "$LAUNCHER" 1 2>/dev/null) || true
    LX0=$((x - ${l:-4})) LY0=$((y - ${t:-30})) LX1=$((x + w + ${r:-4})) LY1=$((y + h + ${b:-4}))
}
on_launcher() { [ "$1" -ge "$LX0" ] && [ "$1" -le "$LX1" ] && [ "$2" -ge "$LY0" ] && [ "$2" -le "$LY1" ]; }

# A random point (PX PY) in the client area of the window whose geometry is in GX GY GW GH: on
# the launcher never on the switch-off button, and for a section never where the launcher is on
# top (its switch-off button and its close box).
point_in() {
    local tries=0
    while :; do
        rnd "$GW"; PX=$((GX + RND)); rnd "$GH"; PY=$((GY + RND))
        if [ "$1" = "$LAUNCHER" ]; then
            [ $((PX - GX)) -ge 650 ] && [ $((PY - GY)) -ge 3 ] && continue
        elif on_launcher "$PX" "$PY"; then
            tries=$((tries + 1)); [ "$tries" -lt 50 ] && continue
            return 1 # the launcher covers the window
        fi
        return 0
    done
}

pick_window() { # a random launcher or section window (W), from the last scan
    local i list=()
    for i in "${!WIN_IDS[@]}"; do
        case "${WIN_KINDS[$i]}" in launcher|section) list+=("${WIN_IDS[$i]}") ;; esac
    done
    [ "${#list[@]}" -gt 0 ] || { W=$LAUNCHER; return; }
    rnd ${#list[@]}; W=${list[$RND]}
}

# No Return: with keys in use it presses the focused button, and on a busy machine the focus can
# already be on the launcher's switch-off button when the active window still reads as a section.
# The keyboard test presses Return where it means to.
KEYS=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 space Tab
      BackSpace Left Right Up Down Home End Prior Next F1 shift+a ctrl+c Escape)
press_keys() {
    local n k active
    rnd 5; n=$((1 + RND))
    for _ in $(seq "$n"); do
        rnd ${#KEYS[@]}; k=${KEYS[$RND]}
        active=$(xdotool getactivewindow 2>/dev/null || true)
        # Escape in the launcher is the child's way out, not the monkey's.
        if [ "$k" = Escape ] && { [ "$active" = "$LAUNCHER" ] || [ -z "$active" ]; }; then continue; fi
        echo "  key $k (active $active)" >>"$E2E_TMP/steps.log"
        xdotool key "$k" 2>/dev/null || true
        # The Escape may have hidden its section, and the launcher takes the focus once the
        # window manager has caught up: no more keys until it has.
        if [ "$k" = Escape ]; then
            for _ in $(seq 30); do
                [ "$(xdotool getactivewindow 2>/dev/null || true)" != "$active" ] && break
                sleep 0.1
            done
            break
        fi
    done
}

act() {
    local w p q b r x y
    pick_window; w=$W
    # The window may have gone since the scan (hidden by the step before).
    read -r GX GY GW GH < <(e2e_geometry "$w" 2>/dev/null) || return 0
    [ "${GW:-0}" -gt 1 ] && [ "${GH:-0}" -gt 1 ] || return 0
    rnd 100; r=$RND
    # A click goes to whatever is on top at its point; windows are moved over one another, and
    # the launcher's close box or switch-off must not take a click meant for a section below
    # it. The window is raised first, as a child's first click would raise it.
    if [ "$r" -ge 30 ] && [ "$r" -lt 71 ] || [ "$r" -ge 96 ]; then
        xdotool windowactivate --sync "$w" 2>/dev/null || return 0
        read -r GX GY GW GH < <(e2e_geometry "$w" 2>/dev/null) || return 0
        [ "${GW:-0}" -gt 1 ] && [ "${GH:-0}" -gt 1 ] || return 0
    fi
    launcher_frame
    echo "step $step: r=$r on $w at $GX $GY ${GW}x$GH, launcher $LX0 $LY0 $LX1 $LY1" >>"$E2E_TMP/steps.log"
    if [ "$r" -lt 30 ]; then                       # the pointer wanders
        rnd 12
        for _ in $(seq $((3 + RND))); do
            point_in "$w" || return 0; xdotool mousemove "$PX" "$PY" 2>/dev/null || true
        done
    elif [ "$r" -lt 55 ]; then                     # a press of any button
        point_in "$w" || return 0
        rnd 10; case $RND in 0) b=2 ;; 1|2) b=3 ;; *) b=1 ;; esac
        xdotool mousemove "$PX" "$PY" click "$b" 2>/dev/null || true
    elif [ "$r" -lt 63 ]; then                     # a double click
        point_in "$w" || return 0
        xdotool mousemove "$PX" "$PY" click --repeat 2 --delay 60 1 2>/dev/null || true
    elif [ "$r" -lt 71 ]; then                     # a drag
        point_in "$w" || return 0; x=$PX y=$PY
        point_in "$w" || return 0; p=$PX q=$PY
        xdotool mousemove "$x" "$y" mousedown 1 mousemove $(((x + p) / 2)) $(((y + q) / 2)) mousemove "$p" "$q" mouseup 1 2>/dev/null || true
    elif [ "$r" -lt 83 ]; then                     # keys
        press_keys
    elif [ "$r" -lt 89 ]; then                     # a section from the launcher
        rnd 6; launcher_button "$RND"
    elif [ "$r" -lt 93 ]; then                     # a window moved
        rnd 1100; x=$RND; rnd 400; y=$RND
        xdotool windowmove "$w" "$x" "$y" 2>/dev/null || true
    elif [ "$r" -lt 96 ]; then                     # a window resized
        rnd 1500; x=$((300 + RND)); rnd 800; y=$((200 + RND))
        [ "$w" = "$LAUNCHER" ] || xdotool windowsize "$w" "$x" "$y" 2>/dev/null || true
    else                                           # a section's close box
        if [ "$w" != "$LAUNCHER" ]; then
            read -r _ right top _ < <(e2e_frame_extents "$w" 1 2>/dev/null) || true
            x=$((GX + GW + ${right:-4} - 12)) y=$((GY - ${top:-20} / 2))
            on_launcher "$x" "$y" && return 0
            e2e_click_at "$x" "$y" || true
            # The focus goes on to the launcher, as after an Escape.
            for _ in $(seq 10); do
                [ "$(xdotool getactivewindow 2>/dev/null || true)" != "$w" ] && break
                sleep 0.1
            done
        fi
    fi
}

# Warm-up: every section shown once, the print sheets too, a letter heard, so caches, the sound
# output and both document processes (each starts as its window is first approached) are made.
step=warm-up
show_section() {
    launcher_button "$1"
    e2e_wait_window "${SHOWS[$1]}" "${SHOWS[$1]}" 5
    e2e_wait_settled "${SHOWS[$1]}"
}
for i in 0 1 2 3 4 5; do show_section "$i"; done
e2e_open_print_sheets >/dev/null
show_section 0
board=$(e2e_window_id 'ABC lövhə')
read -r BX BY BW BH < <(e2e_geometry "$board")
read -r LX LY _ _ < <(e2e_geometry "$LAUNCHER")
letter_a() { # the A tile's letter on the board, centred in its client area
    local x y w h
    read -r x y w h < <(e2e_geometry "$(e2e_window_id 'ABC lövhə')")
    e2e_move_to $((x + w / 2 - 449 + 57)) $((y + h / 2 - 370 + 31))
    e2e_click_at $((x + w / 2 - 449 + 58)) $((y + h / 2 - 370 + 32))
}
e2e_record_start
letter_a
e2e_record_stop 5
e2e_assert_heard "the A letter in the warm-up"
fds0=$(fds); threads0=$(threads); pooled0=$(pooled)
e2e_log "after the warm-up: $fds0 open files, $threads0 threads: $(thread_names)"

start=$(date +%s)
step=0
next_check=$((start + 8))
while [ $(($(date +%s) - start)) -lt "$seconds" ]; do
    step=$((step + 1))
    [ $((step % 5)) = 1 ] && check_dialogs
    act
    alive
    if [ "$(date +%s)" -ge "$next_check" ]; then
        answers
        next_check=$(($(date +%s) + 8))
    fi
done
e2e_log "$step random steps in $(($(date +%s) - start))s"

# Back to the board as it was, then the last checks.
step=end
check_dialogs
launcher_button 0
e2e_wait_window board 'ABC lövhə' 5
board=$(e2e_window_id 'ABC lövhə')
xdotool windowsize "$board" "$BW" "$BH" windowmove "$board" "$BX" "$BY" 2>/dev/null || true
# The launcher too: the window manager keeps a tool bar above the board, so where the monkey
# dragged it over the A tile, the last click would land on the launcher.
xdotool windowmove "$LAUNCHER" "$LX" "$LY" 2>/dev/null || true
xdotool windowactivate --sync "$board" 2>/dev/null || true
e2e_wait_settled 'ABC lövhə'
check_dialogs
fds1=$(fds); threads1=$(threads); pooled1=$(pooled)
grown=$((pooled1 > pooled0 ? pooled1 - pooled0 : 0))
e2e_log "at the end: $fds1 open files (after the warm-up $fds0), $threads1 threads ($threads0): $(thread_names)"
[ "$fds1" -le $((fds0 + grown + 2)) ] || { ls -l "/proc/$QARVEL_PID/fd" | sed 1d | awk '{print $NF}' | sed 's/[0-9]*//g' | sort | uniq -c >&2; e2e_fail "open files grew from $fds0 to $fds1 (seed $seed)"; }
[ "$threads1" -le $((threads0 + 1)) ] || e2e_fail "threads grew from $threads0 to $threads1 (seed $seed)"
[ "$pooled1" -le "$(nproc)" ] || e2e_fail "$pooled1 pool threads on $(nproc) cores"

e2e_record_start
letter_a
e2e_record_stop 3
[ "$(awk -v p="$(e2e_record_peak)" 'BEGIN{print (p > 0.05)}')" = 1 ] || e2e_screenshot /tmp/qarvel-monkey-end.png
e2e_assert_heard "the A letter after the monkey"

# Each link hands its address on at most once every 5 s, however often it was clicked.
handed=$(wc -l <"$E2E_TMP/opened.log")
most=$(awk '{n[$2]++} END{m=0; for (k in n) if (n[k] > m) m = n[k]; print m}' "$E2E_TMP/opened.log")
e2e_log "the desktop was handed $handed addresses (at most $most the same)"
[ "$most" -le $((seconds / 5 + 2)) ] || e2e_fail "one address was handed on $most times in ${seconds}s"

xdotool windowactivate --sync "$LAUNCHER" 2>/dev/null || true
e2e_quit_by_escape
e2e_log "ok"
