// SPDX-FileCopyrightText: 2027 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// For a window just shown and not yet exposed: while the window manager frames and maps it (a
// few milliseconds on X), what its first exposure would otherwise pay for first is paid ahead.
//  - The back buffer's pages are faulted in on a worker thread (about 650 for the board).
//  - The window is drawn once into a one-pixel image on this thread: the fonts' glyphs are
//    made, the pictures taken from their decoders, the drawing code is read in.
// Nothing is drawn on screen; the exposure draws and sends the window as ever. It needs its
// window's map request already sent.
void drawAheadOfExposure(QWidget *window);
