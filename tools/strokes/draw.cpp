// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/draw.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace strokes {

void drawArrow(QPainter &p, QPointF from, QPointF to, const QColor &c, qreal width)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Coincident ends give no direction and would divide by zero below; returning before save()
    // keeps the painter's state stack balanced.
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const qreal head = width * 2.8;
    const QPointF base = to - u * head;
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The shaft stops just inside the head so its round cap stays hidden under the fill. At width
    // 10 the head is 28 long, and the shaft ends 23 short of the tip.
    p.drawLine(from, base + u * (width * 0.5));
    p.setPen(QPen(c, width * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPolygon(QPolygonF{to, base + n * head * 0.62, base - n * head * 0.62});
    p.restore();
}

void drawStartMarks(QPainter &p, const Written &w, const QTransform &t, qreal unit)
{
    QFont numberFont(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels and kept at 1 or more, since Qt rejects a pixel size of zero.
    numberFont.setPixelSize(qMax(1, qRound(1.35 * unit)));
    numberFont.setBold(true);
    numberFont.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(numberFont);
    const qreal halo = std::max(1.0, 0.2 * unit);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const StartMark &m : startMarks(w, t, unit)) {
        if (m.arrow()) {
            // The wider white arrow goes first, so the green one on top keeps a white edge.
            drawArrow(p, m.arrowFrom, m.arrowTo, Qt::white, kMarkArrowWidth * unit + 2 * halo);
            drawArrow(p, m.arrowFrom, m.arrowTo, kMarkColour, kMarkArrowWidth * unit);
        }
        p.setPen(QPen(Qt::white, halo));
        p.setBrush(kMarkColour);
        p.drawEllipse(m.dot, kMarkDot * unit, kMarkDot * unit);
        // the number, with a white halo so it reads on the rules
        QPainterPath num;
        const QString text = QString::number(m.number);
        // addText() takes the left end of the baseline, so this centres the digits on the label:
        // advance 12 and cap height 10 at (50, 50) start at (44, 55).
        num.addText(m.label - QPointF(fm.horizontalAdvance(text) / 2, -fm.capHeight() / 2), numberFont, text);
        p.setPen(QPen(Qt::white, 2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The pen straddles the outline, so filling afterwards covers its inner half and leaves a
        // rim one halo wide.
        p.drawPath(num);
        p.fillPath(num, kMarkColour);
    }
    p.restore();
}

void drawInk(QPainter &p, const Written &w, const QTransform &t, qreal pen, const QColor &ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Stroke &s : w.strokes) {
        if (s.dot()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(t.map(s.start()), pen * 0.75, pen * 0.75);
        } else {
            p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            // Mapping the path rather than the painter keeps `pen` unscaled by `t`.
            p.drawPath(t.map(s.path));
        }
    }
    p.restore();
}

} // namespace strokes
