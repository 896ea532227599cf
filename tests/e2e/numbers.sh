#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The numbers section under X: a click on 7 is heard, a click on 23 uncovers exactly the birds of
# the first two columns and three of the third, 1000 tiles the whole window with the counter,
# and a click on the window brings the panel back.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run_program
win=$(e2e_open_section 224 "1 2 3 . . .")
read -r wx wy ww wh < <(e2e_geometry "$win")
[ "$ww" = 900 ] && [ "$wh" = 741 ] || e2e_fail "numbers client is ${ww}x$wh"

# A number button's centre: the button panel sits at 4,4 and the buttons are 52 x 30.
button() { echo $((wx + 4 + $1 + 26)) $((wy + 4 + $2 + 15)); }
# Normalised RMSE between the same rectangle (WxH+X+Y) of two screenshots, or of one screenshot
# at two places; compare exits non-zero whenever they differ at all.
parts_rmse() {
    convert "$1" -crop "$2" +repage "$E2E_TMP/a.png"
    convert "$3" -crop "$4" +repage "$E2E_TMP/b.png"
    rmse "$E2E_TMP/a.png" "$E2E_TMP/b.png"
}
# How far one bird cell (column k, j-th from the bottom) differs between two screenshots.
cover_lefts=(129 205 282 358 434 510 586 662 738 813)
cell_diff() {
    local x=$((wx + ${cover_lefts[$3]} + 5)) y=$((wy + 16 + 600 - 60 * $4 + 5))
    parts_rmse "$1" "60x50+$x+$y" "$2" "60x50+$x+$y"
}

e2e_settled_shot "$E2E_TMP/covered.png"
e2e_record_start
read -r bx by < <(button 2 219)   # SB7
e2e_click_at "$bx" "$by"
e2e_record_stop 1.5
e2e_assert_heard_as "seven" "$(e2e_bank_sound 40)"

read -r bx by < <(button 55 95)   # SB23
e2e_click_at "$bx" "$by"
# Uncovered once the third column's third bird is; then the picture is let settle.
e2e_wait_until "23 uncovers no third bird in the third column" 5 - eval \
    'e2e_screenshot "$E2E_TMP/23.png"; awk -v d="$(cell_diff "$E2E_TMP/covered.png" "$E2E_TMP/23.png" 2 3)" "BEGIN{exit !(d > 0.05)}"'
e2e_settled_shot "$E2E_TMP/23.png"
wrong=""
shown=0
for k in $(seq 0 9); do
    for j in $(seq 1 10); do
        d=$(cell_diff "$E2E_TMP/covered.png" "$E2E_TMP/23.png" "$k" "$j")
        uncovered=$(awk -v d="$d" 'BEGIN{print (d > 0.05) ? 1 : 0}')
        want=0
        if [ "$k" -lt 2 ] || { [ "$k" = 2 ] && [ "$j" -le 3 ]; }; then want=1; fi
        [ "$uncovered" = "$want" ] || wrong="$wrong ($k,$j)"
        shown=$((shown + uncovered))
    done
done
[ -z "$wrong" ] || e2e_fail "after 23 these cells are wrong:$wrong"
e2e_log "23 shows $shown birds"

read -r bx by < <(button 55 560)  # SB1000
e2e_click_at "$bx" "$by"
tiled() {
    local at tx ty d
    e2e_screenshot "$E2E_TMP/1000.png"
    for at in "70 0" "140 120" "420 600" "770 660"; do
        read -r tx ty <<<"$at"
        d=$(parts_rmse "$E2E_TMP/1000.png" "70x60+$wx+$wy" "$E2E_TMP/1000.png" "70x60+$((wx + tx))+$((wy + ty))")
        E2E_WHY="at $tx,$ty rmse $d"
        awk -v d="$d" 'BEGIN{exit !(d < 0.02)}' || return 1
    done
}
e2e_wait_until "the window is not tiled" 5 - tiled
e2e_log "1000 tiles the window"

e2e_click_at $((wx + 450)) $((wy + 370))
# The click also centres the window again on the screen: it may have moved a little.
e2e_wait_settled "1 2 3 . . ."
panel_back() {
    e2e_screenshot "$E2E_TMP/back.png"
    read -r nx ny _ _ < <(e2e_geometry "$win")
    # The first column of number buttons (none of them is down now; 1000 in the second column is).
    d=$(parts_rmse "$E2E_TMP/covered.png" "52x620+$((wx + 6))+$((wy + 6))" "$E2E_TMP/back.png" "52x620+$((nx + 6))+$((ny + 6))")
    E2E_WHY="rmse $d"
    awk -v d="$d" 'BEGIN{exit !(d < 0.05)}'
}
e2e_wait_until "the button panel did not come back" 5 - panel_back
e2e_log "a click on the window brings the panel back (window moved by $((nx - wx)),$((ny - wy)))"
