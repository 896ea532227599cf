// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/panel.h"
#include "content/colors.h"

#include <QPainter>

// Paints a filled rectangle with nested one-pixel frames, worked from the outside in: the border
// first, then the outer bevel, then the inner. The setters only store what to draw and ask for a
// repaint, and paintEvent() puts it together. innerPanel() builds a ready-made variant through the
// same setters.
Panel::Panel(QWidget *parent, const QString &name, BgrColor colorBgr) : MouseControl(parent, name), m_color(colorBgr)
{
    // Qt no longer clears the area behind the panel, so paintEvent() has to go on filling the
    // whole rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(BgrColor colorBgr)
{
    if (m_color == colorBgr)
        return;
    m_color = colorBgr;
    update();
}

void Panel::setBevels(Bevel outer, Bevel inner)
{
    m_outer = outer;
    m_inner = inner;
    update();
}

void Panel::setBorder(bool single)
{
    m_border = single;
    update();
}

void Panel::setSunkenBorder()
{
    // paintEvent() tests m_sunken before m_border, so these two frames replace the single line.
    m_border = true;
    m_sunken = true;
    update();
}

void Panel::setBevelEdges(Qt::Edges edges)
{
    m_edges = edges;
    update();
}

void Panel::setFramedEdge(Qt::Edges edges)
{
    // The border still runs round all four sides; the edges given limit only the bevels.
    setBorder(true);
    setBevels(Bevel::Lowered, Bevel::Raised);
    setBevelEdges(edges);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, bgr(m_color));
    // Draws one frame and then shrinks r on the drawn sides only, so the next frame lies just
    // inside. On a 100 by 50 panel the border leaves 98 by 48; an outer bevel on top, right and
    // bottom then leaves 97 by 46, still touching the border on the left.
    auto frame = [&](const QColor &topLeft, const QColor &bottomRight, Qt::Edges edges) {
        // right() and bottom() are the last pixel row and column already.
        const QRect &a = r;
        if (edges & Qt::TopEdge) { p.setPen(topLeft); p.drawLine(a.topLeft(), a.topRight()); }
        if (edges & Qt::LeftEdge) { p.setPen(topLeft); p.drawLine(a.topLeft(), a.bottomLeft()); }
        if (edges & Qt::BottomEdge) { p.setPen(bottomRight); p.drawLine(a.bottomLeft(), a.bottomRight()); }
        if (edges & Qt::RightEdge) { p.setPen(bottomRight); p.drawLine(a.topRight(), a.bottomRight()); }
        r.adjust(edges & Qt::LeftEdge ? 1 : 0, edges & Qt::TopEdge ? 1 : 0,
                 edges & Qt::RightEdge ? -1 : 0, edges & Qt::BottomEdge ? -1 : 0);
    };
    // Both are translucent, so the bevels tint the panel's own colour. Raised puts light at the
    // top and left, lowered swaps the two.
    const QColor light(255, 255, 255, 170), dark(0, 0, 0, 140);
    const Qt::Edges all = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    if (m_sunken) {
        frame(QColor(128, 128, 128), QColor(255, 255, 255), all);
        frame(QColor(64, 64, 64), QColor(212, 208, 200), all);
    } else if (m_border)
        frame(QColor(0, 0, 0, 200), QColor(0, 0, 0, 200), Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    if (m_outer != Bevel::None)
        frame(m_outer == Bevel::Raised ? light : dark, m_outer == Bevel::Raised ? dark : light, m_edges);
    if (m_inner != Bevel::None)
        frame(m_inner == Bevel::Raised ? light : dark, m_inner == Bevel::Raised ? dark : light, m_edges);
}

Panel *innerPanel(QWidget *parent, const QString &name, const Box &box, BgrColor colorBgr)
{
    auto *p = new Panel(parent, name, colorBgr);
    place(p, box);
    p->setBorder(true);
    p->setBevels(Panel::Bevel::None, Panel::Bevel::Raised);
    return p;
}
