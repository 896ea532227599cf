// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/shape.h"
#include "content/colors.h"
#include "controls/focus_ring.h"

#include <QPainter>

// Draws a rectangle from a stored pen and an optional fill. The setters record values and ask for
// a repaint; paintEvent() reads them back and paints the focus ring last, on top.
Shape::Shape(QWidget *parent, const QString &name) : MouseControl(parent, name) {}

void Shape::setPen(BgrColor colorBgr, int width)
{
    if (m_penColor == colorBgr && m_penWidth == width)
        return;
    m_penColor = colorBgr;
    m_penWidth = width;
    update();
}

void Shape::setFill(BgrColor colorBgr)
{
    m_filled = true;
    m_fill = colorBgr;
    update();
}

void Shape::setNoFill()
{
    m_filled = false;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A width below 1 is drawn as 1. With a width of 4 the path moves in by 2, so the stroke ends
    // at the edge.
    const int w = qMax(1, m_penWidth);
    // The outline lies inside the shape's rectangle, as the pen width grows inwards.
    const QRectF r = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    p.setPen(QPen(bgr(m_penColor), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(m_filled ? QBrush(bgr(m_fill)) : Qt::NoBrush);
    p.drawRect(r);
    FocusRing::paint(this, p);
}
