// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/app_events.h"
#include "frame/section_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QToolTip>

void AppEvents::install()
{
    static AppEvents *filter = nullptr;
    if (!filter) {
        filter = new AppEvents(qApp);
        qApp->installEventFilter(filter);
    }
}

namespace {
// A held Escape: its repeats may come without the repeat mark once another window has the focus,
// so a press counts as fresh only after a release, or after a pause longer than a repeat's.
struct EscapeKey {
    bool down = false;
    QElapsedTimer sincePress;
};
EscapeKey &escapeKey()
{
    static EscapeKey key;
    return key;
}
constexpr qint64 RepeatPauseMs = 1500; // longer than any repeat delay a desktop offers
} // namespace

bool AppEvents::isFreshEscape(bool autoRepeat)
{
    EscapeKey &k = escapeKey();
    const bool held = autoRepeat
        || (k.down && k.sincePress.isValid() && k.sincePress.elapsed() < RepeatPauseMs);
    k.down = true;
    k.sincePress.start();
    return !held;
}

void AppEvents::escapeReleased(bool autoRepeat)
{
    if (!autoRepeat)
        escapeKey().down = false;
}

bool AppEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        escapeReleased(static_cast<QKeyEvent *>(event)->isAutoRepeat());
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        QWidget *window = widget->window();
        const bool fresh = isFreshEscape(static_cast<QKeyEvent *>(event)->isAutoRepeat());
        if (auto *section = qobject_cast<SectionWindow *>(window)) {
            if (section->escapeCloses()) {
                section->closeSection();
                return true;
            }
        } else if (window->property(EscapeClosesProperty).toBool()) {
            // Children hold keys: the repeat of the press that hid a section reaches the launcher
            // next, and only a fresh press may end the program.
            if (fresh)
                window->close();
            return true;
        }
    } else if (event->type() == QEvent::ToolTip) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && !widget->toolTip().isEmpty()) {
            auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), HintHidePause);
            return true;
        }
    }
    return false;
}
