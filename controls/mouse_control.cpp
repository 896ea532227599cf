// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/mouse_control.h"

#include <QMouseEvent>

MouseControl::MouseControl(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

void MouseControl::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    emit pressed(e->button());
}

void MouseControl::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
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
