// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the generators share to draw the handwriting model: the one arrow of the start marks, the
// start marks themselves, and a written word as solid ink. The pictures, the sheets and the
// contact sheet all draw through these, so one stroke gets one arrow wherever it is printed.
#pragma once

#include "content/strokes.h"

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QTransform>

namespace strokes {

// The marks' green.
inline const QColor kMarkColour(0, 145, 75);

// An arrow from `from` to `to`, `width` thick, its head in proportion to the width.
void drawArrow(QPainter &p, QPointF from, QPointF to, const QColor &c, qreal width);

// The start marks of the strokes of `strokes` whose letter is the first one (letterOf 0): a
// numbered dot beside where each stroke starts and an arrow the way the pen goes, placed by
// startMarks() so they cover no ink and no other mark. `unit` is the marks' size in pixels
// (the dot's radius is 0.8 unit).
void drawStartMarks(QPainter &p, const Written &w, const QTransform &t, qreal unit);

// The word as solid ink: every stroke's centre line, round-capped at `pen`; dots as round spots.
void drawInk(QPainter &p, const Written &w, const QTransform &t, qreal pen, const QColor &ink);

} // namespace strokes
