// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/focus_ring.h"
#include "controls/mouse_control.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <limits>

namespace {

bool &keyboardUse()
{
    static bool on = false;
    return on;
}

constexpr const char *kGridProperty = "qarvelFocusGrid";

// Any shown, enabled member: in an exclusive group only the chosen button keeps its Tab stop
// (the group is one stop, as radio buttons are), yet the arrows reach every button in it.
bool reachable(const QWidget *w)
{
    return w->isEnabled() && w->isVisible();
}

} // namespace

namespace FocusRing {

bool shown()
{
    return keyboardUse();
}

void setShown(bool on)
{
    if (keyboardUse() == on)
        return;
    keyboardUse() = on;
    // The style's own focus frames (the calendar's day, Qt's own buttons) follow the same rule.
    if (!on)
        for (QWidget *w : QApplication::topLevelWidgets())
            w->setAttribute(Qt::WA_KeyboardFocusChange, false);
    QWidget *focus = QApplication::focusWidget();
    // In a window drawn smaller the application's focus is the view; the control is inside it.
    if (auto *view = qobject_cast<QGraphicsView *>(focus); view && view->scene())
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(view->scene()->focusItem()); proxy && proxy->widget())
            if (QWidget *inner = proxy->widget()->focusWidget())
                focus = inner;
    if (!focus)
        return;
    focus->update();
    if (auto *control = qobject_cast<MouseControl *>(focus))
        control->keyboardUseChanged(on);
}

// Yellow between two black lines reads on every colour the windows use: on the white tiles, the
// dark panels, and on the yellow of a chosen button, where the black lines carry it.
QColor ringColor()
{
    return QColor(255, 255, 0);
}

QColor lineColor()
{
    return QColor(0, 0, 0);
}

void paint(QWidget *widget, QPainter &painter)
{
    if (!keyboardUse() || !widget->hasFocus())
        return;
    const QRect r = widget->rect();
    painter.save();
    painter.setClipping(false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    auto band = [&r](int from, int to) {
        return QRegion(r.adjusted(from, from, -from, -from)) - QRegion(r.adjusted(to, to, -to, -to));
    };
    for (const QRect &part : band(0, 1) + band(kWidth - 1, kWidth))
        painter.fillRect(part, lineColor());
    for (const QRect &part : band(1, kWidth - 1))
        painter.fillRect(part, ringColor());
    painter.restore();
}

void joinGrid(QWidget *widget, const char *grid)
{
    widget->setProperty(kGridProperty, QByteArray(grid));
}

bool inGrid(const QWidget *widget)
{
    return !widget->property(kGridProperty).toByteArray().isEmpty();
}

QWidget *neighbour(QWidget *from, int key)
{
    const QByteArray grid = from->property(kGridProperty).toByteArray();
    if (grid.isEmpty())
        return nullptr;
    QWidget *window = from->window();
    const QPoint start = from->mapTo(window, from->rect().center());
    QWidget *best = nullptr;
    qint64 bestScore = std::numeric_limits<qint64>::max();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w == from || !reachable(w) || w->property(kGridProperty).toByteArray() != grid)
            continue;
        const QPoint d = w->mapTo(window, w->rect().center()) - start;
        int along = 0, across = 0;
        switch (key) {
        case Qt::Key_Left: along = -d.x(); across = d.y(); break;
        case Qt::Key_Right: along = d.x(); across = d.y(); break;
        case Qt::Key_Up: along = -d.y(); across = d.x(); break;
        case Qt::Key_Down: along = d.y(); across = d.x(); break;
        default: return nullptr;
        }
        if (along <= 0)
            continue;
        // Straight on counts more than sideways, so a row or a column is followed to its end.
        const qint64 score = qint64(along) + 3 * qint64(std::abs(across));
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    return best;
}

void setTabOrder(const QList<QWidget *> &order)
{
    if (order.isEmpty())
        return;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    order.first()->setFocus(Qt::OtherFocusReason);
}

} // namespace FocusRing
