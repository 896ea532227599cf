#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Letters from the keyboard as the layout in force types them, on the real X server: a key marks
# its tile, shows its pane and words and speaks the letter, exactly as the pointer on the tile
# does; the same key on another layout types another character, and keys that type no letter of
# the alphabet do nothing. Space plays the last sound again; a digit in the numbers section
# speaks its number.
source "$(dirname "$0")/lib.sh"
press() { /usr/bin/python3 "$(dirname "$0")/press_keycode.py" "$@"; }
e2e_start
e2e_run_program

board=$(e2e_window_id 'ABC lövhə')
e2e_panel_corner "$board" 899 741
# The board itself: 899 x 741, the tiles and the word strip.
crop="899x741+$px+$py"
# A spot on the board off every tile: the word strip.
rest_x=$((px + 450)) rest_y=$((py + 720))
xdotool windowactivate --sync "$board"
e2e_move_to "$rest_x" "$rest_y"

shot_board() { e2e_screenshot "$E2E_TMP/s.png"; convert "$E2E_TMP/s.png" -crop "$crop" +repage "$1"; }
# A shot once the board has settled (a loaded machine draws late).
settled_board() { e2e_settled_shot "$1" "$crop"; }
# How far the board is from a picture, waiting up to 6 s for it to get there (a sanitizer build
# on two busy cores answers late).
board_differs_from() {
    local n
    for _ in $(seq 40); do
        shot_board "$E2E_TMP/now.png"
        n=$(differs "$E2E_TMP/now.png" "$1")
        [ "$n" = 0 ] && break
        sleep 0.15
    done
    cp "$E2E_TMP/now.png" "$2"
    echo "$n"
}

# What the pointer on tile <index>'s letter shows, kept per index.
hover_shot() {
    local i=$1 r=$(($1 / 8)) c=$(($1 % 8))
    [ -f "$E2E_TMP/hover_$i.png" ] && return
    e2e_move_to $((px + 2 + 112 * c + 50)) $((py + 2 + 157 * r + 25))
    e2e_move_to $((px + 2 + 112 * c + 56)) $((py + 2 + 157 * r + 30))
    settled_board "$E2E_TMP/hover_$i.png"
    e2e_move_to "$rest_x" "$rest_y"
    settled_board "$E2E_TMP/left_$i.png"
}

# layout | key (X key code on the evdev map, shift+ for the capital) | tile index, or - for none
cases="az 48 6 Ə/ə: the key right of L on the Azerbaijani layout
az shift+48 6 Ə, capital
az 31 13 i, dotted: its own tile İ/i
az shift+31 13 İ
az 47 12 ı, dotless: the I/ı tile, not İ/i
az shift+47 12 I
az 35 9 ğ
az 59 3 ç
az 34 21 ö
us 48 - the same key types an apostrophe on a layout without ə
us 38 0 a
us 53 11 x
de 47 21 ö, on the key where the Azerbaijani layout has ı
de 48 - ä is no letter of this alphabet
de 20 - ß neither
az 10 - a digit on the board"
moved=0
while read -r layout key want what; do
    setxkbmap "$layout" || e2e_fail "setxkbmap $layout"
    [ "$want" = - ] || hover_shot "$want"
    xdotool windowactivate --sync "$board"
    settled_board "$E2E_TMP/before.png"
    press "$key"
    if [ "$want" = - ]; then
        settled_board "$E2E_TMP/typed.png"
        n=$(differs "$E2E_TMP/typed.png" "$E2E_TMP/before.png")
        [ "$n" = 0 ] || e2e_fail "$layout $key ($what): the board changed ($n pixels) for a key that types no letter"
    else
        n=$(board_differs_from "$E2E_TMP/hover_$want.png" "$E2E_TMP/typed.png")
        [ "$n" = 0 ] || { cp "$E2E_TMP/typed.png" /tmp/qarvel-keys-typed.png; e2e_fail "$layout $key ($what): the board differs from the pointer on tile $want in $n pixels"; }
        # The pointer takes over again: moving it away leaves the board at rest. It must end
        # somewhere new: a busy machine folds the moves into one, and a move to where the
        # pointer already was is no move at all.
        moved=$((moved % 2 + 1))
        e2e_move_to $((rest_x + moved)) "$rest_y"
        n=$(board_differs_from "$E2E_TMP/left_$want.png" "$E2E_TMP/after.png")
        [ "$n" = 0 ] || e2e_fail "$layout $key ($what): after the pointer moves, the board differs from the pointer leaving the tile ($n pixels)"
    fi
    e2e_log "$layout $key -> ${want}: $what"
done <<<"$cases"

# Typing speaks the letter, and Space speaks it again without any aim.
setxkbmap az
xdotool windowactivate --sync "$board"
e2e_record_start
press 48
e2e_record_stop 1.5
e2e_assert_heard "typed ə"
e2e_move_to $((rest_x + 1)) "$rest_y"
e2e_record_start
press 65
e2e_record_stop 1.5
e2e_assert_heard "Space after the letter"

# Numbers: the digit 7 speaks as its button does.
e2e_launcher_click 224
e2e_wait_window numbers "1 2 3 . . ." 10
numbers=$(e2e_window_id "1 2 3 . . .")
xdotool windowactivate --sync "$numbers"
e2e_record_start
press 16
e2e_record_stop 2
e2e_assert_heard "digit 7 in the numbers section"
e2e_quit_by_escape
e2e_log "ok"
