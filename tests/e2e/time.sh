#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The time section in the real program: opened from the launcher, the March button is heard and
# shows its picture, the clock line ticks, the clock button opens the panel of clock faces and a
# face is marked under the pointer. With QARVEL_SCREENSHOT_DIR set, leaves a screenshot there (time.png).
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run_program

# The time button: fourth from the left, Left 332 + 50 in the launcher panel at 2,3.
win=$(e2e_open_section 332 "Vaxt ")
read -r wx wy ww wh < <(e2e_geometry "$win")
e2e_log "time window at $wx,$wy ${ww}x$wh"
[ "$ww" = 900 ] && [ "$wh" = 741 ] || e2e_fail "client is ${ww}x$wh, not 900x741"
# The panel fills the client exactly, so panel and client coordinates are the same.
at() { echo $((wx + $1)) $((wy + $2)); }

shot="$E2E_TMP/shot.png"
# Root mean square difference (0..1) between a part of the screen and a picture of the same size.
differs_from() {
    convert "$shot" -crop "${3}x${4}+$((wx + $1))+$((wy + $2))" +repage "$E2E_TMP/part.png"
    rmse "$E2E_TMP/part.png" "$5"
}
crop_to() { convert "$shot" -crop "$3x$4+$((wx + $1))+$((wy + $2))" +repage "$5"; }
images="$QARVEL_PROGRAM_DIR/IMAGE"
# Waits until the part x y w h of the screen is nearer to the picture than LIMIT (or, with
# "far", further from it).
wait_picture() { # what x y w h picture limit [far]
    local what=$1 x=$2 y=$3 w=$4 h=$5 picture=$6 limit=$7 far=${8:-}
    near() {
        e2e_screenshot "$shot"; d=$(differs_from "$x" "$y" "$w" "$h" "$picture"); E2E_WHY="difference $d"
        if [ -n "$far" ]; then awk -v d="$d" -v l="$limit" 'BEGIN{exit !(d > l)}'; else awk -v d="$d" -v l="$limit" 'BEGIN{exit !(d < l)}'; fi
    }
    e2e_wait_until "$what" 5 - near
}
wait_picture "the year picture is not in the pane" 430 12 447 317 "$images/AY.jpg" 0.05
e2e_log "year picture shown (difference $d)"

# March: PanelAy at 21,100, SBM3 at 10,131, 122 x 48.
e2e_record_start
read -r mx my < <(at $((21 + 10 + 61)) $((100 + 131 + 24)))
e2e_click_at "$mx" "$my"
e2e_record_stop 1.5
e2e_assert_heard_as "March" "$(e2e_bank_sound 60)"
wait_picture "the March picture is not in the pane" 430 12 447 317 "$images/Mart.jpg" 0.05
e2e_log "March picture shown (difference $d)"

# The time line (Panel1 at 179,579, LabelZeit at 118,2, 108 x 40) changes from second to second.
crop_to 297 581 108 40 "$E2E_TMP/time1.png"
ticked() { e2e_screenshot "$shot"; crop_to 297 581 108 40 "$E2E_TMP/time2.png"; t=$(differs "$E2E_TMP/time1.png" "$E2E_TMP/time2.png"); E2E_WHY="pixels changed: $t"; [ "$t" -gt 20 ]; }
e2e_wait_until "the time line did not change" 3 - ticked
e2e_log "time line ticks ($t pixels changed)"

# A weekday for the picture of the window: SBH_2 at 10,82 on PanelHefte at 179,100.
read -r dx dy < <(at $((179 + 10 + 104)) $((100 + 82 + 24)))
e2e_click_at "$dx" "$dy"

# The clock button (Panel1 at 179,579, the button at 72,48, 84 x 84) opens the clock faces.
read -r cx cy < <(at $((179 + 72 + 42)) $((579 + 48 + 42)))
e2e_click_at "$cx" "$cy"
wait_picture "the clock panel is not shown" 429 335 447 307 "$images/SAATLAR.jpg" 0.08
e2e_log "clock panel shown (difference $d)"

# The pointer on the 13:20 square (160,158 in the panel at 429,335) marks it with a thick yellow outline.
read -r sx sy < <(at $((429 + 160 + 62)) $((335 + 158 + 62)))
e2e_move_to "$sx" "$sy"
marked() { e2e_screenshot "$shot"; edge=$(e2e_pixel "$shot" $((wx + 429 + 160 + 2)) $((wy + 335 + 158 + 62))); E2E_WHY="edge pixel $edge"; [ "$edge" = "255 255 0" ]; }
e2e_wait_until "the 13:20 square is not marked" 5 - marked
e2e_log "13:20 square marked"

if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$QARVEL_SCREENSHOT_DIR"
    import -window "$win" "$QARVEL_SCREENSHOT_DIR/time.png"
fi

# Closing the clock panel again brings back the calendar.
e2e_move_to $((wx + 120)) $((wy + 540))
e2e_click_at "$cx" "$cy"
wait_picture "the clock panel did not close" 429 335 447 307 "$images/SAATLAR.jpg" 0.1 far

# A click into the calendar (550,414, 198 x 160) gives it the focus; Escape still hides the window.
e2e_click_at $((wx + 550 + 99)) $((wy + 414 + 100))
xdotool key Escape
e2e_wait_gone "Vaxt " 5
e2e_log "Escape from the calendar hides the window"
e2e_log "time: all good"
