#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader meets it, over AT-SPI (tests/e2e/a11y_check.py): the windows
# are frames named by their titles, every control that takes the focus is a push button, radio
# button or link with a name, a description and an action; the press action on a tile speaks
# its letter; Tab in each section announces the focused control by name; the text boxes and
# the date and clock lines read their current values.
source "$(dirname "$0")/lib.sh"
check() { /usr/bin/python3 "$(dirname "$0")/a11y_check.py" "$@"; }
e2e_start
# A session bus with the accessibility bus on it, as every desktop has.
eval "$(dbus-launch --sh-syntax)"
E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_until "no accessibility bus" 5 "$E2E_TMP/atspi.log" \
    eval 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' 
# Without a screen reader running, Qt would not publish its tree.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_run_program
# Every section once, so that each window is built and shown; print sheets through handwriting.
e2e_open_print_sheets >/dev/null
e2e_launcher_click 224; e2e_wait_window numbers "1 2 3 . . ." 10
e2e_launcher_click 332; e2e_wait_window time "Vaxt " 10
e2e_launcher_click 440; e2e_wait_window rhyme 'Tülkü' 10
e2e_launcher_click 548; e2e_wait_window info 'İnfo' 10
# The tree is published once the program answers the bus.
e2e_wait_until "the program publishes no accessibility tree" 10 "$E2E_TMP/atspi.log" eval 'check ready >/dev/null 2>&1'
check tree || e2e_fail "the accessibility tree"

# The press action on tile A's letter speaks the letter.
check press 'QARVEL uşaqlar' 'A B C'; e2e_wait_window board 'ABC lövhə' 10
e2e_record_start
check press 'ABC lövhə' 'A a, ayı' || e2e_fail "pressing tile A"
e2e_record_stop 1.5
e2e_assert_heard "the press action on tile A"

check focus || e2e_fail "focus events"
check texts || e2e_fail "texts"
e2e_quit_by_escape
e2e_log "ok"
