#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tracing A on the real screen with the real pointer: a stroke drawn the wrong way round is not
# taken, the strokes of A and a drawn in order turn green, and the cheer and then the letter are
# heard at the sink. The strokes come from the model (trace_points), placed where the program
# draws the picture.
# Set QARVEL_SCREENSHOT_DIR to keep screenshots (tracing.png: the letter half traced).
source "$(dirname "$0")/lib.sh"
points_tool="${QARVEL_TRACE_POINTS:-$(dirname "$QARVEL_PROGRAM_DIR")/tests/handwriting/trace_points}"
[ -x "$points_tool" ] || { e2e_log "no $points_tool: skipped"; exit 77; }
e2e_start
e2e_run_program

win=$(e2e_open_section 116 "Əlyazma")
e2e_wait_gone 'ABC lövhə' 10
read -r wx wy ww wh < <(e2e_geometry "$win")
# The 900 x 741 panel is centred in the client area; the picture is its top 900 x 335. On a
# screen too small for it the whole window is drawn at a scale, the picture with it.
scale=$(awk -v h="$wh" 'BEGIN { s = h / 741; if (s > 1) s = 1; printf "%.4f", s }')
px=$(awk -v x="$wx" -v w="$ww" -v s="$scale" 'BEGIN { printf "%d", x + w / 2 - 450 * s }')
py=$(awk -v y="$wy" -v h="$wh" -v s="$scale" 'BEGIN { printf "%d", y + h / 2 - 370.5 * s }')
e2e_log "handwriting at $wx,$wy ${ww}x$wh, picture at $px,$py, scale $scale"
# A point of the picture on the screen.
sx() { awk -v o="$px" -v v="$1" -v s="$scale" 'BEGIN { printf "%d", o + v * s + 0.5 }'; }
sy() { awk -v o="$py" -v v="$1" -v s="$scale" 'BEGIN { printf "%d", o + v * s + 0.5 }'; }

"$points_tool" A a 8 >"$E2E_TMP/strokes.txt"
[ "$(wc -l <"$E2E_TMP/strokes.txt")" -ge 2 ] || e2e_fail "no strokes for A: $(cat "$E2E_TMP/strokes.txt")"
e2e_log "strokes: $(wc -l <"$E2E_TMP/strokes.txt")"

# Press at the first point, move through the rest, release at the last. "reverse": pressed at the
# start, the pointer goes to the far end and walks the stroke back. "half": a screenshot
# (half.png) half way, with the button still down.
trace_stroke() {
    local form=$1 stroke=$2 way=${3:-forward} line pts=() cmd=()
    line=$(awk -v f="$form" -v s="$stroke" '$1 == f && $2 == s { $1 = ""; $2 = ""; print }' "$E2E_TMP/strokes.txt")
    [ -n "$line" ] || e2e_fail "no stroke $form $stroke"
    read -ra pts <<<"$line"
    if [ "$way" = reverse ]; then
        local i rev=("${pts[0]}")
        for ((i = ${#pts[@]} - 1; i >= 0; i--)); do rev+=("${pts[i]}"); done
        pts=("${rev[@]}")
    fi
    local first=${pts[0]} p i=0 halfway=$((${#pts[@]} / 2))
    cmd=(mousemove --sync "$(sx "${first%,*}")" "$(sy "${first#*,}")" mousedown 1)
    for p in "${pts[@]:1}"; do
        i=$((i + 1))
        cmd+=(mousemove --sync "$(sx "${p%,*}")" "$(sy "${p#*,}")" sleep 0.01)
        if [ "$way" = half ] && [ "$i" -eq "$halfway" ]; then
            xdotool "${cmd[@]}"
            cmd=()
            wait_inked "$p"
        fi
    done
    cmd+=(mouseup 1)
    xdotool "${cmd[@]}"
}

# Waits for the child's soft blue ink under the pointer at x,y, the button still held.
wait_inked() {
    local x=${1%,*} y=${1#*,} r g b
    for _ in $(seq 40); do
        e2e_screenshot "$E2E_TMP/half.png"
        read -r r g b < <(e2e_pixel "$E2E_TMP/half.png" "$(sx "$x")" "$(sy "$y")") || true
        # Over the printed red line the blue ink leaves blue leading red.
        [ "$b" -gt $((r + 10)) ] && [ "$b" -gt $((g + 30)) ] && return 0
        sleep 0.1
    done
    e2e_fail "no ink at $x,$y while drawing: $r $g $b"
}

# A pixel of the picture, "r g b", from the latest screenshot.
picture_pixel() { e2e_pixel "$E2E_TMP/shot.png" "$(sx "$1")" "$(sy "$2")"; }
green_at() {
    local r g b
    read -r r g b < <(picture_pixel "$1" "$2") || true
    [ "$g" -gt 120 ] && [ "$r" -lt 110 ] && [ "$b" -lt 120 ]
}
# Middle point of a stroke, in picture pixels.
stroke_middle() {
    awk -v f="$1" -v s="$2" '$1 == f && $2 == s { print $(3 + int((NF - 2) / 2)) }' "$E2E_TMP/strokes.txt" | tr , ' '
}
# Waits for a screenshot in which the middle of the stroke is green (or, with "not", is not).
wait_green() {
    local form=$1 stroke=$2 want=${3:-green} x y
    read -r x y < <(stroke_middle "$form" "$stroke")
    for _ in $(seq 40); do
        e2e_screenshot "$E2E_TMP/shot.png"
        if green_at "$x" "$y"; then [ "$want" = green ] && return 0; else [ "$want" = not ] && return 0; fi
        sleep 0.1
    done
    e2e_fail "stroke $form $stroke at $x,$y: want $want, pixel $(picture_pixel "$x" "$y")"
}

# The capital's first stroke the wrong way round: pressed at its start, then drawn from its end
# back to the start. It is inked, not taken, and fades back to the picture.
read -r mx my < <(stroke_middle 0 0)
e2e_screenshot "$E2E_TMP/before.png"
paper=$(e2e_pixel "$E2E_TMP/before.png" "$(sx "$mx")" "$(sy "$my")")
trace_stroke 0 0 reverse
faded=0
for _ in $(seq 40); do
    e2e_screenshot "$E2E_TMP/shot.png"
    green_at "$mx" "$my" && e2e_fail "the stroke drawn backwards turned green"
    [ "$(picture_pixel "$mx" "$my")" = "$paper" ] && { faded=1; break; }
    sleep 0.1
done
[ "$faded" = 1 ] || e2e_fail "the stroke drawn backwards did not fade: $(picture_pixel "$mx" "$my"), paper $paper"
e2e_log "the first stroke drawn backwards is not taken and fades"

trace_stroke 0 0
wait_green 0 0
e2e_log "the capital's first stroke is green"

# The small letter first, then the rest of the capital: either order is fine. The first stroke
# of the small letter is inked as the pointer goes.
n=$(awk '$1 == 1' "$E2E_TMP/strokes.txt" | wc -l)
for ((s = 0; s < n; s++)); do
    if [ "$s" = 0 ]; then trace_stroke 1 0 half; else trace_stroke 1 "$s"; fi
    wait_green 1 "$s"
done
e2e_log "the small letter was inked while drawn"
if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$QARVEL_SCREENSHOT_DIR"
    convert "$E2E_TMP/half.png" -crop "${ww}x${wh}+$wx+$wy" +repage "$QARVEL_SCREENSHOT_DIR/tracing.png"
fi
e2e_log "the small letter is green"

last=$(($(awk '$1 == 0' "$E2E_TMP/strokes.txt" | wc -l) - 1))
for ((s = 1; s < last; s++)); do
    trace_stroke 0 "$s"
    wait_green 0 "$s"
done
e2e_record_start
trace_stroke 0 "$last"
e2e_record_stop 3
wait_green 0 "$last"
e2e_log "every stroke is green"
[ -n "${QARVEL_SCREENSHOT_DIR:-}" ] && convert "$E2E_TMP/shot.png" -crop "${ww}x${wh}+$wx+$wy" +repage "$QARVEL_SCREENSHOT_DIR/traced.png"

# The cheer, then the letter: each carried sound is found in the recording by the shape of its
# loudness, the cheer first.
python3 - "$E2E_REC" "$QARVEL_SOURCE_DIR/assets/cheer/cheer.wav" "$QARVEL_SOURCE_DIR/assets/sounds/01.wav" <<'PY' || e2e_fail "the cheer and the letter were not heard in order"
import math, struct, sys, wave

WIN = 441  # 10 ms at 44.1 kHz

def envelope(samples):
    out = []
    for i in range(0, len(samples) - WIN + 1, WIN):
        chunk = samples[i:i + WIN]
        out.append(math.sqrt(sum(v * v for v in chunk) / WIN))
    return out

def mono(path):
    w = wave.open(path)
    n, ch = w.getnframes(), w.getnchannels()
    data = struct.unpack("<%dh" % (n * ch), w.readframes(n))
    return list(data[::ch]), w.getframerate()

def best(rec, tpl):
    # Normalised correlation of loudness shapes at every offset: (score, offset in windows).
    m = len(tpl)
    tm = sum(tpl) / m
    tz = [v - tm for v in tpl]
    tn = math.sqrt(sum(v * v for v in tz)) or 1
    top = (-1, 0)
    for o in range(0, len(rec) - m + 1):
        seg = rec[o:o + m]
        sm = sum(seg) / m
        sz = [v - sm for v in seg]
        sn = math.sqrt(sum(v * v for v in sz)) or 1
        c = sum(a * b for a, b in zip(sz, tz)) / (sn * tn)
        top = max(top, (c, o))
    return top

raw = open(sys.argv[1], "rb").read()
rec = list(struct.unpack("<%dh" % (len(raw) // 2), raw[: len(raw) // 2 * 2]))
renv = envelope(rec)
cheer, _ = mono(sys.argv[2])
letter, rate = mono(sys.argv[3])
if rate != 44100:
    step = rate / 44100
    letter = [letter[int(i * step)] for i in range(int(len(letter) / step))]
c_score, c_at = best(renv, envelope(cheer))
l_score, l_at = best(renv, envelope(letter))
print(f"[e2e] cheer at {c_at * 10} ms (match {c_score:.2f}), letter at {l_at * 10} ms (match {l_score:.2f})", file=sys.stderr)
ok = c_score > 0.8 and l_score > 0.8 and l_at * 10 >= c_at * 10 + 450
sys.exit(0 if ok else 1)
PY
e2e_log "ok"
