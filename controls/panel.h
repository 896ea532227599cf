// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include "controls/geometry.h"
#include "controls/mouse_control.h"

// A panel with a colour, an optional one-pixel border and up to two bevels (outer, inner).
class Panel : public MouseControl {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    Panel(QWidget *parent, const QString &name, BgrColor color = Colors::White);

    void setColor(BgrColor color);
    BgrColor color() const { return m_color; }
    void setBevels(Bevel outer, Bevel inner);
    void setBorder(bool single);
    // A sunken 3-D border (two pixels) in place of the single line.
    void setSunkenBorder();
    // Which edges carry the bevels (some windows draw them on top, right and bottom only).
    void setBevelEdges(Qt::Edges edges);
    // The framed edge of the section panels: lowered outer, raised inner, single border.
    void setFramedEdge(Qt::Edges edges = Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    BgrColor m_color = Colors::White;
    Bevel m_outer = Bevel::None;
    Bevel m_inner = Bevel::None;
    bool m_border = false;
    bool m_sunken = false;
    Qt::Edges m_edges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
};

// A panel set into another: single border, raised inner bevel, at its place in the parent.
Panel *innerPanel(QWidget *parent, const QString &name, const Box &box, BgrColor color);
