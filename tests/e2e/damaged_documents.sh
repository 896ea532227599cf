#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program against the four damaged documents of the generator (tests/support): each as
# a letter sheet in the print sheets and as the rhyme, the window still answers while the
# document process is stuck, the pane shows its not-found page, and the next sheet opens. Then
# the rhyme, stuck drawing a page, while the program is ended: it ends at once, with code 0,
# and takes the document process with it.
source "$(dirname "$0")/lib.sh"

MAKE_PDF="$QARVEL_PROGRAM_DIR/../tests/support/make_damaged_pdf"
[ -x "$MAKE_PDF" ] || e2e_fail "no generator at $MAKE_PDF"

e2e_start

# Sheets are read from \Qarvel20\PDF at the root of the drive: as in print_sheets.sh, the program
# runs from a tmpfs of its own in a private mount namespace.
DRIVE="$E2E_TMP/drive"
mkdir -p "$DRIVE" "$E2E_TMP/pdf"
if [ "$(id -u)" = 0 ]; then UNSHARE=(unshare -m --propagation private); else UNSHARE=(unshare --map-root-user -m); fi
if ! "${UNSHARE[@]}" sh -c "mount -t tmpfs probe '$DRIVE'" 2>/dev/null; then
    e2e_log "SKIP: this test needs a private mount namespace with tmpfs (root, or a privileged container)"
    exit 77
fi
# Letter sheets C, Ç, D and E are the damaged ones; the rhyme is the heavy page.
kinds=(self-listing deep many-pages heavy-page)
letters=(C CC D E)
for k in 0 1 2 3; do "$MAKE_PDF" "${kinds[$k]}" "$E2E_TMP/pdf/${letters[$k]}.pdf"; done
"$MAKE_PDF" heavy-page "$E2E_TMP/pdf/Tulku.pdf"
cat >"$E2E_TMP/from_drive.sh" <<EOS
#!/bin/bash
set -e
mount -t tmpfs -o size=256m qarvel-drive "$DRIVE"
mkdir -p "$DRIVE/Qarvel20"
cp -r "$QARVEL_PROGRAM_DIR"/. "$DRIVE/Qarvel20/"
cp "$E2E_TMP"/pdf/*.pdf "$DRIVE/Qarvel20/PDF/"
cd "$DRIVE/Qarvel20"
exec ./qarvel
EOS
cat >"$E2E_TMP/run_from_drive.sh" <<EOS
#!/bin/bash
exec ${UNSHARE[*]} "$E2E_TMP/from_drive.sh"
EOS
chmod +x "$E2E_TMP/from_drive.sh" "$E2E_TMP/run_from_drive.sh"
QARVEL_RUN_DIR="$E2E_TMP" QARVEL_BIN_OVERRIDE="$E2E_TMP/run_from_drive.sh" e2e_run_program
e2e_wait_window launcher "QARVEL uşaqlar" 10

coloured() { convert "$1" -crop "$2" +repage -colorspace HSL -channel G -separate -threshold 35% -format '%[fx:mean]' info:; }
ink_width() {
    local box
    box=$(convert "$1" -crop "$2" +repage -fuzz 20% -format '%@' info: 2>/dev/null || true)
    case "$box" in 0x0*|'') echo 0 ;; *) echo "${box%%x*}" ;; esac
}
ms() { date +%s%3N; }

launcher=$(e2e_window_id "QARVEL uşaqlar")
e2e_launcher_click 116
e2e_wait_window handwriting "Əlyazma" 10
hand=$(e2e_window_id "Əlyazma")
read -r hx hy _ _ < <(e2e_geometry "$hand")
e2e_click_at $((hx + 503 + 46)) $((hy + 335 + 19 + 34))
e2e_wait_window "print sheets" "Çap" 10
cap=$(e2e_window_id "Çap")
read -r cx cy cw ch < <(e2e_geometry "$cap")
pane_left=$((cx + 1 + 98)); pane_width=$((cw - 4 - 98 - 100)); pane_top=$((cy + 3))
sheet_area="$((pane_width - 40))x400+$((pane_left + 20))+$((pane_top + 60))"
middle="$((pane_width - 40))x120+$((pane_left + 20))+$((pane_top + 280))"
# The letter buttons sit in two columns, 42 px apart, in PanelCap2 at 1,3.
letter_at() { echo "$((cx + 1 + 5 + 20)) $((cy + 3 + 5 + 42 * $1 + 20))"; }
# The pane's "zoom in" tool button, whose hover look shows the window at work.
tool=($((pane_left + 4 + 3 * 42 + 20)) $((pane_top + 24)))
tool_box="36x36+$((tool[0] - 18))+$((tool[1] - 18))"
rows=(2 3 4 5)   # C, Ç, D, E
good_row=7        # F

# One damaged document opened by open_damaged, then the good one by open_good, in the pane whose
# left and top are pane_left and pane_top.
try_document() {
    local what=$1 open_damaged=$2 open_good=$3 start shown opened changed
    e2e_move_to $((pane_left + pane_width / 2)) $((pane_top + 300))
    start=$(ms)
    $open_damaged
    sleep 0.5
    # The document process is stuck now; the window must still answer a hover within 100 ms.
    e2e_screenshot "$E2E_TMP/calm.png"
    e2e_move_to "${tool[0]}" "${tool[1]}"
    sleep 0.1
    e2e_screenshot "$E2E_TMP/hover.png"
    changed=$(compare -metric AE <(convert "$E2E_TMP/calm.png" -crop "$tool_box" +repage png:-) \
        <(convert "$E2E_TMP/hover.png" -crop "$tool_box" +repage png:-) null: 2>&1 || true)
    [ "${changed%% *}" != 0 ] || e2e_fail "$what: the window did not answer a hover while the document was stuck"
    e2e_move_to $((pane_left + pane_width / 2)) $((pane_top + 300))
    shown=""
    while [ $(($(ms) - start)) -lt 8000 ]; do
        e2e_screenshot "$E2E_TMP/page.png"
        if [ "$(ink_width "$E2E_TMP/page.png" "$middle")" -gt 100 ] \
            && awk -v c="$(coloured "$E2E_TMP/page.png" "$sheet_area")" 'BEGIN{exit !(c < 0.001)}'; then
            shown=$(($(ms) - start)); break
        fi
        sleep 0.1
    done
    [ -n "$shown" ] || e2e_fail "$what: no not-found page within 8 s (two tries of 2 s)"
    e2e_log "$what: window answered a hover; not-found page after $shown ms"
    # The next sheet opens at once.
    start=$(ms)
    $open_good
    opened=""
    while [ $(($(ms) - start)) -lt 3000 ]; do
        e2e_screenshot "$E2E_TMP/next.png"
        awk -v c="$(coloured "$E2E_TMP/next.png" "$sheet_area")" 'BEGIN{exit !(c > 0.02)}' && { opened=$(($(ms) - start)); break; }
        sleep 0.05
    done
    [ -n "$opened" ] || e2e_fail "$what: the next sheet did not open"
    e2e_log "$what: next sheet shown after $opened ms (screenshots included)"
}

for k in 0 1 2 3; do
    damaged_letter() { read -r x y < <(letter_at "${rows[$k]}"); e2e_click_at "$x" "$y"; }
    good_letter() { read -r x y < <(letter_at "$good_row"); e2e_click_at "$x" "$y"; }
    try_document "${kinds[$k]} as a letter sheet" damaged_letter good_letter
done

# The rhyme (the fox, Left 440 in the launcher) loads its sheet at every opening: the file is
# swapped in the program's own drive (seen through its working directory) between openings.
drive_pdf="/proc/$QARVEL_PID/cwd/PDF"
[ -f "$drive_pdf/Tulku.pdf" ] || e2e_fail "cannot reach the program's drive at $drive_pdf"
rhyme_with() { cp "$1" "$drive_pdf/Tulku.pdf"; e2e_launcher_click 440; }
rhyme=""
for k in 0 1 2 3; do
    "$MAKE_PDF" "${kinds[$k]}" "$E2E_TMP/damaged.pdf"
    damaged_rhyme() { rhyme_with "$E2E_TMP/damaged.pdf"; }
    good_rhyme() { rhyme_with "$QARVEL_PROGRAM_DIR/PDF/Tulku.pdf"; }
    if [ -z "$rhyme" ]; then
        damaged_rhyme
        e2e_wait_window rhyme "Tülkü" 10
        rhyme=$(e2e_window_id "Tülkü")
        read -r rx ry rw rh < <(e2e_geometry "$rhyme")
        pane_left=$((rx + 1)); pane_width=$((rw - 4)); pane_top=$((ry + 3))
        sheet_area="$((pane_width / 3))x300+$((pane_left + pane_width / 3))+$((pane_top + 150))"
        middle="$((pane_width - 40))x120+$((pane_left + 20))+$((pane_top + 280))"
        tool=($((pane_left + 4 + 3 * 42 + 20)) $((pane_top + 24)))
        tool_box="36x36+$((tool[0] - 18))+$((tool[1] - 18))"
        good_rhyme
        sleep 1
    fi
    try_document "${kinds[$k]} as the rhyme" damaged_rhyme good_rhyme
done

# The rhyme starts drawing a page of two million lines...
rhyme_with "$E2E_TMP/pdf/Tulku.pdf"
sleep 0.8
helpers=$(pgrep -f "$DRIVE/Qarvel20/qarvel-document" | while read -r p; do
    [ "$(awk '{print $3}' "/proc/$p/stat" 2>/dev/null)" != Z ] && echo "$p"; done)
[ -n "$helpers" ] || e2e_fail "no document process while the rhyme draws"
# ... and the program is switched off in the middle of it: Escape in the launcher.
start=$(ms)
e2e_quit_by_escape
took=$(($(ms) - start))
e2e_log "ended with code 0 after $took ms while the rhyme was drawing"
[ "$took" -lt 3000 ] || e2e_fail "ending took $took ms"
sleep 0.2
for p in $helpers; do
    state=$(awk '{print $3}' "/proc/$p/stat" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ] || e2e_fail "the document process $p outlived the program (state $state)"
done
e2e_log "ok"
