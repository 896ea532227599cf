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
// The X server sends each repeat as a release and a press at the same server time; on a busy
// machine the press is not yet read when the release is handled, so the pair loses its mark and
// the release looks real. A press that follows its release closer than any hand can press again
// is therefore a repeat too.
struct EscapeKey {
    bool down = false;
    QElapsedTimer sincePress;
    quint64 releasedAt = 0; // server time of the last release, 0 when none or unknown
};
EscapeKey &escapeKey()
{
    static EscapeKey key;
    return key;
}
constexpr qint64 RepeatPauseMs = 1500; // longer than any repeat delay a desktop offers
constexpr quint64 RepressMs = 20; // a release and a new press by hand are further apart
} // namespace

bool AppEvents::isFreshEscape(bool autoRepeat, quint64 timestamp)
{
    EscapeKey &k = escapeKey();
    const bool repeatPair = timestamp != 0 && k.releasedAt != 0 && timestamp >= k.releasedAt
        && timestamp - k.releasedAt <= RepressMs;
    const bool held = autoRepeat || repeatPair
        || (k.down && k.sincePress.isValid() && k.sincePress.elapsed() < RepeatPauseMs);
    k.down = true;
    k.sincePress.start();
    return !held;
}

void AppEvents::escapeReleased(bool autoRepeat, quint64 timestamp)
{
    EscapeKey &k = escapeKey();
    if (!autoRepeat)
        k.down = false;
    k.releasedAt = timestamp;
}

bool AppEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        auto *key = static_cast<QKeyEvent *>(event);
        escapeReleased(key->isAutoRepeat(), key->timestamp());
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        QWidget *window = widget->window();
        auto *key = static_cast<QKeyEvent *>(event);
        const bool fresh = isFreshEscape(key->isAutoRepeat(), key->timestamp());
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
