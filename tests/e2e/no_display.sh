#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program started where there is no display: with DISPLAY unset, naming a server that
# is not there, or garbage. It says, in Azerbaijani and then English, that it is a desktop
# program, ends with status 1 and leaves no core file in its folder (core files allowed).
source "$(dirname "$0")/lib.sh"

# A display number no server holds: a socket that is not there.
free=$((500 + RANDOM % 400))
while e2e_display_taken "$free"; do free=$((free + 1)); done
ulimit -c unlimited
pattern=$(cat /proc/sys/kernel/core_pattern 2>/dev/null || true)
case "$pattern" in \|*) e2e_log "core files go to a program here ($pattern): only the status tells an abort" ;; esac

run_without_display() {
    local what=$1 rc
    shift
    mkdir -p "$E2E_TMP/$what"
    cp -r "$QARVEL_PROGRAM_DIR"/. "$E2E_TMP/$what/"
    set +e
    (cd "$E2E_TMP/$what" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" ./qarvel) >"$E2E_TMP/$what.log" 2>&1
    rc=$?
    set -e
    cat "$E2E_TMP/$what.log" >&2
    [ "$rc" = 1 ] || e2e_fail "$what: status $rc, not 1"
    grep -q "QARVEL masaüstü proqramıdır: onu masaüstündən başladın" "$E2E_TMP/$what.log" || e2e_fail "$what: no Azerbaijani message"
    grep -q "QARVEL is a desktop program: start it from the desktop" "$E2E_TMP/$what.log" || e2e_fail "$what: no English message"
    [ "$(grep -n 'masaüstü proqramıdır' "$E2E_TMP/$what.log" | cut -d: -f1)" -lt "$(grep -n 'desktop program' "$E2E_TMP/$what.log" | cut -d: -f1)" ] \
        || e2e_fail "$what: English before Azerbaijani"
    ! grep -qi "reinstall" "$E2E_TMP/$what.log" || e2e_fail "$what: Qt's advice to reinstall is shown"
    cores=$(find "$E2E_TMP/$what" -maxdepth 1 -name 'core*' | head -n1)
    [ -z "$cores" ] || e2e_fail "$what: left a core file ($cores)"
    e2e_log "$what: status 1, the message in both languages, no core file"
}

run_without_display "DISPLAY unset" -u DISPLAY
run_without_display "no server on :$free" DISPLAY=":$free"
run_without_display "garbage" DISPLAY='%%qarvel::garbage'
e2e_log "ok"
