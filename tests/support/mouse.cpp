// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/mouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {
QPoint at(QWidget *w, QPoint pos) { return pos == QPoint(-1, -1) ? w->rect().center() : pos; }

void send(QWidget *w, QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held, QPoint pos)
{
    const QPointF local(pos);
    QMouseEvent e(type, local, w->mapToGlobal(local), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

namespace Mouse {
void move(QWidget *w, QPoint pos) { send(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at(w, pos)); }

void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w, Qt::MouseButton b, QPoint pos) { send(w, QEvent::MouseButtonPress, b, b, at(w, pos)); }
void release(QWidget *w, Qt::MouseButton b, QPoint pos) { send(w, QEvent::MouseButtonRelease, b, Qt::NoButton, at(w, pos)); }

void click(QWidget *w, Qt::MouseButton b)
{
    press(w, b);
    release(w, b);
}

void pressAndDragOff(QWidget *w, Qt::MouseButton b)
{
    press(w, b);
    release(w, b, QPoint(w->width() + 20, w->height() + 20));
}
} // namespace Mouse
