#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Works the running program over AT-SPI, as a screen reader does.

Usage:
  a11y_check.py ready             exits 0 once the program's eight windows are on the bus
  a11y_check.py tree              every window a frame named by its title; every control that
                                  takes the focus an allowed role with a name, a description and
                                  an action; the names say what each control is
  a11y_check.py press WINDOW NAME the press action of the control named NAME in WINDOW
  a11y_check.py focus             each section opened by its launcher button's action; Tab there
                                  must bring focus events that name the focused control
  a11y_check.py texts             the text boxes and lines read their current values after a
                                  press or a pointer on a tile (xdotool)
Prints what fails and exits 1 on any failure."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ALPHABET = "A B C Ç D E Ə F G Ğ H X I İ J K Q L M N O Ö P R S Ş T U Ü V Y Z".split()
SMALL = "a b c ç d e ə f g ğ h x ı i j k q l m n o ö p r s ş t u ü v y z".split()
WINDOWS = ["QARVEL uşaqlar", "ABC lövhə", "Əlyazma", "1 2 3 . . .", "Vaxt", "Tülkü", "İnfo", "Çap"]
LAUNCHER = ["A B C", "əlyazma", "1 2 3", "vaxt", "tülkü, tülkü, tünbəki", "info", "söndür"]
NUMBERS = [str(n) for n in list(range(31)) + [40, 50, 60, 70, 80, 90, 100, 1000]]
# What a control that takes the focus may be: buttons, radio buttons and links, and the month
# calendar's own day table and year box.
CONTROL_ROLES = {"push button", "radio button", "link"}
CALENDAR_ROLES = {"table", "table cell", "spin button", "text"}
# The page of a document pane, which the arrows scroll.
DOCUMENT_ROLES = {"document frame"}
TEXT_ROLES = {"label", "static", "text"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def finish():
    sys.exit(1 if failures else 0)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "qarvel":
            return a
    sys.exit("qarvel is not on the accessibility bus")


def windows():
    app = application()
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def window(prefix):
    for w in windows():
        if w is not None and (w.name or "").startswith(prefix):
            return w
    sys.exit(f"no window named {prefix!r}")


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def actions(node):
    try:
        a = node.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def find(win, name, roles=None):
    for n in walk(win):
        if (n.name or "") == name and (roles is None or n.getRoleName() in roles):
            return n
    return None


def press(node):
    names = actions(node)
    for i, n in enumerate(names):
        if n.lower() in ("press", "click", "toggle"):
            node.queryAction().doAction(i)
            return True
    fail(f"{node.name!r} has no press action ({names})")
    return False


def check_tree():
    found = []
    for w in windows():
        if w is None:
            continue
        if w.getRoleName() != "frame":
            fail(f"window {w.name!r} is a {w.getRoleName()}, not a frame")
        for n in walk(w):
            found.append((n, w.name or ""))
    titles = [w.name or "" for w in windows() if w is not None]
    for title in WINDOWS:
        if not any(t.startswith(title) for t in titles):
            fail(f"no window named {title!r} (windows: {titles})")

    controls = 0
    for node, win in found:
        role = node.getRoleName()
        name = (node.name or "").strip()
        if role == "filler" and name:
            fail(f"{win}: a named filler {name!r} (a control without a role)")
        if not node.getState().contains(pyatspi.STATE_FOCUSABLE) or role == "frame":
            continue
        if role in CALENDAR_ROLES:
            continue
        if role in DOCUMENT_ROLES:
            if not name:
                fail(f"{win}: a document page without a name")
            continue
        controls += 1
        if role not in CONTROL_ROLES:
            fail(f"{win}: {name!r} takes the focus as a {role}")
        if not name or not (node.description or "").strip():
            fail(f"{win}: a {role} without a name or description ({name!r}, {node.description!r})")
        if not actions(node):
            fail(f"{win}: {name!r} ({role}) has no action")

    def names_in(prefix, role=None):
        return [n.name or "" for n, w in found if w.startswith(prefix) and (role is None or n.getRoleName() == role)]

    tiles = [n for n in names_in("ABC lövhə", "push button") if re.match(r"^\S \S, ", n)]
    if len(tiles) != 64:
        fail(f"{len(tiles)} tile buttons (a letter and a picture for each of the 32)")
    pairs = []
    for t in tiles:
        p = t.split(",")[0]
        if p not in pairs:
            pairs.append(p)
    if pairs != [f"{u} {s}" for u, s in zip(ALPHABET, SMALL)]:
        fail(f"tile names name the pairs {pairs}, not the alphabet's")
    if "A a, ayı" not in tiles:
        fail("tile A's name lacks its key word")
    launcher = names_in("QARVEL uşaqlar", "push button")
    if launcher != LAUNCHER:
        fail(f"launcher buttons are named {launcher}")
    colours = [n.name for n, w in found if w.startswith("İnfo") and n.description == "Fonu bu rəngə boya"
               and n.getRoleName() == "push button"]
    if len(set(colours)) != 16:
        fail(f"colour squares are named {colours}")
    links = [(n.name, n.description) for n, w in found if w.startswith("İnfo") and n.getRoleName() == "link"]
    if sorted(d.split(":")[0] for _, d in links) != ["https", "mailto"]:
        fail(f"the links are {links}")
    numbers = [n for n in names_in("1 2 3 . . .", "radio button") if n.isdigit()]
    if numbers != NUMBERS:
        fail(f"number radio buttons are named {numbers}")
    months = [n for n in names_in("Vaxt", "radio button") if re.match(r"^\d+\. ", n)]
    if len(months) != 12:
        fail(f"month radio buttons are named {months}")
    if len([n for n in names_in("Vaxt", "radio button") if n.endswith(("ertəsi", "axşamı", "günü"))]) != 7:
        fail("the weekday radio buttons are not named by their days")
    clocks = [n for n in names_in("Vaxt", "push button") if n.startswith("Saat ")]
    if len(clocks) != 6:
        fail(f"clock squares are {clocks}")
    sheets = names_in("Çap", "radio button")
    if len(sheets) != 36:
        fail(f"print sheets has {len(sheets)} sheet radio buttons: {sheets}")
    checked = [n.name for n, w in found if w.startswith("Çap") and n.getRoleName() == "radio button"
               and n.getState().contains(pyatspi.STATE_CHECKED)]
    if len(checked) != 1:
        fail(f"the sheet group has {checked} checked, not one")
    print(f"{len(found)} accessible objects, {controls} controls", flush=True)


def run_press(prefix, name):
    node = find(window(prefix), name)
    if node is None:
        fail(f"no control {name!r} in {prefix}")
    else:
        press(node)


# Each section through the launcher's press action, then Tab a few times; the focus events are
# gathered as they come.
SECTIONS = [("A B C", "ABC lövhə"), ("əlyazma", "Əlyazma"), ("1 2 3", "1 2 3 . . ."), ("vaxt", "Vaxt"),
            ("tülkü, tülkü, tünbəki", "Tülkü"), ("info", "İnfo")]


def check_focus():
    events = []
    current = {"section": None}

    def on_focus(event):
        if event.detail1 != 1 and not event.type.startswith("focus"):
            return
        try:
            events.append((current["section"], event.source.name or "", event.source.getRoleName()))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused", "focus:")
    launcher = window("QARVEL uşaqlar")
    steps = []
    for button, title in SECTIONS:
        steps.append(lambda b=button, t=title: (current.update(section=t), press(find(launcher, b, {"push button"}))))
        steps.append(lambda t=title: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + t,
                                                     "windowactivate", "--sync"], check=False,
                                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        steps.append(lambda: subprocess.run(["xdotool", "key", "--delay", "150", "Tab", "Tab", "Tab"], check=False))
    loop = GLib.MainLoop()

    def next_step():
        if not steps:
            GLib.timeout_add(1500, loop.quit)
            return False
        steps.pop(0)()
        return True

    GLib.timeout_add(1200, next_step)
    GLib.timeout_add(60000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused", "focus:")
    for _, title in SECTIONS:
        named = [(n, r) for s, n, r in events if s == title and n.strip() and r in CONTROL_ROLES and n not in LAUNCHER]
        if len(named) < 2:
            fail(f"{title}: Tab gave focus events {[(n, r) for s, n, r in events if s == title]}")
        else:
            print(f"{title}: focus on {named[:4]}", flush=True)


# Changes announced by the program, as (kind, description of the source, its name then).
announced = []


def on_change(event):
    try:
        announced.append((event.type, event.source.description or "", event.source.name or ""))
    except Exception:
        pass


def pump(secs):
    end = time.time() + secs
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, read, want, secs=5.0):
    got = None
    end = time.time() + secs
    while time.time() < end:
        got = read()
        if want(got):
            return got
        pump(0.1)
    fail(f"{what}: reads {got!r}")
    return got


def text_node(win, description):
    for n in walk(win):
        if n.getRoleName() in TEXT_ROLES and (n.description or "") == description:
            return n
    fail(f"no text {description!r} in {win.name!r}")
    return None


def read(node):
    return lambda: (node.name or "", text_of(node))


def check_texts():
    pyatspi.Registry.registerEventListener(on_change, "object:text-changed", "object:property-change:accessible-name")
    launcher = window("QARVEL uşaqlar")
    # Numbers: the digits box and the word box read the number pressed.
    press(find(launcher, "1 2 3", {"push button"}))
    numbers = window("1 2 3 . . .")
    press(find(numbers, "7", {"radio button"}))
    for desc, want in (("rəqəmlər", "7"), ("ədədin adı", " yeddi ")):
        node = text_node(numbers, desc)
        if node:
            wait_for(f"numbers {desc}", read(node), lambda g, w=want: g == (w.strip(), w))
    # The word box said so itself: a text change and a new name.
    pump(0.5)
    kinds = {k.split(":")[1] for k, d, _ in announced if d == "ədədin adı"}
    if not {"text-changed", "property-change"} <= kinds:
        fail(f"the word box announced {sorted(kinds)} on its change, not a text change and a new name")
    # Time: the text line reads the month pressed; the date and the clock lines read their values.
    press(find(launcher, "vaxt", {"push button"}))
    vaxt = window("Vaxt")
    march = next((n for n in walk(vaxt) if (n.name or "").endswith("Mart") and n.getRoleName() == "radio button"), None)
    if march is None:
        fail("no March button")
    else:
        press(march)
        node = text_node(vaxt, "mətn")
        if node:
            wait_for("time text line", read(node), lambda g: g[1] == " 3. ay  Mart (31 gün) ")
        if not march.getState().contains(pyatspi.STATE_CHECKED):
            fail("March is pressed but not checked")
    date = text_node(vaxt, "tarix")
    clock = text_node(vaxt, "saat")
    if date:
        wait_for("the date line", read(date), lambda g: re.fullmatch(r"\d\d\.\d\d\.\d{4}", g[0]) and g[1] == g[0])
    if clock:
        first = wait_for("the clock line", read(clock), lambda g: re.fullmatch(r"\d\d:\d\d:\d\d", g[0]) is not None)
        wait_for("the clock line a second later", read(clock), lambda g: g != first, 3)
    # Info: the heading reads the colour pressed.
    press(find(launcher, "info", {"push button"}))
    info = window("İnfo")
    node = text_node(info, "rəngin adı")
    press(find(info, "yaşıl rəng", {"push button"}))
    if node:
        wait_for("the colour heading", read(node), lambda g: g == ("yaşıl rəng", "yaşıl rəng"))
    # The board: the pointer on tile B's letter; the key-word box and the word strip follow it.
    press(find(launcher, "A B C", {"push button"}))
    board = window("ABC lövhə")
    tile = find(board, "B b, balıq", {"push button"})
    name = text_node(board, "açar söz")
    strip = text_node(board, "sözlər")
    if tile and name and strip:
        x, y = tile.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + 20), str(y + 20)], check=False)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + 24), str(y + 22)], check=False)
        wait_for("the key-word box", read(name), lambda g: g == ("balıq", "balıq"))
        wait_for("the word strip", read(strip), lambda g: g[0].startswith("b") and g[0] == g[1].strip())


if __name__ == "__main__":
    mode = sys.argv[1] if len(sys.argv) > 1 else "tree"
    if mode == "ready":
        sys.exit(0 if len([w for w in windows() if w is not None]) >= len(WINDOWS) else 1)
    if mode == "tree":
        check_tree()
    elif mode == "press":
        run_press(sys.argv[2], sys.argv[3])
    elif mode == "focus":
        check_focus()
    elif mode == "texts":
        check_texts()
    else:
        sys.exit(__doc__)
    finish()
