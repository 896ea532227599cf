// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QList>

class QPainter;
class QWidget;

// Keyboard use. Once a key that moves or presses (Tab, an arrow, Return, F6) has been used, the
// focused control wears a thick ring and does what a resting pointer does; the first use of the
// mouse takes both away again, so what a child sees with the mouse stays exactly as it was.
namespace FocusRing {

bool shown();
// Turns keyboard use on or off; the focused control is repainted and told.
void setShown(bool on);

// Draws the ring inside the widget's rectangle while it has the focus and keyboard use is on.
void paint(QWidget *widget, QPainter &painter);
inline constexpr int kWidth = 4;
QColor ringColor(); // the band
QColor lineColor(); // the line on either side of it

// Controls that the arrows move between: the arrow goes to the nearest member of the same grid
// in its direction, as the controls lie on screen.
void joinGrid(QWidget *widget, const char *grid);
bool inGrid(const QWidget *widget);
// The member an arrow key moves to from `from`, or nullptr where there is none.
QWidget *neighbour(QWidget *from, int key);

// Tab goes through the controls in this order, and the window's focus starts on the first.
void setTabOrder(const QList<QWidget *> &order);

} // namespace FocusRing
