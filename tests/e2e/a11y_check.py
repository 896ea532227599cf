#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's accessibility tree over AT-SPI, as a screen reader does, and
checks that every control a child can use has a name and a description, and that the names say
what the issue of each control is: tiles their letters and key word, windows their titles.
Usage: a11y_check.py  (prints what fails, exits 1 on any failure)"""
import re
import sys
import pyatspi

CONTROLS = {"push button", "check box", "toggle button", "radio button", "spin button"}
ALPHABET = "A B C Ç D E Ə F G Ğ H X I İ J K Q L M N O Ö P R S Ş T U Ü V Y Z".split()
SMALL = "a b c ç d e ə f g ğ h x ı i j k q l m n o ö p r s ş t u ü v y z".split()
WINDOWS = ["QARVEL uşaqlar", "ABC lövhə", "Əlyazma", "1 2 3 . . .", "Vaxt", "Tülkü", "İnfo", "Çap"]
LAUNCHER = ["A B C", "əlyazma", "1 2 3", "vaxt", "tülkü, tülkü, tünbəki", "info", "söndür"]
NUMBERS = [str(n) for n in list(range(31)) + [40, 50, 60, 70, 80, 90, 100, 1000]]


def nodes(node, window, out, depth=0):
    try:
        out.append((node.getRoleName(), node.name or "", node.description or "", window))
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and depth < 40:
                nodes(child, window, out, depth + 1)
    except Exception:
        pass


desktop = pyatspi.Registry.getDesktop(0)
apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
app = next((a for a in apps if a is not None and a.name == "qarvel"), None)
if app is None:
    sys.exit("qarvel is not on the accessibility bus")
found = []
titles = []
for i in range(app.childCount):
    w = app.getChildAtIndex(i)
    titles.append(w.name)
    nodes(w, w.name, found)

failures = []
for title in WINDOWS:
    if not any(t.startswith(title) for t in titles):
        failures.append(f"no window named {title!r} (windows: {titles})")
for role, name, desc, window in found:
    if role in CONTROLS and (not name.strip() or not desc.strip()):
        failures.append(f"{window}: a {role} without a name or description ({name!r}, {desc!r})")

def names_in(prefix, role=None):
    return [n for r, n, d, w in found if w.startswith(prefix) and (role is None or r == role)]

tiles = [n for n in names_in("ABC lövhə") if re.match(r"^\S \S, ", n)]
pairs = sorted({n.split(",")[0] for n in tiles}, key=lambda p: ALPHABET.index(p.split()[0]) if p.split()[0] in ALPHABET else 99)
want_pairs = [f"{u} {s}" for u, s in zip(ALPHABET, SMALL)]
if pairs != want_pairs:
    failures.append(f"tile names name the pairs {pairs}, not the alphabet's")
if not any(n.startswith("A a, ") and len(n) > 6 for n in tiles):
    failures.append("tile A's name lacks its key word")
launcher = names_in("QARVEL uşaqlar", "push button")
if launcher != LAUNCHER:
    failures.append(f"launcher buttons are named {launcher}")
colours = [n for r, n, d, w in found if w.startswith("İnfo") and d == "Fonu bu rəngə boya"]
if len(set(colours)) != 16 or not all(colours):
    failures.append(f"colour squares are named {colours}")
numbers = [n for n in names_in("1 2 3 . . .", "check box") if n.isdigit()]
if numbers != NUMBERS:
    failures.append(f"number buttons are named {numbers}")
months = [n for n in names_in("Vaxt", "check box") if re.match(r"^\d+\. ", n)]
if len(months) != 12:
    failures.append(f"month buttons are named {months}")
if len([n for n in names_in("Vaxt", "check box") if n.endswith(("ertəsi", "axşamı", "günü"))]) != 7:
    failures.append("the weekday buttons are not named by their days")
sheets = names_in("Çap", "push button") + names_in("Çap", "toggle button") + names_in("Çap", "check box")
if len(sheets) < 36:
    failures.append(f"print sheets has {len(sheets)} named buttons: {sheets}")
for f in failures:
    print("FAIL:", f)
print(f"{len(found)} accessible objects, {sum(1 for r, *_ in found if r in CONTROLS)} controls")
sys.exit(1 if failures else 0)
