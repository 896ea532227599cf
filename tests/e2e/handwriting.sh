#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under X and PulseAudio: the launcher opens handwriting, pressing a letter
# shows the loudspeaker, the click is heard and puts the letter's picture in place of A's, and
# the print button switches to the print sheets.
# Set QARVEL_SCREENSHOT_DIR to keep a screenshot of the window (handwriting.png).
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run_program

image_dir="$QARVEL_PROGRAM_DIR/IMAGE"

# The handwriting button: second from the left, Left 116 + 50 in the panel at 2,3.
win=$(e2e_open_section 116 "Əlyazma")
e2e_wait_gone 'ABC lövhə' 10
e2e_panel_corner "$win" 900 741 # the panel is centred in the client area
e2e_log "handwriting at $wx,$wy ${ww}x$wh"
# The picture area (900 x 335 at the panel's corner) against a picture file.
picture_error() {
    convert "$1" -crop "900x335+$px+$py" +repage "$E2E_TMP/area.png"
    rmse "$E2E_TMP/area.png" "$2"
}
# Waits until the picture area shows the picture file.
assert_picture() {
    local what=$1 shot=$2 file=$3 err
    showing() { e2e_screenshot "$shot"; err=$(picture_error "$shot" "$file"); E2E_WHY="error $err"; awk -v e="$err" 'BEGIN{exit !(e < 0.08)}'; }
    e2e_wait_until "$what: the picture area is not $(basename "$file")" 5 - showing
    e2e_log "$what: shows $(basename "$file") (error $err)"
}

assert_picture "at start" "$E2E_TMP/start.png" "$image_dir/A.JPG"

# The B button of the consonant group at 6, 540 (96 x 96).
bx=$((px + 6 + 48))
by=$((py + 540 + 48))
e2e_move_to "$bx" "$by"
e2e_record_start
xdotool mousedown 1
# While held the loudspeaker (64 x 43 at 433, 199) covers that part of the picture.
convert "$image_dir/A.JPG" -crop "64x43+433+199" +repage "$E2E_TMP/a-part.png"
speaker_shown() {
    e2e_screenshot "$E2E_TMP/held.png"
    convert "$E2E_TMP/held.png" -crop "64x43+$((px + 433))+$((py + 199))" +repage "$E2E_TMP/speaker.png"
    err=$(rmse "$E2E_TMP/speaker.png" "$E2E_TMP/a-part.png")
    E2E_WHY="error $err"
    awk -v e="$err" 'BEGIN{exit !(e > 0.05)}'
}
e2e_wait_until "no loudspeaker while the button is held" 5 - speaker_shown
e2e_log "loudspeaker shown while held (error $err)"
xdotool mouseup 1
e2e_record_stop 2
e2e_assert_heard "letter B"

assert_picture "after the click" "$E2E_TMP/after.png" "$image_dir/B.JPG"
convert "$E2E_TMP/after.png" -crop "64x43+$((px + 433))+$((py + 199))" +repage "$E2E_TMP/speaker.png"
convert "$image_dir/B.JPG" -crop "64x43+433+199" +repage "$E2E_TMP/b-part.png"
err=$(rmse "$E2E_TMP/speaker.png" "$E2E_TMP/b-part.png")
awk -v e="$err" 'BEGIN{exit !(e < 0.08)}' || e2e_fail "the loudspeaker stayed after the release (error $err)"

if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$QARVEL_SCREENSHOT_DIR"
    convert "$E2E_TMP/after.png" -crop "${ww}x${wh}+$wx+$wy" +repage "$QARVEL_SCREENSHOT_DIR/handwriting.png"
    e2e_log "screenshot in $QARVEL_SCREENSHOT_DIR/handwriting.png"
fi

# The print button hides handwriting and shows the sheets.
e2e_open_print_sheets >/dev/null
e2e_log "print sheets shown, handwriting hidden"
e2e_log "ok"
