#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen changes under the running program: a panel takes the top 400 pixels of the 1920x1080
# screen (the test X server cannot change its resolution; a change of the available area takes
# the same path). The windows are fitted to what is left, and get their designed sizes back when
# the panel goes.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run_program

sizes() { for t in "QARVEL uşaqlar" "$1"; do e2e_geometry "$(e2e_window_id "$t")"; done; }
placed() { # section designed|inside
    local lx ly lw lh bx by bw bh
    { read -r lx ly lw lh; read -r bx by bw bh; } < <(sizes "$1")
    E2E_WHY="launcher $lx,$ly ${lw}x$lh, section $bx,$by ${bw}x$bh"
    if [ "$2" = designed ]; then
        [ "$lw $lh $bw $bh" = "764 117 900 741" ]
    else
        [ "$ly" -ge 400 ] && [ "$by" -gt $((ly + lh)) ] && [ $((by + bh)) -le 1080 ] && [ "$bw" -lt 900 ]
    fi
}
# Waits for the windows to take their designed sizes, or to fit below the panel.
expect_designed() { e2e_wait_until "$2: the windows do not have their designed sizes" 5 - placed "$1" designed; }
expect_inside_area() {
    e2e_wait_until "$2: the windows are not fitted below the panel" 5 - placed "$1" inside
    e2e_log "$2: $E2E_WHY"
}
expect_designed 'ABC lövhə' "at start"

# A dock-like window that reserves the top of the screen.
xmessage -name qarvelpanel -geometry 200x30+0+0 "panel" >/dev/null 2>&1 &
E2E_PIDS+=($!); panel_pid=$!
for _ in $(seq 50); do panel=$(xdotool search --classname qarvelpanel 2>/dev/null | head -n1 || true); [ -n "$panel" ] && break; sleep 0.1; done
[ -n "$panel" ] || e2e_fail "no panel window"
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 400, 0"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0, 0, 400, 0, 0, 0, 0, 0, 0, 1919, 0, 0"
expect_inside_area 'ABC lövhə' "with the panel"
# A section opened after the change is placed by the same rule.
e2e_launcher_click 224
e2e_wait_window numbers "1 2 3 . . ." 10
expect_inside_area "1 2 3 . . ." "numbers with the panel"

kill "$panel_pid"
expect_designed "1 2 3 . . ." "after the panel went"
e2e_quit_by_escape
e2e_log "ok"
