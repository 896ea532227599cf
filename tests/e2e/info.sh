#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The info window under X: opened from the launcher it maximises, a colour square repaints the
# background around the panel, figures pile up there and never on the panel, the links reach the
# desktop's opener; then the rhyme button shows the rhyme sheet.
# Set QARVEL_SCREENSHOT_DIR to keep screenshots of the windows (info.png, rhyme.png).
#
# The rhyme sheet is read from the root of the program's drive ("\Qarvel20\PDF"): the program
# runs from a drive of its own.
source "$(dirname "$0")/lib.sh"

# The desktop's opener, replaced by one that writes down what it is handed.
mkdir -p "$E2E_TMP/bin"
opened="$E2E_TMP/opened.txt"
cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
EOF
chmod +x "$E2E_TMP/bin/xdg-open"

e2e_start
e2e_run_from_drive "export PATH=\"$E2E_TMP/bin:\$PATH\""
launcher=$(e2e_window_id "QARVEL uşaqlar")
read -r lx ly lw lh < <(e2e_geometry "$launcher")

at_least() { awk -v v="$1" -v t="$2" 'BEGIN{exit !(v >= t)}'; }
at_most() { awk -v v="$1" -v t="$2" 'BEGIN{exit !(v <= t)}'; }

grey='rgb(51,51,51)'
red='rgb(255,0,0)'
white='rgb(255,255,255)'
panel_blue='rgb(50,80,140)'

# The info button: sixth from the left, Left 548 in the launcher's panel at 2,3.
e2e_launcher_click 548
e2e_wait_window info 'İnfo' 10
info=$(e2e_window_id 'İnfo')
maximised() {
    case "$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)" in *MAXIMIZED_VERT*) return 0 ;; *) return 1 ;; esac
}
wait_maximised() { # window yes|no
    for _ in $(seq 50); do
        if maximised "$1"; then [ "$2" = yes ] && return 0; else [ "$2" = no ] && return 0; fi
        sleep 0.1
    done
    return 1
}
# The window maximises when it becomes the active window. A busy window manager may leave the
# focus where it was; then the child's click on the window activates it, and that one
# activation must maximise it.
if ! wait_maximised "$info" yes; then
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$info" ] \
        && e2e_fail "info window active but not maximised when opened"
    e2e_log "the window manager did not focus the info window; activating it"
    xdotool windowactivate --sync "$info" 2>/dev/null || true
    wait_maximised "$info" yes || e2e_fail "info window not maximised once active"
fi
e2e_wait_settled 'İnfo'
e2e_panel_corner "$info" 900 741 # the panel is centred in the client area
e2e_log "info window at $wx,$wy ${ww}x$wh"
[ "$ww" -ge 1900 ] || e2e_fail "maximised info window is only $ww wide"
left_strip="$((px - wx))x${wh}+$wx+$wy"
right_strip="$((wx + ww - px - 900))x${wh}+$((px + 900))+$wy"
# Plain parts of the main panel: left of the version panel and right of the ornament panel.
panel_left="22x470+$((px + 5))+$((py + 25))"
panel_right="28x470+$((px + 866))+$((py + 25))"

# Drawn: the background around the panel is grey, or figures on it.
painted() { e2e_screenshot "$E2E_TMP/grey.png"; at_least "$(fraction "$E2E_TMP/grey.png" "$left_strip" "$grey")" 0.5; }
e2e_wait_until "the background around the panel is not grey" 5 - painted
f=$(fraction "$E2E_TMP/grey.png" "$left_strip" "$red")
at_most "$f" 0.001 || e2e_fail "background red before any colour was chosen ($f)"

# The red square: PanelVersion 30,20, Panel4 10,10, ShapeRed 38,71, 30 x 30.
e2e_click_at $((px + 30 + 10 + 38 + 15)) $((py + 20 + 10 + 71 + 15))
red_around() { e2e_screenshot "$E2E_TMP/red.png"; at_least "$(fraction "$E2E_TMP/red.png" "$left_strip" "$red")" 0.5; }
e2e_wait_until "the background did not turn red" 5 - red_around
for strip in "$left_strip" "$right_strip"; do
    f=$(fraction "$E2E_TMP/red.png" "$strip" "$red")
    at_least "$f" 0.5 || e2e_fail "background around the panel not red ($f red in $strip)"
    f=$(fraction "$E2E_TMP/red.png" "$strip" "$grey")
    at_most "$f" 0.001 || e2e_fail "the grey background and its figures were not wiped ($f grey in $strip)"
done
e2e_log "red square: background red around the panel"

# Figures pile up on the background, twenty a second, and never on the panel: every shot is
# looked at until the figures cover a fiftieth of the left background, three shots at least.
shots=0
piled_up() {
    local part
    shots=$((shots + 1))
    e2e_screenshot "$E2E_TMP/figures.png"
    for part in "$panel_left" "$panel_right"; do
        f=$(fraction "$E2E_TMP/figures.png" "$part" "$panel_blue")
        at_least "$f" 0.999 || e2e_fail "something drawn over the panel ($f panel colour in $part)"
    done
    f=$(fraction "$E2E_TMP/figures.png" "$left_strip" "$white")
    E2E_WHY="$f of it white"
    [ "$shots" -ge 3 ] && at_least "$f" 0.02
}
e2e_wait_until "no figures on the background" 10 - piled_up
e2e_log "figures: $f of the left background white, none on the panel"

if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    # The layout colours, so the picture shows the window as a child first sees it.
    e2e_click_at $((px + 30 + 10 + 208 + 32)) $((py + 20 + 10 + 58 + 32))
    e2e_move_to $((wx + 3)) $((wy + wh - 3))
    repainted() { e2e_screenshot "$E2E_TMP/logo.png"; at_most "$(fraction "$E2E_TMP/logo.png" "$left_strip" "$red")" 0.001; }
    e2e_wait_until "the layout colours did not replace the red" 5 - repainted
    mkdir -p "$QARVEL_SCREENSHOT_DIR"
    convert "$E2E_TMP/logo.png" -crop "${ww}x${wh}+$wx+$wy" +repage "$QARVEL_SCREENSHOT_DIR/info.png"
    e2e_log "screenshot in $QARVEL_SCREENSHOT_DIR/info.png"
fi

# The mail link (PanelVersion 30,20, LabelEmail 38,300), then the web link (225,300).
e2e_click_at $((px + 30 + 38 + 20)) $((py + 20 + 300 + 7))
for _ in $(seq 50); do [ -s "$opened" ] && break; sleep 0.1; done
[ -s "$opened" ] || e2e_fail "the mail link handed nothing to the desktop"
e2e_click_at $((px + 30 + 225 + 20)) $((py + 20 + 300 + 7))
for _ in $(seq 50); do [ "$(wc -l <"$opened")" -ge 2 ] && break; sleep 0.1; done
mail_want='mailto:info@qarvel.example?subject=Sizin%20m%C3%B6vzunuz&Body=Your%20Message%20Text%20%0D%0ASizin%20movzunuz'
mail_got=$(sed -n 1p "$opened")
[ "$mail_got" = "$mail_want" ] || e2e_fail "mail link handed [$mail_got]"
web_got=$(sed -n 2p "$opened")
[ "$web_got" = "https://www.qarvel.example" ] || e2e_fail "web link handed [$web_got]"
# Decoded, the mail program gets the subject and the two-line body.
urldecode() { printf '%b' "${1//%/\\x}"; }
query=${mail_got#*\?}
subject=$(urldecode "$(printf '%s' "$query" | tr '&' '\n' | sed -n 's/^subject=//p')")
body=$(urldecode "$(printf '%s' "$query" | tr '&' '\n' | sed -n 's/^Body=//p')"; printf x)
body=${body%x}
[ "$subject" = "Sizin mövzunuz" ] || e2e_fail "mail subject decodes to [$subject]"
[ "$body" = $'Your Message Text \r\nSizin movzunuz' ] || e2e_fail "mail body decodes to [$(printf '%q' "$body")]"
e2e_log "links: $mail_got and $web_got"

# Restored to its normal size by a double click on the title bar, the window maximises again
# when the launcher brings it back.
e2e_click_at $((wx + 300)) $((wy - 8))
xdotool click 1
wait_maximised "$info" no || e2e_fail "the title bar did not restore the info window"
e2e_raise_launcher
e2e_launcher_click 548
wait_maximised "$info" yes || e2e_fail "info window not maximised again after the launcher"
e2e_log "restored, then maximised again from the launcher"

# The rhyme button: fifth from the left, Left 440. The maximised info window covers the
# launcher, so the launcher is brought up first, as the child would with the task bar.
e2e_raise_launcher
e2e_launcher_click 440
e2e_wait_window rhyme 'Tülkü' 10
e2e_wait_gone 'İnfo' 10
e2e_wait_rhyme_page "the rhyme sheet is not shown"
f=$E2E_FIGURE
read -r rx ry rw rh < <(e2e_geometry "$(e2e_window_id 'Tülkü')")
e2e_log "rhyme: $f of the window is the page"
if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    convert "$E2E_TMP/rhyme.png" -crop "${rw}x${rh}+$rx+$ry" +repage "$QARVEL_SCREENSHOT_DIR/rhyme.png"
fi

# No message box came up on the way.
boxes=$(xdotool search --onlyvisible --name 'QARVEL uşaqlar üçün' 2>/dev/null | wc -l)
[ "$boxes" -le 1 ] || e2e_fail "$boxes windows carry the program's title: a message box is up"
e2e_log "ok"
