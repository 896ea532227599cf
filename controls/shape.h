// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include "controls/mouse_control.h"

// A rectangle with a pen and an optional solid fill; transparent inside when it has no fill.
class Shape : public MouseControl {
    Q_OBJECT
public:
    Shape(QWidget *parent, const QString &name);

    void setPen(BgrColor color, int width);
    BgrColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    void setFill(BgrColor color);
    void setNoFill();
    bool hasFill() const { return m_filled; }
    BgrColor fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    BgrColor m_penColor = Colors::Black;
    int m_penWidth = 1;
    bool m_filled = false;
    BgrColor m_fill = Colors::White;
};
