#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The label that draws straight to its own X window, on a real X server at the scales a desktop
# uses: what the server shows must be what the label draws (tst_screen_label).
source "$(dirname "$0")/lib.sh"
e2e_start_x
suite="$QARVEL_PROGRAM_DIR/../tests/controls/tst_screen_label"
[ -x "$suite" ] || e2e_fail "no $suite"
for scale in 1 1.25 2; do
    e2e_log "scale $scale"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$suite" >"$E2E_TMP/suite-$scale.log" 2>&1 ||
        { cat "$E2E_TMP/suite-$scale.log" >&2; e2e_fail "the suite failed at scale $scale"; }
    grep -q "SKIP" "$E2E_TMP/suite-$scale.log" && { cat "$E2E_TMP/suite-$scale.log" >&2; e2e_fail "the suite skipped on X at scale $scale"; }
    grep -E "^Totals" "$E2E_TMP/suite-$scale.log" >&2
done
e2e_log "screen label: passed at every scale"
