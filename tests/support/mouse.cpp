// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/mouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
// The widget that took the last press: its release goes there, wherever the pointer is, as the
// window system's implicit grab does.
QPointer<QWidget> g_pressed;

QPoint at(QWidget *w, QPoint pos) { return pos == QPoint(-1, -1) ? w->rect().center() : pos; }

// The widget the pointer finds at a point of w: a widget lying over w there (a pane, a sibling
// raised above it) takes the event as it would on screen. w's own children do not: the event
// stands for w as a whole and reaches it as though through them. A widget that is not shown
// has nothing on top of it.
QWidget *onTop(QWidget *w, QPoint &pos)
{
    if (!w->isVisible())
        return w;
    QWidget *window = w->window();
    const QPoint inWindow = w->mapTo(window, pos);
    QWidget *top = window->childAt(inWindow);
    if (!top)
        top = window;
    if (top == w || w->isAncestorOf(top))
        return w;
    pos = top->mapFrom(window, inWindow);
    return top;
}

void send(QWidget *w, QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held, QPoint pos)
{
    const QPointF local(pos);
    QMouseEvent e(type, local, w->mapToGlobal(local), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

namespace Mouse {
void move(QWidget *w, QPoint pos)
{
    pos = at(w, pos);
    QWidget *top = onTop(w, pos);
    send(top, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, pos);
}

void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w, Qt::MouseButton b, QPoint pos)
{
    pos = at(w, pos);
    QWidget *top = onTop(w, pos);
    g_pressed = top;
    send(top, QEvent::MouseButtonPress, b, b, pos);
}

void release(QWidget *w, Qt::MouseButton b, QPoint pos)
{
    pos = at(w, pos);
    QWidget *target = g_pressed;
    g_pressed = nullptr;
    if (target)
        pos = target->mapFromGlobal(w->mapToGlobal(pos));
    else
        target = onTop(w, pos);
    send(target, QEvent::MouseButtonRelease, b, Qt::NoButton, pos);
}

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
