#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-to-end cycles with a sound server: the program is started and ended again and again,
# by Escape, by the launcher's close box and by the switch-off button, right after start,
# during a sound and after a pause. Every run must end by itself with exit code 0; a crash
# while the sound output is torn down shows as 134 or 139.
# EXIT_CYCLES (default 210) runs are shared by EXIT_WORKERS (default 4) private X servers that
# use one sound server.
source "$(dirname "$0")/lib.sh"
cycles=${EXIT_CYCLES:-210}
workers=${EXIT_WORKERS:-4}
e2e_start_sound

# The close box of the window manager's frame: openbox puts it at the right end of the title.
close_box_click() {
    local id=$1 x y w h left right top bottom
    read -r x y w h < <(e2e_geometry "$id")
    # Until the window manager has framed the window, its designed frame.
    read -r left right top bottom < <(e2e_frame_extents "$id" 1 2>/dev/null) || true
    e2e_click_at $((x + w + ${right:-3} - 12)) $((y - ${top:-26} / 2))
}

# One cycle; prints "<way> <when> <exit code> <log>".
cycle() {
    local n=$1 log=$2 way when pid launcher board rc=timeout
    case $((n % 3)) in 0) way=escape ;; 1) way=closebox ;; 2) way=power ;; esac
    case $(((n / 3) % 3)) in 0) when=at-start ;; 1) when=in-sound ;; 2) when=after-pause ;; esac
    ( cd "$QARVEL_PROGRAM_DIR" && exec ./qarvel ) >"$log" 2>&1 &
    pid=$!
    # A sanitizer build on a busy machine can take many seconds to show its windows.
    for _ in $(seq 600); do
        launcher=$(e2e_window_id "QARVEL uşaqlar" || true); board=$(e2e_window_id 'ABC lövhə' || true)
        [ -n "$launcher" ] && [ -n "$board" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    # The window system may refuse a step on a busy machine (an activation that times out, a
    # window not viewable yet); that ends neither the cycle nor the worker: the exit code decides.
    if [ -n "$launcher" ] && [ -n "$board" ]; then
        case $when in
            in-sound)
                local bx by bw bh
                read -r bx by bw bh < <(e2e_geometry "$board")
                # A letter tile in the board's top row: a click speaks the letter.
                e2e_click_at $((bx + 60 + (n % 8) * 100)) $((by + 60)) 2>/dev/null || true
                # Ended while its stream plays.
                for _ in $(seq 40); do
                    [[ "$(pactl list sink-inputs 2>/dev/null)" == *"application.process.id = \"$pid\""* ]] && break
                    sleep 0.05
                done ;;
            # Ended once it has come to rest: its windows placed for good.
            after-pause) (e2e_wait_settled 'ABC lövhə') 2>/dev/null || true ;;
        esac
        case $way in
            # At start the board takes the focus once it is shown, late on a busy machine, and
            # may take the Escape meant for the launcher (it only hides the board): until the
            # program ends, the launcher is activated and given an Escape again.
            escape) for _ in 1 2 3; do
                        xdotool windowactivate --sync "$launcher" key Escape 2>/dev/null || { sleep 0.2; continue; }
                        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break 2; sleep 0.05; done
                    done ;;
            closebox) close_box_click "$launcher" 2>/dev/null || true ;;
            power) local lx ly lw lh
                   read -r lx ly lw lh < <(e2e_geometry "$launcher")
                   e2e_click_at $((lx + 2 + 656 + 50)) $((ly + 3 + 6 + 50)) 2>/dev/null || true ;;
        esac
    fi
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    else
        set +e; wait "$pid"; rc=$?; set -e
    fi
    echo "$way $when $rc $log"
}

worker() {
    local w=$1 n out="$E2E_TMP/worker$1.out"
    E2E_TMP="$E2E_TMP/w$w"; mkdir -p "$E2E_TMP"
    E2E_PIDS=()
    # A server or window manager that has already gone must not fail the worker (errexit holds in
    # the trap too).
    trap 'for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
    set -E
    trap 'echo "[e2e] worker $w: \"$BASH_COMMAND\" failed with $? at line $LINENO" >&2' ERR
    e2e_start_x
    for ((n = w; n < cycles; n += workers)); do
        cycle "$n" "$E2E_TMP/run$n.log"
    done >"$out"
}

pids=()
for ((w = 0; w < workers; ++w)); do
    worker "$w" &
    pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || e2e_fail "worker $p failed"; done

cat "$E2E_TMP"/worker*.out >"$E2E_TMP/all.out"
total=$(wc -l <"$E2E_TMP/all.out")
bad=$(awk '$3 != 0' "$E2E_TMP/all.out" | wc -l)
awk '{n[$1" "$2]++; if ($3 != 0) b[$1" "$2]++} END{for (k in n) printf "[e2e]   %-22s %3d runs, %d failed\n", k, n[k], b[k]+0}' \
    "$E2E_TMP/all.out" | sort >&2
[ "$total" -ge "$cycles" ] || e2e_fail "only $total of $cycles cycles ran"
if [ "$bad" != 0 ]; then
    awk '$3 != 0 {print $1, $2, $3}' "$E2E_TMP/all.out" | sort | uniq -c >&2
    awk '$3 != 0 {print $4}' "$E2E_TMP/all.out" | while read -r f; do echo "== $f"; tail -12 "$f"; done >&2 || true
    e2e_fail "$bad of $total runs did not end with code 0"
fi
e2e_log "all $total runs ended with code 0"
