#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# At a device pixel ratio of 2 (QT_SCALE_FACTOR=2 on a 3840 x 2160 screen) the carried pictures
# are drawn from their double-size files: tile A's picture, the A B C launcher face, the A a
# handwriting face and the info window's keyboard switch, badge, children and flamingo on screen
# match their @2x renderings, and match them far better than the designed-size pictures blown up.
E2E_SCREEN=3840x2160x24
source "$(dirname "$0")/lib.sh"
e2e_start
export QT_SCALE_FACTOR=2
e2e_run_program
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
e2e_move_to 5 2150
e2e_settled_shot "$E2E_TMP/screen.png"

# region_rmse shot w h x y reference: how far a region of the screen is from a picture (0 = the same).
region_rmse() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage "$E2E_TMP/region.png"
    rmse "$E2E_TMP/region.png" "$6"
}
# The picture as the screen would show it: on the white of the tile, or the launcher's green.
flat() { convert "$1" ${3:+-filter $3 -resize 200%} -background "$2" -flatten "$E2E_TMP/$4"; echo "$E2E_TMP/$4"; }
check() { # what sharp blown-up
    e2e_log "$1: $2 from the @2x picture, $3 from the designed one blown up"
    awk -v s="$2" -v b="$3" 'BEGIN { exit !(s < 0.03 && s * 3 < b) }' || e2e_fail "$1 is not drawn sharp ($2 against $3)"
}

board=$(e2e_window_id 'ABC lövhə')
read -r wx wy ww wh < <(e2e_geometry "$board")
# The 899 x 741 board centred in the client area as at ratio 1, every length doubled; tile A's
# picture at 2, 63 in it.
px=$((wx + 2 * (ww / 4 - 449))) py=$((wy + 2 * (wh / 4 - 370)))
x=$((px + 4)) y=$((py + 126))
# sharp_at what shot w h x y background @2x-picture designed-picture
sharp_at() {
    check "$1" "$(region_rmse "$2" "$3" "$4" "$5" "$6" "$(flat "$8" "$7" "" sharp.png)")" \
        "$(region_rmse "$2" "$3" "$4" "$5" "$6" "$(flat "$9" "$7" Triangle blown.png)")"
}
sharp_at "tile A" "$E2E_TMP/screen.png" 222 190 $x $y white "$assets/board/ImageA@2x.png" "$assets/board/ImageA.gif"

launcher=$(e2e_window_id 'QARVEL uşaqlar')
read -r lx ly lw lh < <(e2e_geometry "$launcher")
# The A B C face: 96 x 96 in the middle of its 100 x 100 button at 8, 6 in the panel at 2, 3.
x=$((lx + 24)) y=$((ly + 22))
sharp_at "launcher face A B C" "$E2E_TMP/screen.png" 192 192 $x $y 'rgb(0,128,0)' \
    "$assets/launcher/face0@2x.png" "$assets/launcher/face0.png"

# Handwriting: the A a button face, 96 x 96 at 6, 102 in the vowels' panel at 0, 335, on the
# panel's blue.
e2e_launcher_click 116
e2e_wait_window handwriting "Əlyazma" 10
e2e_wait_settled "Əlyazma"
e2e_move_to 5 2150
e2e_settled_shot "$E2E_TMP/handwriting.png"
read -r hx hy hw hh < <(e2e_geometry "$(e2e_window_id "Əlyazma")")
x=$((hx + 2 * 6)) y=$((hy + 2 * (335 + 102)))
sharp_at "handwriting face A a" "$E2E_TMP/handwriting.png" 192 192 $x $y 'rgb(50,80,140)' \
    "$assets/handwriting/list1_0@2x.png" "$assets/handwriting/list1_0.png"

# Info: in the panel at the client area's centre, on the panel's blue 50, 80, 140.
e2e_launcher_click 548
e2e_wait_window info "İnfo" 10
e2e_wait_settled "İnfo"
e2e_move_to 5 2150
read -r ix iy iw ih < <(e2e_geometry "$(e2e_window_id "İnfo")")
# Figures pile up on the background around the panel; the panel itself settles.
e2e_settled_shot "$E2E_TMP/info.png" "1800x1480+$((ix + iw / 2 - 900))+$((iy + ih / 2 - 740))"
e2e_screenshot "$E2E_TMP/info.png"
read -r ix iy iw ih < <(e2e_geometry "$(e2e_window_id "İnfo")")
ipx=$((ix + 2 * (iw / 4 - 450))) ipy=$((iy + 2 * (ih / 4 - 370)))
info_check() { # what left top width height picture [stretched to, at double size]
    local size=${7:-}
    sharp=$(region_rmse "$E2E_TMP/info.png" $(($4 * 2)) $(($5 * 2)) $((ipx + 2 * $2)) $((ipy + 2 * $3)) \
        "$(convert "$assets/info/$6@2x.png" ${size:+-resize $size!} -background 'rgb(50,80,140)' -flatten "$E2E_TMP/i2.png"; echo "$E2E_TMP/i2.png")")
    blown=$(region_rmse "$E2E_TMP/info.png" $(($4 * 2)) $(($5 * 2)) $((ipx + 2 * $2)) $((ipy + 2 * $3)) \
        "$(convert "$assets/info/$(cd "$assets/info" && ls "$6".*)" -filter Triangle -resize "${size:-200%}"${size:+!} \
            -background 'rgb(50,80,140)' -flatten "$E2E_TMP/i1.png"; echo "$E2E_TMP/i1.png")")
    check "$1" "$sharp" "$blown"
}
info_check "keyboard switch" 47 582 96 96 list1
info_check "freeware badge" 100 200 226 88 Image3
info_check "children" 40 356 346 153 Image1
info_check "flamingo" 408 301 161 220 Image_Flaminqo 322x440
e2e_quit_by_escape
e2e_log "ok"
