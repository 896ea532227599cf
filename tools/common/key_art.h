// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture of each key word, one drawing shared by the board's key pictures and tiles, the
// print sheets and any other picture that shows the same thing.
#include <QImage>
#include <QRectF>

class QPainter;
struct LetterEntry;

namespace gen {

// The key word's drawing, cut to its ink, transparent around it (about 1000 px on its longer side).
QImage keyArt(const LetterEntry &letter);

// Drawn by hand in a square box: a pomegranate with its crown and leaves and a cut half showing the
// seeds, and a pear-shaped glass of tea on its saucer with a lump of sugar.
void drawPomegranate(QPainter &p, const QRectF &box);
void drawTeaGlass(QPainter &p, const QRectF &box);

} // namespace gen
