// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colour emoji from Noto Color Emoji, the friendly drawings of animals and things.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

namespace gen {

// One emoji drawn at `pixels` and cut to its ink, transparent around it. 109 px is the font's
// own bitmap size; larger sizes are scaled by Qt. Stops the generator when a code point is not
// in the emoji font or the drawing has no colour, which is what a fallback glyph looks like.
const QImage &emoji(const QString &text, int pixels = 109);

// The bounding box of what is not transparent (alpha above 8); empty for a blank picture.
QRect opaqueBounds(const QImage &img);

// Draws an emoji (UTF-8) so that its larger side is `side` pixels, centred on `centre`, turned
// by `angle` degrees and mirrored when asked. It is scaled smoothly to twice that size and drawn
// at half, so small emoji keep smooth edges.
void drawEmoji(QPainter &p, const char *utf8, QPointF centre, qreal side, qreal angle = 0, bool mirrored = false);

// Draws a picture centred in an area, as large as fits, keeping its proportions.
void drawFitted(QPainter &p, const QImage &img, const QRectF &area);

} // namespace gen
