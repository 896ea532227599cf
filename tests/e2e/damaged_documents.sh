#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program against the four damaged documents of the generator (tests/support): each as
# a letter sheet in the print sheets and as the rhyme, the window still answers while the
# document process is stuck, the pane shows its not-found page, and the next sheet opens. Then
# the rhyme, stuck drawing a page, while the program is ended: it ends at once, with code 0,
# and takes the document process with it. A good sheet whose document process is killed or
# stopped mid-request still shows (it is asked of a fresh process once more); a password-locked
# sheet shows the locked message; and, run as a normal user, a sheet no one may read shows the
# cannot-be-read message.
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
# G is locked with a password; X, I, İ, J, K and Ğ are healthy sheets that take a while to draw.
"$MAKE_PDF" locked "$E2E_TMP/pdf/G.pdf"
for l in X II I J K GG; do "$MAKE_PDF" busy "$E2E_TMP/pdf/$l.pdf"; done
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

# Opens the print sheets from the handwriting section, and finds the pane's places on screen.
open_sheets() {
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
}

launcher=$(e2e_window_id "QARVEL uşaqlar")
open_sheets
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

sheet_shown_within() {
    local limit=$1 start opened=""
    start=$(ms)
    while [ $(($(ms) - start)) -lt "$limit" ]; do
        e2e_screenshot "$E2E_TMP/lost.png"
        awk -v c="$(coloured "$E2E_TMP/lost.png" "$sheet_area")" 'BEGIN{exit !(c > 0.02)}' && { opened=$(($(ms) - start)); break; }
        sleep 0.05
    done
    [ -n "$opened" ] && echo "$opened"
}
not_found_shown() {
    e2e_screenshot "$E2E_TMP/message.png"
    [ "$(ink_width "$E2E_TMP/message.png" "$middle")" -gt 100 ] \
        && awk -v c="$(coloured "$E2E_TMP/message.png" "$sheet_area")" 'BEGIN{exit !(c < 0.001)}'
}

# A good sheet whose document process is lost mid-request, by kill -9 or by SIGSTOP: the
# sheet shows all the same. A good sheet is shown first, so the process that holds it is known;
# then a sheet slow to draw (X, I, İ, J, K, Ğ in turn) is lost while it is being drawn.
busy_rows=(11 12 13 14 15 9)
turn=0
lose_a_good_sheet() {
    local signal=$1 limit=$2 tries retries_before retried row pid shown lost_at
    for tries in 1 2 3 4 5; do
        read -r x y < <(letter_at "$good_row"); e2e_click_at "$x" "$y"
        [ -n "$(sheet_shown_within 5000)" ] || e2e_fail "the good sheet did not show"
        pid=""
        for _ in $(seq 50); do
            # The first process that holds it; no pipe into head, which under pipefail fails the
            # whole assignment (and ends the script silently) when two processes hold the sheet.
            for p in $(pgrep -f "$DRIVE/Qarvel20/qarvel-document" || true); do
                fds=$(ls -l "/proc/$p/fd" 2>/dev/null || true)
                case "$fds" in *"/Qarvel20/PDF/F.pdf"*) pid=$p; break ;; esac
            done
            [ -n "$pid" ] && break; sleep 0.05
        done
        [ -n "$pid" ] || e2e_fail "no document process holds the sheet"
        retries_before=$(grep -c "asking a fresh one once more" "$E2E_TMP/qarvel.log" || true)
        row=${busy_rows[$((turn % ${#busy_rows[@]}))]}; turn=$((turn + 1))
        read -r x y < <(letter_at "$row"); e2e_click_at "$x" "$y"
        sleep 0.1 # opened by now, and drawing
        kill "-$signal" "$pid"
        # The last sheet stays on screen while the next one opens: its colour says nothing until
        # the lost request has been asked again (or has turned out answered already).
        lost_at=$(ms)
        while [ "$(grep -c "asking a fresh one once more" "$E2E_TMP/qarvel.log" || true)" -le "$retries_before" ] \
            && [ $(($(ms) - lost_at)) -lt "$limit" ]; do sleep 0.05; done
        shown=$(sheet_shown_within "$limit")
        [ -n "$shown" ] || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "SIG$signal: the good sheet did not show within $limit ms"; }
        retried=$(grep -c "asking a fresh one once more" "$E2E_TMP/qarvel.log" || true)
        if [ "$retried" -gt "$retries_before" ]; then
            e2e_log "SIG$signal mid-request: the sheet shows after $shown ms, asked of a fresh process"
            kill -9 "$pid" 2>/dev/null || true
            return 0
        fi
        e2e_log "SIG$signal came when the process had already answered; once more"
        kill -9 "$pid" 2>/dev/null || true
    done
    e2e_fail "SIG$signal never came mid-request in five tries"
}
lose_a_good_sheet KILL 3000
lose_a_good_sheet STOP 6000
# What lost a sheet is not called damaged on the page.
not_found_shown && e2e_fail "a message page after a lost good sheet"

# G is locked with a password: the page says so.
read -r x y < <(letter_at 8); e2e_click_at "$x" "$y"
for _ in $(seq 50); do grep -q 'document: The document is locked with a password \\Qarvel20\\PDF\\G.pdf' "$E2E_TMP/qarvel.log" && break; sleep 0.1; done
grep -q 'document: The document is locked with a password \\Qarvel20\\PDF\\G.pdf' "$E2E_TMP/qarvel.log" \
    || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "no locked message for G"; }
not_found_shown || e2e_fail "the locked sheet's message page is not shown"
e2e_log "password-locked sheet: the locked message"
[ -z "${QARVEL_SCREENSHOT_DIR:-}" ] || { mkdir -p "$QARVEL_SCREENSHOT_DIR"; cp "$E2E_TMP/message.png" "$QARVEL_SCREENSHOT_DIR/locked_sheet.png"; }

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

# As a normal user, a sheet no one may read (chmod 000) shows the cannot-be-read message. Root
# reads every file, so the program runs once more, as a user of its own.
if [ "$(id -u)" != 0 ]; then
    e2e_log "SKIP: the rows above passed; the cannot-be-read row needs root, to start the program as another, normal user"
    exit 77
fi
user=qarvel-e2e
id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" \
    || id -u "$user" >/dev/null 2>&1 || { e2e_log "SKIP: the rows above passed; no normal user could be made for the last one"; exit 77; }
uid=$(id -u "$user"); gid=$(id -g "$user")
user_home="$E2E_TMP/user_home"
mkdir -p "$user_home/run"
chown -R "$uid:$gid" "$user_home"
chmod 700 "$user_home/run"
chmod 711 "$E2E_TMP"
cat >"$E2E_TMP/from_drive_user.sh" <<EOS
#!/bin/bash
set -e
mount -t tmpfs -o size=256m,mode=755 qarvel-drive "$DRIVE"
mkdir -p "$DRIVE/Qarvel20"
cp -r "$QARVEL_PROGRAM_DIR"/. "$DRIVE/Qarvel20/"
chmod 000 "$DRIVE/Qarvel20/PDF/H.pdf"
cd "$DRIVE/Qarvel20"
exec setpriv --reuid=$uid --regid=$gid --clear-groups env -i DISPLAY="$DISPLAY" HOME="$user_home" \
    XDG_RUNTIME_DIR="$user_home/run" LC_ALL=C.UTF-8 PATH=/usr/bin:/bin ./qarvel
EOS
cat >"$E2E_TMP/run_from_drive_user.sh" <<EOS
#!/bin/bash
exec ${UNSHARE[*]} "$E2E_TMP/from_drive_user.sh"
EOS
chmod +x "$E2E_TMP/from_drive_user.sh" "$E2E_TMP/run_from_drive_user.sh"
QARVEL_RUN_DIR="$E2E_TMP" QARVEL_BIN_OVERRIDE="$E2E_TMP/run_from_drive_user.sh" e2e_run_program
[ "$(awk '/^Uid:/{print $2}' "/proc/$QARVEL_PID/status")" = "$uid" ] || e2e_fail "the program does not run as $user"
e2e_wait_window launcher "QARVEL uşaqlar" 10
open_sheets
read -r x y < <(letter_at 10); e2e_click_at "$x" "$y"
for _ in $(seq 50); do grep -q 'document: The document cannot be read \\Qarvel20\\PDF\\H.pdf' "$E2E_TMP/qarvel.log" && break; sleep 0.1; done
grep -q 'document: The document cannot be read \\Qarvel20\\PDF\\H.pdf' "$E2E_TMP/qarvel.log" \
    || { cat "$E2E_TMP/qarvel.log" >&2; e2e_fail "no cannot-be-read message for H"; }
not_found_shown || e2e_fail "the unreadable sheet's message page is not shown"
[ -z "${QARVEL_SCREENSHOT_DIR:-}" ] || cp "$E2E_TMP/message.png" "$QARVEL_SCREENSHOT_DIR/unreadable_sheet.png"
e2e_log "a sheet no one may read, as user $user: the cannot-be-read message"
e2e_quit_by_escape
e2e_log "ok"
