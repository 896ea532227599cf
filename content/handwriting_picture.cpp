// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/handwriting_picture.h"

#include <QPainterPathStroker>

namespace strokes {

// Works out where a capital and a small letter stand in their picture and turns their strokes into
// filled ink outlines. pictureLayout starts from the shared rules, measures each letter's ink with
// its pen at x 0, then shifts both pens sideways to centre the pair.
PictureLayout pictureRules()
{
    constexpr qreal xHeight = 84;
    constexpr qreal base = 232;
    static_assert(base - kMarkTop * xHeight / kXHeight > 20, "the marks above capitals fit");
    static_assert(base + (kDescender + 0.8) * xHeight / kXHeight < kPictureHeight, "the descenders fit");
    const qreal u = xHeight / kXHeight;
    PictureLayout l;
    l.rules = {base - 2 * xHeight, base - xHeight, base, base + kDescender * u};
    l.xHeight = xHeight;
    l.unit = xHeight * 2 / 21.0;
    l.penWidth = xHeight * 0.11;
    l.capitalPen = QPointF(0, base);
    l.smallPen = QPointF(0, base);
    return l;
}

QPainterPath pictureInk(const QString &letter, const QTransform &t, qreal penWidth)
{
    QPainterPathStroker stroker;
    stroker.setWidth(penWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath ink;
    // glyph throws std::out_of_range for a letter without a handwriting form.
    for (const Stroke &s : glyph(letter).written()) {
        if (s.dot()) {
            QPainterPath spot;
            spot.addEllipse(t.map(s.start()), penWidth * 0.75, penWidth * 0.75);
            ink.addPath(spot);
        } else {
            // The centre line is mapped first and stroked afterwards, so penWidth counts in
            // picture pixels and t's slant cannot distort it.
            ink.addPath(stroker.createStroke(t.map(s.path)));
        }
    }
    // Overlapping outlines would cancel out under the default odd-even fill.
    ink.setFillRule(Qt::WindingFill);
    return ink;
}

PictureLayout pictureLayout(const QString &capital, const QString &small)
{
    PictureLayout l = pictureRules();
    const QRectF capBox = pictureInk(capital, l.capital(), l.penWidth).boundingRect();
    const QRectF smallBox = pictureInk(small, l.small(), l.penWidth).boundingRect();
    constexpr qreal gap = 130;
    const qreal inkWidth = capBox.width() + gap + smallBox.width();
    // With inks 200 and 100 wide, inkWidth is 430 and left 258, leaving 212 on either side.
    const qreal left = kPictureMargin + (kPictureWidth - kPictureMargin - inkWidth) / 2;
    l.capitalPen = QPointF(left - capBox.left(), l.rules.baseLine);
    l.smallPen = QPointF(left + capBox.width() + gap - smallBox.left(), l.rules.baseLine);
    return l;
}

} // namespace strokes
