#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under X: two windows at start, centred by the real frames, inside a small
# screen, hints while the board is active, minimise and restore, a held Escape, no command line,
# and Escape in the launcher ends it. E2E_SCREEN and E2E_WM pick the screen and window manager.
source "$(dirname "$0")/lib.sh"
e2e_start
read -r SW SH < <(echo "${E2E_SCREEN:-1920x1080x24}" | awk -Fx '{print $1, $2}')
# Qt options on the command line must change nothing: no offscreen run, no mirrored layout.
QARVEL_ARGS="-platform offscreen -reverse" e2e_run_program

# Outer rectangle of a window from its client and the frame the window manager reports: "x y w h".
frame_of() {
    local id=$1 x y w h l r t b extents
    extents=$(e2e_frame_extents "$id")
    read -r x y w h < <(e2e_geometry "$id")
    read -r l r t b <<<"$extents"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
inside_screen() {
    local fx fy fw fh
    read -r fx fy fw fh < <(frame_of "$2")
    [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$SW" ] && [ $((fy + fh)) -le "$SH" ] \
        || e2e_fail "$1 is not inside the ${SW}x$SH screen: frame $fx,$fy ${fw}x$fh"
}
centred() {
    local fx fy fw fh
    read -r fx fy fw fh < <(frame_of "$2")
    [ "$fx" = $(((SW - fw) / 2)) ] || e2e_fail "$1 frame at $fx, not centred for width $fw"
}

launcher=$(e2e_window_id "QARVEL uşaqlar")
board=$(e2e_window_id 'ABC lövhə')
[ -n "$board" ] || e2e_fail "board not mapped"
read -r lx ly lw lh < <(e2e_geometry "$launcher")
read -r bx by bw bh < <(e2e_geometry "$board")
e2e_log "launcher at $lx,$ly ${lw}x$lh, board at $bx,$by ${bw}x$bh (${E2E_WM:-openbox})"
inside_screen launcher "$launcher"
inside_screen board "$board"
centred launcher "$launcher"
centred board "$board"
[ "$ly" -lt 60 ] || e2e_fail "launcher not at the top (y $ly)"
[ "$by" -gt $((ly + lh)) ] || e2e_fail "board not below the launcher"
if [ "$SW" -ge 1920 ] && [ -z "${E2E_XFT_DPI:-}" ]; then
    [ "$lw" = 764 ] && [ "$lh" = 117 ] || e2e_fail "launcher client is ${lw}x$lh, not 764x117"
    [ "$bw" = 900 ] && [ "$bh" = 741 ] || e2e_fail "board client is ${bw}x$bh, not 900x741"
else
    # Drawn smaller as a whole: both keep the designed proportions.
    [ $((lw * 117 / 764 - lh)) -ge -1 ] && [ $((lw * 117 / 764 - lh)) -le 1 ] || e2e_fail "launcher ${lw}x$lh"
    [ $((bw * 741 / 900 - bh)) -ge -1 ] && [ $((bw * 741 / 900 - bh)) -le 1 ] || e2e_fail "board ${bw}x$bh"
    # The word strip at the bottom of the board is on screen: its dark blue box, white text.
    e2e_screenshot "$E2E_TMP/small.png"
    strip=0
    for px in 250 500 750 880; do
        for py in 660 675 690 705; do
            read -r r g b <<<"$(e2e_pixel "$E2E_TMP/small.png" $((bx + bw * px / 900)) $((by + bh * py / 741)))"
            [ "$b" -gt 100 ] && [ "$r" -lt 90 ] && strip=$((strip + 1))
        done
    done
    [ "$strip" -ge 4 ] || e2e_fail "no word strip at the board's bottom ($strip dark blue points)"
    # Drawn smaller, but no smaller than it must be: the board's frame reaches to within 12 px
    # of the bottom of the usable area (or fills its width).
    if [ "$bw" -lt 900 ]; then
        read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')
        read -r fx fy fw fh < <(frame_of "$board")
        e2e_log "usable area $ax,$ay ${aw}x$ah; board frame $fx,$fy ${fw}x$fh"
        [ $((ay + ah - fy - fh)) -lt 12 ] || [ $((aw - fw)) -lt 24 ] ||
            e2e_fail "the board is drawn smaller than the screen needs: its frame ends $((ay + ah - fy - fh)) px above the usable area's bottom"
    fi
    if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
        mkdir -p "$QARVEL_SCREENSHOT_DIR"; cp "$E2E_TMP/small.png" "$QARVEL_SCREENSHOT_DIR/small_screen.png"
    fi
fi

# The exact caption reaches the window manager, with nothing appended.
want='ABC lövhə                                        QARVEL (Qarvel) version 2.0                                           www.qarvel.example'
got=$(xprop -id "$board" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')
[ "$got" = "$want" ] || e2e_fail "board caption is [$got]"
got=$(xprop -id "$board" WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')
[ "$got" = "$want" ] || e2e_fail "board WM_NAME is [$got]"

# The launcher's frame offers closing and moving; nothing that minimises, maximises or resizes it.
actions=$(xprop -id "$launcher" _NET_WM_ALLOWED_ACTIONS)
for a in CLOSE MOVE; do
    [[ $actions == *_NET_WM_ACTION_$a* ]] || e2e_fail "the launcher cannot $a: $actions"
done
for a in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    [[ $actions == *_NET_WM_ACTION_$a* ]] && e2e_fail "the launcher's frame offers $a: $actions"
done
e2e_log "launcher frame: close and move (${E2E_WM:-openbox})"

# Hints while the board is the active window: rest on the switch-off button, pale yellow appears.
xdotool windowactivate --sync "$board"
e2e_move_to $((lx + (2 + 656 + 50) * lw / 764)) $((ly + 40 * lw / 764))
e2e_move_to $((lx + (2 + 656 + 52) * lw / 764)) $((ly + 42 * lw / 764))
hint_shown() {
    e2e_screenshot "$E2E_TMP/hint.png"
    yellow=$(convert "$E2E_TMP/hint.png" -fill black -fuzz 2% +opaque "rgb(255,255,156)" -fill white -opaque "rgb(255,255,156)" -format "%[fx:int(mean*w*h)]" info:)
    E2E_WHY="$yellow px"
    [ "$yellow" -gt 200 ]
}
e2e_wait_until "no pale yellow hint over the launcher while the board is active" 5 - hint_shown
e2e_log "hint shown ($yellow px)"
e2e_move_to 5 $((SH - 5))

# A minimised section comes back from its launcher button; a minimised launcher comes back by itself.
xdotool windowminimize --sync "$board"
e2e_wait_gone 'ABC lövhə' 5
e2e_launcher_click 8
e2e_wait_window board 'ABC lövhə' 5
# Only a launcher that really was minimised (Iconic: the window manager unmaps it) tests its return:
# a window manager may refuse to minimise a window that offers no minimise button (openbox, for the
# launcher that calls itself a tool bar there), and then the step is left out.
xev -id "$launcher" -event structure -event property >"$E2E_TMP/launcher-events.log" 2>&1 &
xev_pid=$!
E2E_PIDS+=("$xev_pid")
# xev watches once it reports a property set on the launcher: an unmap before that would be missed
# and the step left out as if the window manager had refused.
watching=""
for _ in $(seq 50); do
    xprop -id "$launcher" -f _QARVEL_E2E_WATCH 32c -set _QARVEL_E2E_WATCH 1
    grep -q PropertyNotify "$E2E_TMP/launcher-events.log" && watching=1 && break
    sleep 0.1
done
[ -n "$watching" ] || e2e_fail "xev did not start watching the launcher"
xdotool windowminimize "$launcher"
iconic=""
for _ in $(seq 30); do
    grep -q UnmapNotify "$E2E_TMP/launcher-events.log" && iconic=1 && break
    sleep 0.1
done
if [ -n "$iconic" ]; then
    back=""
    for _ in $(seq 50); do
        if sed -n '/UnmapNotify/,$p' "$E2E_TMP/launcher-events.log" | grep -q '^MapNotify' &&
            [ -n "$(e2e_window_id 'QARVEL uşaqlar')" ]; then
            back=1; break
        fi
        sleep 0.1
    done
    [ -n "$back" ] || e2e_fail "the minimised launcher did not come back"
    e2e_log "minimise and restore"
else
    e2e_log "the window manager (${E2E_WM:-openbox}) does not minimise the launcher: its return is not tested here"
fi
kill "$xev_pid" 2>/dev/null || true

# The numbers button: third from the left.
e2e_launcher_click 224
e2e_wait_window numbers "1 2 3 . . ." 10
e2e_wait_gone 'ABC lövhə' 10
numbers=$(e2e_window_id "1 2 3 . . .")
inside_screen numbers "$numbers"

# A held Escape hides the section; its repeat reaches the launcher and must not end the program.
xdotool windowactivate --sync "$numbers"
# Held until the section is gone and the repeat has gone to the launcher for a while; the
# program must live through it, and after the release.
alive_for() { # tenths of a second
    for _ in $(seq "$1"); do kill -0 "$QARVEL_PID" 2>/dev/null || e2e_fail "a held Escape ended the program"; sleep 0.1; done
}
xdotool keydown Escape
e2e_wait_gone "1 2 3 . . ." 5
e2e_wait_active "the launcher under the held Escape" 'QARVEL uşaqlar'
alive_for 10
xdotool keyup Escape
alive_for 5
e2e_log "held Escape hid the section only"

# The time section on a small screen: December, the last month, is inside the screen.
e2e_launcher_click 332
e2e_wait_window time "Vaxt" 10
inside_screen time "$(e2e_window_id Vaxt)"

# A fresh Escape in the launcher ends the program with code 0.
e2e_quit_by_escape
e2e_log "ok"
