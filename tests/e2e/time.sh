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
e2e_wait_window launcher "QARVEL uşaqlar" 10
launcher=$(e2e_window_id "QARVEL uşaqlar")
read -r lx ly _ _ < <(e2e_geometry "$launcher")

# The time button: fourth from the left, Left 332 + 50 in the launcher panel at 2,3.
e2e_launcher_click 332
e2e_wait_window time "Vaxt " 10
win=$(e2e_window_id "Vaxt ")
read -r wx wy ww wh < <(e2e_geometry "$win")
e2e_log "time window at $wx,$wy ${ww}x$wh"
[ "$ww" = 900 ] && [ "$wh" = 741 ] || e2e_fail "client is ${ww}x$wh, not 900x741"
# The panel fills the client exactly, so panel and client coordinates are the same.
at() { echo $((wx + $1)) $((wy + $2)); }

shot="$E2E_TMP/shot.png"
# Root mean square difference (0..1) between a part of the screen and a picture of the same size.
differs_from() {
    local x=$1 y=$2 w=$3 h=$4 picture=$5
    convert "$shot" -crop "${w}x${h}+$((wx + x))+$((wy + y))" +repage "$E2E_TMP/part.png"
    # compare exits 1 when the pictures differ at all; the figure is what counts
    { compare -metric RMSE "$E2E_TMP/part.png" "$picture" null: 2>&1 || true; } | sed -e 's/.*(\(.*\)).*/\1/'
}
crop_to() { convert "$shot" -crop "$3x$4+$((wx + $1))+$((wy + $2))" +repage "$5"; }
images="$QARVEL_PROGRAM_DIR/IMAGE"
sleep 0.5
e2e_screenshot "$shot"
d=$(differs_from 430 12 447 317 "$images/AY.jpg")
awk -v d="$d" 'BEGIN{exit !(d < 0.05)}' || e2e_fail "the year picture is not in the pane (difference $d)"
e2e_log "year picture shown (difference $d)"

# March: PanelAy at 21,100, SBM3 at 10,131, 122 x 48.
e2e_record_start
read -r mx my < <(at $((21 + 10 + 61)) $((100 + 131 + 24)))
e2e_click_at "$mx" "$my"
e2e_record_stop 1.5
e2e_assert_heard_as "March" "$(e2e_bank_sound 60)"
e2e_screenshot "$shot"
d=$(differs_from 430 12 447 317 "$images/Mart.jpg")
awk -v d="$d" 'BEGIN{exit !(d < 0.05)}' || e2e_fail "the March picture is not in the pane (difference $d)"
e2e_log "March picture shown (difference $d)"

# The time line (Panel1 at 179,579, LabelZeit at 118,2, 108 x 40) changes from second to second.
crop_to 297 581 108 40 "$E2E_TMP/time1.png"
sleep 1.2
e2e_screenshot "$shot"
crop_to 297 581 108 40 "$E2E_TMP/time2.png"
t=$(compare -metric AE "$E2E_TMP/time1.png" "$E2E_TMP/time2.png" null: 2>&1 || true)
[ "${t%% *}" -gt 20 ] 2>/dev/null || e2e_fail "the time line did not change (pixels changed: $t)"
e2e_log "time line ticks ($t pixels changed)"

# A weekday for the picture of the window: SBH_2 at 10,82 on PanelHefte at 179,100.
read -r dx dy < <(at $((179 + 10 + 104)) $((100 + 82 + 24)))
e2e_click_at "$dx" "$dy"

# The clock button (Panel1 at 179,579, the button at 72,48, 84 x 84) opens the clock faces.
read -r cx cy < <(at $((179 + 72 + 42)) $((579 + 48 + 42)))
e2e_click_at "$cx" "$cy"
sleep 0.4
e2e_screenshot "$shot"
d=$(differs_from 429 335 447 307 "$images/SAATLAR.jpg")
awk -v d="$d" 'BEGIN{exit !(d < 0.08)}' || e2e_fail "the clock panel is not shown (difference $d)"
e2e_log "clock panel shown (difference $d)"

# The pointer on the 13:20 square (160,158 in the panel at 429,335) marks it with a thick yellow outline.
read -r sx sy < <(at $((429 + 160 + 62)) $((335 + 158 + 62)))
e2e_move_to "$sx" "$sy"
sleep 0.3
e2e_screenshot "$shot"
edge=$(e2e_pixel "$shot" $((wx + 429 + 160 + 2)) $((wy + 335 + 158 + 62)))
[ "$edge" = "255 255 0" ] || e2e_fail "the 13:20 square is not marked (edge pixel $edge)"
e2e_log "13:20 square marked"

if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$QARVEL_SCREENSHOT_DIR"
    import -window "$win" "$QARVEL_SCREENSHOT_DIR/time.png"
fi

# Closing the clock panel again brings back the calendar.
e2e_move_to $((wx + 120)) $((wy + 540))
e2e_click_at "$cx" "$cy"
sleep 0.4
e2e_screenshot "$shot"
d=$(differs_from 429 335 447 307 "$images/SAATLAR.jpg")
awk -v d="$d" 'BEGIN{exit !(d > 0.1)}' || e2e_fail "the clock panel did not close (difference $d)"

# A click into the calendar (550,414, 198 x 160) gives it the focus; Escape still hides the window.
e2e_click_at $((wx + 550 + 99)) $((wy + 414 + 100))
xdotool key Escape
e2e_wait_gone "Vaxt " 5
e2e_log "Escape from the calendar hides the window"
e2e_log "time: all good"
