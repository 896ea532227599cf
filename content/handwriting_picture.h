// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a handwriting picture (900 x 335, IMAGE\<code>.JPG) puts its letters: the capital and
// the small letter side by side on the notebook rules, the pair centred by its ink. The picture
// generator draws with this layout and the handwriting section traces with it, so a traced line
// lies on the printed one.
#pragma once

#include "content/strokes.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTransform>

namespace strokes {

constexpr int kPictureWidth = 900;
constexpr int kPictureHeight = 335;
// The notebook's red margin line; the letters stand to its right.
constexpr qreal kPictureMargin = 46;

struct PictureRules {
    qreal capLine = 0;
    qreal midLine = 0;
    qreal baseLine = 0;
    qreal descLine = 0;
};

struct PictureLayout {
    PictureRules rules;
    qreal xHeight = 0;  // picture pixels of the middle line's height
    qreal unit = 0;     // the size of the start marks
    qreal penWidth = 0; // the ink's width
    QPointF capitalPen; // each letter's origin on the base line
    QPointF smallPen;
    QTransform capital() const { return placement(capitalPen, xHeight); }
    QTransform small() const { return placement(smallPen, xHeight); }
};

// The rules and sizes every picture shares, with both pens at the left of the base line.
PictureLayout pictureRules();
// The layout of the picture of this capital and small letter.
PictureLayout pictureLayout(const QString &capital, const QString &small);
// A letter's ink as the picture draws it: each written stroke's centre line through t, stroked
// round at penWidth, a dot as a round spot.
QPainterPath pictureInk(const QString &letter, const QTransform &t, qreal penWidth);

} // namespace strokes
