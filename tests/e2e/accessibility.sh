#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader meets it: over AT-SPI, every window and every control a child
# can use has a name and a description (tests/e2e/a11y_check.py says which).
source "$(dirname "$0")/lib.sh"
e2e_start
# A session bus with the accessibility bus on it, as every desktop has.
eval "$(dbus-launch --sh-syntax)"
E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_PIDS+=($!)
sleep 0.5
# Without a screen reader running, Qt would not publish its tree.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_run_program
# Every section once, so that each window is built and shown; print sheets through handwriting.
e2e_launcher_click 116; e2e_wait_window handwriting 'Əlyazma' 10
hw=$(e2e_window_id 'Əlyazma')
read -r hx hy _ _ < <(e2e_geometry "$hw")
e2e_click_at $((hx + 503 + 46)) $((hy + 335 + 19 + 34))
e2e_wait_window "print sheets" 'Çap' 10
e2e_launcher_click 224; e2e_wait_window numbers "1 2 3 . . ." 10
e2e_launcher_click 332; e2e_wait_window time "Vaxt " 10
e2e_launcher_click 440; e2e_wait_window rhyme 'Tülkü' 10
e2e_launcher_click 548; e2e_wait_window info 'İnfo' 10
sleep 1
/usr/bin/python3 "$(dirname "$0")/a11y_check.py" || e2e_fail "accessible names are missing"
e2e_quit_by_escape
e2e_log "ok"
