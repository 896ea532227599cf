// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

// Base of labels, picture boxes, panels and shapes. Their order is press, click, release:
// a click needs the primary button released over the control and comes before the release.
// Press and release react to any button. Moves are reported on every move event.
class MouseControl : public QWidget {
    Q_OBJECT
public:
    explicit MouseControl(QWidget *parent, const QString &name);

signals:
    void pressed(Qt::MouseButton button);
    void clicked();
    void released(Qt::MouseButton button);
    void moved(QPoint pos);
    void left();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
};
