// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPoint>
#include <Qt>

class QWidget;

// Mouse events as the platform delivers them (offscreen has no pointer): a move or press goes to
// the given widget, unless another widget lies over it at that point, which then takes it; a
// release goes to the widget that took the press.
namespace Mouse {
void move(QWidget *w, QPoint pos = QPoint(-1, -1));         // default: the centre
void leave(QWidget *w);
void press(QWidget *w, Qt::MouseButton b = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
void release(QWidget *w, Qt::MouseButton b = Qt::LeftButton, QPoint pos = QPoint(-1, -1));
// Press and release over the centre.
void click(QWidget *w, Qt::MouseButton b = Qt::LeftButton);
// Press over the centre, release outside the widget.
void pressAndDragOff(QWidget *w, Qt::MouseButton b = Qt::LeftButton);
}
