#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The month calendar of the time section read from a screenshot: the seven weekday names whole
# (B.e. Ç.a. Ç. C.a. C. Ş. B.) and the sixth week row of September 2013 (30 1 2 3 4 5 6) clear
# of the today line below it, at full size and wherever the windows are drawn smaller (small
# screens, desktop scales; CMakeLists.txt runs it on each).
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run_program
e2e_launcher_click 332
e2e_wait_window "Form_VAXT" 'Vaxt' 10
e2e_wait_settled 'Vaxt'
read -r wx wy ww wh < <(e2e_geometry "$(e2e_window_id 'Vaxt')")
# The 900 x 741 panel fills the client area at the window's scale; the 198 x 160 calendar lies
# at 550, 414 in it. A margin around it lets the check find its edges itself.
crop=$(awk -v x="$wx" -v y="$wy" -v w="$ww" -v h="$wh" 'BEGIN{s = w / 900; if (h / 741 < s) s = h / 741;
    printf "%dx%d+%d+%d\n", 198 * s + 24, 160 * s + 24, x + (w - 900 * s) / 2 + 550 * s - 12, y + (h - 741 * s) / 2 + 414 * s - 12}')
e2e_log "time window at $wx,$wy ${ww}x$wh; calendar looked for in $crop"
e2e_settled_shot "$E2E_TMP/calendar.png" "$crop"
convert "$E2E_TMP/calendar.png" -compress none ppm:"$E2E_TMP/calendar.ppm"
if [ -n "${QARVEL_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$QARVEL_SCREENSHOT_DIR"
    cp "$E2E_TMP/calendar.png" "$QARVEL_SCREENSHOT_DIR/calendar.png"
fi
cat >"$E2E_TMP/check.py" <<'PY'
import sys
def read_ppm(path):
    tok = open(path).read().split()
    assert tok[0] == 'P3'
    w, h, mx = int(tok[1]), int(tok[2]), int(tok[3])
    v = list(map(int, tok[4:]))
    px = [[tuple(v[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]
    return w, h, px
w, h, px = read_ppm(sys.argv[1])
lum = lambda p: (p[0] * 299 + p[1] * 587 + p[2] * 114) // 1000
def fail(msg):
    print("[e2e] " + msg); sys.exit(1)
nav = lambda p: abs(p[0] - 48) < 40 and abs(p[1] - 140) < 40 and abs(p[2] - 198) < 40
rows = [sum(nav(p) for p in r) for r in px]
best = max(rows)
if best < 50: fail("no calendar navigation bar in the picture")
top = next(y for y in range(h) if rows[y] > best * 0.8)
navbot = top
while navbot + 1 < h and rows[navbot + 1] > best * 0.3: navbot += 1
xs = [x for x in range(w) if nav(px[(top + navbot) // 2][x])]
left, right = xs[0], xs[-1]
width = right - left + 1
scale = width / 198.0
frac = lambda y, f: sum(f(px[y][x]) for x in range(left, right + 1)) / width
white = lambda p: lum(p) >= 252
while navbot + 1 < h and frac(navbot + 1, nav) > 0.02: navbot += 1
y = navbot + 1
while y < h and frac(y, white) < 0.8: y += 1
body = y
# (a rule under the navigation bar is no text)
header = [yy for yy in range(navbot + 1, body) if frac(yy, lambda p: lum(p) < 160) < 0.5]
y = body + 3
while y < h and frac(y, white) >= 0.05: y += 1
if y >= h: fail("no today line below the days")
linetop = y
gap = max(1, round(scale))
for yy in range(linetop - gap, linetop):
    if frac(yy, white) < 0.95: fail("the sixth week row runs into the today line (row %d above it is not clear)" % (linetop - yy))
ink6 = [yy for yy in range(linetop - int(22 * scale), linetop) if frac(yy, lambda p: lum(p) < 215) > 0.01]
if not ink6: fail("no sixth week row above the today line")
# Weekday names: B.e. Ç.a. Ç. C.a. C. Ş. B. -- a capital, then a small letter where the name has one.
want = [2, 2, 1, 2, 1, 1, 1]
got = []
for c in range(7):
    x0, x1 = left + round(c * width / 7), left + round((c + 1) * width / 7)
    ink = lambda x, y: lum(px[y][x]) < 160
    cols = [x for x in range(x0, x1) if any(ink(x, yy) for yy in header)]
    runs, run = [], []
    for x in cols:
        if run and x != run[-1] + 1:
            runs.append(run); run = []
        run.append(x)
    if run: runs.append(run)
    heights = []
    for r in runs:
        ys = [yy for yy in header for x in r if ink(x, yy)]
        heights.append(max(ys) - min(ys) + 1)
    cap = max(heights) if heights else 0
    got.append(sum(1 for hh in heights if hh >= 0.45 * cap))
print("calendar %dx%d at scale %.2f; header rows %d-%d, today line at %d; tall glyphs per weekday %s" % (width, linetop - top, scale, header[0], header[-1], linetop, got))
if got != want: fail("weekday names cut short: tall glyphs %s, whole names have %s" % (got, want))

PY
python3 "$E2E_TMP/check.py" "$E2E_TMP/calendar.ppm" >&2 || e2e_fail "the calendar is cut (screenshot above)"
e2e_quit_by_escape
e2e_log "ok"
