#!/usr/bin/env bash
# The real program under X: two windows at start, the launcher switches sections, Escape ends it.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run_program
e2e_wait_window launcher "QARVEL uşaqlar" 10

launcher=$(e2e_window_id "QARVEL uşaqlar")
read -r lx ly lw lh < <(e2e_geometry "$launcher")
e2e_log "launcher at $lx,$ly ${lw}x$lh"
[ "$lw" = 764 ] && [ "$lh" = 117 ] || e2e_fail "launcher client is ${lw}x$lh, not 764x117"
# Centred on the 1920-pixel screen (the frame adds a few pixels on each side) and at the top.
centre=$((lx + lw / 2))
[ "$centre" -ge 950 ] && [ "$centre" -le 970 ] || e2e_fail "launcher not centred (centre $centre)"
[ "$ly" -lt 60 ] || e2e_fail "launcher not at the top (y $ly)"
[ -n "$(e2e_window_id 'ABC lövhə')" ] || e2e_fail "board not mapped"

# The exact caption reaches the window manager, with nothing appended.
board=$(e2e_window_id 'ABC lövhə')
want='ABC lövhə                                        QARVEL (Qarvel) version 2.0                                           www.qarvel.example'
got=$(xprop -id "$board" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')
[ "$got" = "$want" ] || e2e_fail "board caption is [$got]"
got=$(xprop -id "$board" WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//')
[ "$got" = "$want" ] || e2e_fail "board WM_NAME is [$got]"

# The numbers button: third from the left, Left 224 + 50 in the panel at 2,3.
e2e_launcher_click 224
e2e_wait_window numbers "1 2 3 . . ." 10
e2e_wait_gone 'ABC lövhə' 10
e2e_log "numbers shown, board hidden"

# Escape in the launcher ends the program with code 0.
e2e_quit_by_escape
e2e_log "ok"
