// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QPoint>
#include <Qt>

class QWidget;

// Mouse events sent straight to a widget, as the platform delivers them (offscreen has no pointer).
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
