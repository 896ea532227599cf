#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under X: from the launcher to handwriting, its print button opens the print
# sheets, the B sheet shows in the pane with its status line, Ctrl+P prints it to a PDF file in
# the documents folder and the status line says where it went; ten quick prints after it make no
# more files, one 5 s later goes beside the first; on a full documents folder the box names the
# file tried and the system's reason; an lp that refuses the job brings a box with what it said;
# and "əlyazma" switches back.
#
# Sheets are read from \Qarvel20\PDF at the root of the working directory's drive. The program
# runs, as from a stick, from a copy of its folder on a tmpfs of its own, mounted in a private
# mount namespace, so that mount's root holds Qarvel20/PDF and nothing outside is touched.
source "$(dirname "$0")/lib.sh"

SHOTS_OUT=${QARVEL_SCREENSHOT_DIR:-}   # when set, the window picture is kept there

e2e_start

# No print server: the print dialog offers only printing to a PDF file, until the stubs in bin/
# name a printer (lpstat) that refuses every job (lp).
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/lpstat" <<EOF
#!/bin/sh
[ -e "$E2E_TMP/printers" ] || { echo "lpstat: No destinations added." >&2; touch "$E2E_TMP/lpstat.ran"; exit 1; }
echo "system default destination: Sinif"
echo "Sinif"
touch "$E2E_TMP/lpstat.ran"
EOF
cat >"$E2E_TMP/bin/lp" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$E2E_TMP/lp.args"
echo "lp: Error - the printer Sinif is out of paper (qarvel-e2e)" >&2
exit 1
EOF
chmod +x "$E2E_TMP/bin/lpstat" "$E2E_TMP/bin/lp"
# One sheet is missing on this drive, and the documents folder is a small file system of its
# own, to be filled up.
e2e_run_from_drive "rm -f PDF/Z.pdf
export CUPS_SERVER=127.0.0.1:9 PATH=\"$E2E_TMP/bin:\$PATH\"
mkdir -p \"\$HOME/Documents\"
mount -t tmpfs -o size=512k qarvel-documents \"\$HOME/Documents\""

launcher=$(e2e_window_id "QARVEL uşaqlar")
cap=$(e2e_open_print_sheets)
read -r cx cy cw ch < <(e2e_geometry "$cap")
e2e_log "print sheets at $cx,$cy ${cw}x$ch"
[ "$cw" = 900 ] && [ "$ch" = 741 ] || e2e_fail "print sheets client is ${cw}x$ch"

# Where things sit in the client area: the pane between the side bars, the status line below.
pane_left=$((cx + 1 + 98)); pane_width=$((cw - 4 - 98 - 100)); pane_top=$((cy + 3))
sheet_area="$((pane_width - 40))x400+$((pane_left + 20))+$((pane_top + 60))"
status_field="340x13+$((cx + 1 + 4))+$((cy + ch - 3 - 19 + 3))"

e2e_settled_shot "$E2E_TMP/before.png"
before=$(coloured "$E2E_TMP/before.png" "$sheet_area")
awk -v c="$before" 'BEGIN{exit !(c < 0.001)}' || e2e_fail "pane not empty at first showing ($before)"
[ "$(ink_width "$E2E_TMP/before.png" "$status_field")" -lt 3 ] || e2e_fail "status line not empty at first showing"
rgb=$(e2e_pixel "$E2E_TMP/before.png" $((cx + 300)) $((cy + ch - 3 - 19 + 2)))
[ "$rgb" = "255 255 0" ] || e2e_fail "status line is $rgb, not yellow"

# The B button: 5,47 (40 x 40) in PanelCap2, which sits at 0,0 in ToolBar1 at 1,3.
e2e_click_at $((cx + 1 + 5 + 20)) $((cy + 3 + 47 + 20))
e2e_wait_figure "the B sheet is not in the pane" 10 "$E2E_TMP/sheet.png" '>' 0.02 coloured "$sheet_area"
e2e_log "B sheet shown (coloured fraction $E2E_FIGURE)"
text=$(ink_width "$E2E_TMP/sheet.png" "$status_field")
[ "$text" -gt 120 ] || e2e_fail "status line has no location text (ink $text px)"
e2e_log "status line written ($text px of text)"
if [ -n "$SHOTS_OUT" ]; then
    mkdir -p "$SHOTS_OUT"
    convert "$E2E_TMP/sheet.png" -crop "${cw}x${ch}+$cx+$cy" +repage "$SHOTS_OUT/print_sheets.png"
fi

# Ctrl+P, as in every document viewer, opens the pane's print dialog. With no print server it
# offers only a PDF file in the documents folder: Return writes the sheet itself there, under
# its own name. The program's documents folder is seen through its own mounts.
docs="/proc/$QARVEL_PID/root$HOME/Documents"
print_once() {
    xdotool windowactivate --sync "$cap" key ctrl+p
    e2e_wait_window "print dialog" "Çap et" 10
    dialog=$(e2e_window_id "Çap et")
    xdotool windowactivate --sync "$dialog" key Return
    e2e_wait_gone "Çap et" 10
}
files() { find "$docs" -maxdepth 1 -name 'B*.pdf' | wc -l; }
title="QARVEL uşaqlar üçün Azərbaycan əlifbası - QARVEL the Azerbaijani alphabet for children"
# The program's box (captioned with its title, unlike the launcher): waits for it, prints its id.
wait_box() {
    local w id=""
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
            [ "$w" = "$launcher" ] || id=$w
        done
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
close_box() {
    xdotool windowactivate --sync "$1" key Return
    for _ in $(seq 50); do [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "$launcher")" ] && return 0; sleep 0.1; done
    e2e_fail "message box still up"
}
print_once
first_print=$(ms)
for _ in $(seq 50); do [ -f "$docs/B.pdf" ] && break; sleep 0.1; done
[ -f "$docs/B.pdf" ] || e2e_fail "printing wrote no B.pdf in $docs ($(ls "$docs" 2>&1))"
# The status line now says where the file went.
e2e_screenshot "$E2E_TMP/printed.png"
changed=$(compare -metric AE <(convert "$E2E_TMP/sheet.png" -crop "$status_field" +repage png:-) \
    <(convert "$E2E_TMP/printed.png" -crop "$status_field" +repage png:-) null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || e2e_fail "the status line did not change after printing to a file"
[ "$(ink_width "$E2E_TMP/printed.png" "$status_field")" -gt 60 ] || e2e_fail "the status line is empty after printing"
[ -z "$SHOTS_OUT" ] || convert "$E2E_TMP/printed.png" -crop "${cw}x${ch}+$cx+$cy" +repage "$SHOTS_OUT/print_sheets_printed.png"
e2e_log "printed to B.pdf; the status line changed"

# A child's ten quick prints: no more copies within 5 s of the last one.
for _ in $(seq 10); do print_once; done
took=$(($(ms) - first_print))
count=$(files)
allowed=$((1 + took / 5000))
[ "$count" -le "$allowed" ] || e2e_fail "ten quick prints in $took ms made $count files ($(ls "$docs"))"
e2e_log "ten quick prints in $took ms: $count file(s)"
# 5 s after the last print, the next goes beside the first, never over it.
last_print=$(ms)
while [ $(($(ms) - last_print)) -lt 5300 ]; do sleep 0.1; done
print_once
want="B ($((count + 1))).pdf"
for _ in $(seq 50); do [ -f "$docs/$want" ] && break; sleep 0.1; done
[ -f "$docs/$want" ] || e2e_fail "no $want after 5 s ($(ls "$docs"))"
last_print=$(ms)
cmp -s "$docs/B.pdf" "$DRIVE/Qarvel20/PDF/B.pdf" 2>/dev/null \
    || cmp -s "$docs/B.pdf" "$QARVEL_PROGRAM_DIR/PDF/B.pdf" || e2e_fail "the printed file is not the sheet itself"
cmp -s "$docs/B.pdf" "$docs/$want" || e2e_fail "the two printed files differ"
words=$(pdftotext "$docs/$want" - | wc -w)
[ "$words" -gt 0 ] || e2e_fail "the printed file has no text"
e2e_log "printed again after 5 s: $(ls "$docs" | tr '\n' ' ')($words words of text)"
[ -z "$(ls "/proc/$QARVEL_PID/root$HOME" | grep -v '^Documents$')" ] || e2e_fail "printing wrote outside the documents folder: $(ls "/proc/$QARVEL_PID/root$HOME")"

# The documents folder fills up: the box names the file tried and the system's reason.
dd if=/dev/zero of="$docs/filler" bs=16k 2>/dev/null || true
tried="B ($((count + 2))).pdf"
while [ $(($(ms) - last_print)) -lt 5300 ]; do sleep 0.1; done
print_once
box_id=$(wait_box) || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "no box for the full documents folder"; }
grep -q "Cannot write \"$tried\" into the documents folder" "$E2E_TMP/qarvel.log" || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "the box does not name $tried"; }
grep -q "No space left on device" "$E2E_TMP/qarvel.log" || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "the box does not give the system's reason"; }
grep -q "«$tried» faylını Sənədlər qovluğuna yazmaq olmadı" "$E2E_TMP/qarvel.log" || e2e_fail "the box has no Azerbaijani"
e2e_screenshot "$E2E_TMP/full.png"
[ -z "$SHOTS_OUT" ] || { read -r bx by bw bh < <(e2e_geometry "$box_id"); convert "$E2E_TMP/full.png" -crop "${bw}x${bh}+$bx+$by" +repage "$SHOTS_OUT/print_sheets_full.png"; }
close_box "$box_id"
[ ! -e "$docs/$tried" ] || e2e_fail "a part of $tried was left behind"
e2e_log "full documents folder: the box names $tried and \"No space left on device\""
rm -f "$docs/filler"

# A printer that refuses the job: a box with what lp said.
touch "$E2E_TMP/printers"
rm -f "$E2E_TMP/lpstat.ran"
xdotool windowactivate --sync "$cap" key ctrl+p
e2e_wait_window "print dialog" "Çap et" 10
e2e_wait_until "the print dialog did not ask for printers" 5 - test -e "$E2E_TMP/lpstat.ran"
# lpstat's answer read, and its default printer chosen: the dialog is drawn for good.
dialog=$(e2e_window_id "Çap et")
read -r dx dy dw dh < <(e2e_geometry "$dialog")
e2e_settled_shot "$E2E_TMP/dialog.png" "${dw}x$dh+$dx+$dy"
xdotool windowactivate --sync "$dialog" key Return
e2e_wait_gone "Çap et" 10
box_id=$(wait_box) || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "no box for the refusing printer"; }
grep -qx "Sinif" "$E2E_TMP/lp.args" || e2e_fail "lp was not given the printer ($(cat "$E2E_TMP/lp.args" 2>&1))"
grep -q "out of paper (qarvel-e2e)" "$E2E_TMP/qarvel.log" || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "the box does not say what lp said"; }
e2e_screenshot "$E2E_TMP/lp.png"
[ -z "$SHOTS_OUT" ] || { read -r bx by bw bh < <(e2e_geometry "$box_id"); convert "$E2E_TMP/lp.png" -crop "${bw}x${bh}+$bx+$by" +repage "$SHOTS_OUT/print_sheets_lp.png"; }
close_box "$box_id"
rm -f "$E2E_TMP/printers"
e2e_log "refusing printer: the box says what lp said"

# Z is missing: the box comes up captioned with the program's title, centred on the screen.
e2e_screenshot "$E2E_TMP/before_missing.png"
convert "$E2E_TMP/before_missing.png" -crop "$status_field" +repage "$E2E_TMP/status_before.png"
e2e_click_at $((cx + 1 + 47 + 20)) $((cy + 3 + 635 + 20))
box_id=$(wait_box) || e2e_fail "no message box for the missing sheet"
read -r bx by bw bh < <(e2e_geometry "$box_id")
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
dx=$((bx + bw / 2 - sw / 2)); dy=$((by + bh / 2 - sh / 2))
[ "${dx#-}" -le 30 ] && [ "${dy#-}" -le 30 ] || e2e_fail "message box not centred (off by $dx,$dy)"
e2e_log "missing-sheet box centred (off by $dx,$dy)"
e2e_screenshot "$E2E_TMP/missing.png"
convert "$E2E_TMP/missing.png" -crop "$status_field" +repage "$E2E_TMP/status_after.png"
[ -z "$SHOTS_OUT" ] || convert "$E2E_TMP/missing.png" -crop "${bw}x${bh}+$bx+$by" +repage "$SHOTS_OUT/print_sheets_missing.png"
diff=$(compare -metric AE "$E2E_TMP/status_before.png" "$E2E_TMP/status_after.png" null: 2>&1 || true)
[ "$diff" = 0 ] || e2e_fail "status line changed under the missing-sheet box ($diff pixels)"
close_box "$box_id"
# The pane was sent to the missing sheet too: it no longer shows the B sheet.
e2e_wait_figure "pane still shows a sheet after the missing one" 5 "$E2E_TMP/after_missing.png" '<' 0.001 coloured "$sheet_area"

# ELyazma: 3,435 (92 x 50) in Panel1 at the right, 100 wide, at 897 - 100.
e2e_click_at $((cx + cw - 3 - 100 + 3 + 46)) $((cy + 3 + 435 + 25))
e2e_wait_window handwriting "Əlyazma" 10
e2e_wait_gone "Çap" 10
e2e_log "ok"
