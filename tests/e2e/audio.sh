#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real sound service at a null sink: a bank sound is heard, a new sound cuts off the one
# playing, and a missing file gives the carried alert sound, which is heard whole.
source "$(dirname "$0")/lib.sh"
e2e_start_sound
probe="$QARVEL_PROGRAM_DIR/../tests/audio/audio_probe"
[ -x "$probe" ] || e2e_fail "no audio probe at $probe"
export QT_QPA_PLATFORM=offscreen

e2e_record_start
"$probe" bank 1
e2e_record_stop 0.5
e2e_assert_heard "bank sound 1"

# 71 is the longest entry, 1 one of the shortest.
long=$("$probe" length 71); short=$("$probe" length 1)
e2e_log "entry 71 lasts ${long}s, entry 1 ${short}s"
awk -v l="$long" -v s="$short" 'BEGIN{exit !(l > s + 0.6)}' || e2e_fail "entries too alike to tell a cut-off"
e2e_record_start
"$probe" cutoff 71 1 100
e2e_record_stop 0.5
got=$(e2e_sounding_length)
e2e_log "cut-off recording sounds for ${got}s (second + gap $(awk -v s="$short" 'BEGIN{print s+0.1}'), sum $(awk -v l="$long" -v s="$short" 'BEGIN{print l+s}'))"
# Nearer to the second sound plus the gap than to both sounds one after the other.
awk -v g="$got" -v l="$long" -v s="$short" 'BEGIN{cut=s+0.1; sum=l+s; exit !(g > s*0.5 && (g-cut) < (sum-g))}' ||
    e2e_fail "the first sound was not cut off (sounding ${got}s)"

# A sound longer than what is written at once is topped up as it plays, and heard to its end.
mkdir -p "$E2E_TMP/long/WAVE"
sox -n -r 44100 -b 16 -c 1 -e signed "$E2E_TMP/long/WAVE/LONG.wav" synth 4.5 sine 440 vol 0.5
e2e_record_start
(cd "$E2E_TMP/long" && "$probe" file 'WAVE\LONG.wav')
e2e_record_stop 0.3
got=$(e2e_sounding_length)
e2e_log "a 4.5 s sound is heard for ${got}s"
awk -v g="$got" 'BEGIN{exit !(g > 4.4 && g < 4.7)}' || e2e_fail "the long sound was not heard whole (${got}s)"

# A sound shorter than the server's prebuffer starts at once (it is padded with silence), not
# only when the stream is ended: the recording stops while the probe still runs.
sox -n -r 44100 -b 16 -c 1 -e signed "$E2E_TMP/long/WAVE/SHORT.wav" synth 0.05 sine 440 vol 0.5
e2e_record_start
(cd "$E2E_TMP/long" && exec "$probe" file 'WAVE\SHORT.wav') &
short_probe=$!
e2e_record_stop 3
e2e_assert_heard "a 50 ms sound"
wait "$short_probe"

e2e_record_start
alert=$("$probe" missing)
e2e_record_stop 0.3
e2e_assert_heard "alert for a missing file"
e2e_log "the probe says the alert lasts ${alert}s"
e2e_assert_whole_alert "alert for a missing file"
e2e_log "audio: all good"
