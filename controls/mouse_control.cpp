// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/mouse_control.h"
#include "controls/scaled_view.h"
#include "controls/accessible.h"
#include "controls/focus_ring.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Turns mouse events, the Return and Enter keys and the keyboard focus into one set of signals, so
// handlers need not know which device was used. Mouse handlers emit directly, while keys go
// through press(), which emits the same three signals in the same order. Focus changes and
// keyboardUseChanged() both end in focusRests() and focusLeaves(), which share m_focusRests to
// keep each move paired with one leave.
MouseControl::MouseControl(QWidget *parent, const QString &name) : QWidget(parent)
{
    installAccessibility();
    setObjectName(name);
    setMouseTracking(true);
}

void MouseControl::setPressable(bool on)
{
    m_pressable = on;
    // Tab only: a click must leave the focus, and with it the picture, as it was.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void MouseControl::setLinkAddress(const QString &address)
{
    m_linkAddress = address;
    setPressable(true);
}

void MouseControl::press()
{
    emit pressed(Qt::LeftButton);
    emit clicked();
    emit released(Qt::LeftButton);
}

void MouseControl::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    emit pressed(e->button());
}

void MouseControl::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    // Qt sends the release to the control that took the press even when the pointer has moved off
    // it, so the position is tested: dragging away before letting go cancels the click but still
    // reports the release.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    emit released(e->button());
}

void MouseControl::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    emit moved(e->position().toPoint());
}

void MouseControl::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    emit left();
}

void MouseControl::keyPressEvent(QKeyEvent *e)
{
    if (m_pressable && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        // Repeats are accepted but do nothing, so holding Return presses once and the repeats do
        // not travel on to the parent.
        if (!e->isAutoRepeat())
            press();
        return;
    }
    QWidget::keyPressEvent(e);
}

void MouseControl::focusRests()
{
    if (m_focusRests)
        return;
    m_focusRests = true;
    update();
    emit moved(rect().center());
}

void MouseControl::silenceWithin(QWidget *window)
{
    // Content drawn scaled lives in its view's scene, no longer among the window's children.
    QList<QWidget *> roots{window};
    for (ScaledView *view : window->findChildren<ScaledView *>())
        if (view->content())
            roots << view->content();
    for (QWidget *root : roots)
        for (MouseControl *c : root->findChildren<MouseControl *>())
            c->blockSignals(true);
}

void MouseControl::focusLeaves()
{
    // Focus may go without ever having rested here, as when keyboard use was off; then no leave is
    // reported.
    if (!m_focusRests)
        return;
    m_focusRests = false;
    update();
    emit left();
}

void MouseControl::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    if (FocusRing::shown())
        focusRests();
}

void MouseControl::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    focusLeaves();
}

void MouseControl::keyboardUseChanged(bool on)
{
    if (on && hasFocus())
        focusRests();
    else if (!on)
        focusLeaves();
}
