#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program at rest, as a laptop on battery pays for it: CPU a minute and wake-ups a
# second (context switches of all its threads), with the board shown and with every window
# minimised. Usage: benchmarks/sound/idle_program.sh BUILD [SECONDS]   (default 60)
set -euo pipefail
build=$(cd "$1" && pwd)
secs=${2:-60}
export QARVEL_PROGRAM_DIR="$build/Qarvel20"
export QARVEL_SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
source "$QARVEL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start
e2e_run_program
sleep 2 # start-up work done, the first frame's sound warm-up over

ticks=$(getconf CLK_TCK)
cpu() { awk -v t="$ticks" '{print ($14 + $15) * 1000 / t}' "/proc/$QARVEL_PID/stat"; }
# Per thread, so a pool thread that ends in between takes its count with it from both sides.
switches() { for t in /proc/"$QARVEL_PID"/task/*; do echo "${t##*/} $(awk '/ctxt_switches/{n += $2} END{print n}' "$t/status" 2>/dev/null)"; done; }
measure() {
    local c0 c1 s
    c0=$(cpu); switches >"$E2E_TMP/s0"
    sleep "$secs"
    c1=$(cpu); switches >"$E2E_TMP/s1"
    s=$(awk 'NR == FNR {a[$1] = $2; next} ($1 in a) && $2 != "" {n += $2 - a[$1]} END{print n + 0}' "$E2E_TMP/s0" "$E2E_TMP/s1")
    awk -v what="$1" -v c="$(awk -v a="$c0" -v b="$c1" 'BEGIN{print b - a}')" -v s="$s" -v t="$secs" \
        'BEGIN{printf "%-38s %8.1f ms CPU a minute, %6.1f wake-ups a second\n", what, c * 60 / t, s / t}'
}
measure "idle, board shown"
for w in $(xdotool search --onlyvisible --pid "$QARVEL_PID" 2>/dev/null); do xdotool windowminimize "$w" 2>/dev/null || true; done
sleep 1
[ -z "$(xdotool search --onlyvisible --pid "$QARVEL_PID" 2>/dev/null)" ] || e2e_log "a window is still shown"
measure "idle, every window minimised"
