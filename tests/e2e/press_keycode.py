#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Presses physical keys by their X key codes through XTest, so the keyboard layout in force
decides the character, as on a real keyboard. Usage: press_keycode.py [shift+]CODE ..."""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

SHIFT_L = 50  # the left Shift key on every evdev keymap

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")


def key(code, down):
    xtst.XTestFakeKeyEvent(display, code, down, 0)
    x11.XSync(display, 0)


for word in sys.argv[1:]:
    shifted = word.startswith("shift+")
    code = int(word.split("+")[-1])
    if shifted:
        key(SHIFT_L, 1)
    key(code, 1)
    time.sleep(0.03)
    key(code, 0)
    if shifted:
        key(SHIFT_L, 0)
    time.sleep(0.1)
x11.XCloseDisplay(display)
