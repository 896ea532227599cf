// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/app_events.h"
#include "frame/section_window.h"
#include "controls/focus_ring.h"
#include "controls/guard.h"
#include "controls/picture_button.h"

#include <QApplication>
#include <QHelpEvent>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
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

struct Switching {
    QPointer<QWidget> launcher;
    std::function<void(QWidget *)> reached;
    QPointer<SectionWindow> lastSection; // where F6 on the launcher goes back to
    QPointF lastPointer{-1e9, -1e9};
};
Switching &switching()
{
    static Switching s;
    return s;
}

// The keys that move the focus or press what has it; typed letters and Space do neither.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up:
    case Qt::Key_Down: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_F6:
        return true;
    default:
        return false;
    }
}

// The control the keys go to. In a window drawn smaller the application's focus is the view, and
// the control inside it has the view's focus; everywhere else it is the application's focus itself.
bool hasKeyFocus(QWidget *widget)
{
    QWidget *focus = QApplication::focusWidget();
    if (widget == focus)
        return true;
    return (!focus || qobject_cast<QGraphicsView *>(focus)) && widget->window()->graphicsProxyWidget()
        && widget->hasFocus();
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Keyboard use ends with the mouse: a press, a wheel, or a move that really moved the pointer
// (a window shown under a resting pointer sends moves that are none).
void mouseUsed(QEvent *event)
{
    if (!FocusRing::shown())
        return;
    if (event->type() == QEvent::MouseMove) {
        const QPointF at = static_cast<QMouseEvent *>(event)->globalPosition();
        if (at == switching().lastPointer)
            return;
        switching().lastPointer = at;
    }
    FocusRing::setShown(false);
}

} // namespace

void AppEvents::setLauncher(QWidget *launcher, std::function<void(QWidget *)> reached)
{
    switching().launcher = launcher;
    switching().reached = std::move(reached);
}

bool AppEvents::switchWindows(QWidget *from)
{
    Switching &s = switching();
    QWidget *window = from->window();
    if (auto *section = qobject_cast<SectionWindow *>(window)) {
        if (!s.launcher)
            return false;
        s.lastSection = section;
        if (s.reached)
            s.reached(section);
        s.launcher->raise();
        s.launcher->activateWindow();
        return true;
    }
    if (window != s.launcher)
        return false;
    SectionWindow *back = s.lastSection && s.lastSection->isVisible() ? s.lastSection.data() : nullptr;
    for (int i = 0; !back && i < SectionCount; ++i)
        if (SectionWindow *w = sectionWindow(Section(i)); w && w->isVisible())
            back = w;
    if (!back)
        return false;
    back->showSection();
    return true;
}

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

// Qt's own tool buttons (the document panes' tool bars) wear the same ring as the program's
// controls: the button paints itself first, then the ring goes over it.
static bool paintsWithRing(QObject *watched, QEvent *event)
{
    static bool inside = false;
    auto *button = qobject_cast<QToolButton *>(watched);
    if (inside || !button || qobject_cast<PictureButton *>(button) || !button->hasFocus() || !FocusRing::shown())
        return false;
    inside = true;
    QCoreApplication::sendEvent(button, event);
    inside = false;
    QPainter p(button);
    FocusRing::paint(button, p);
    return true;
}

bool AppEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        return paintsWithRing(watched, event);
    case QEvent::MouseButtonPress: case QEvent::MouseButtonDblClick: case QEvent::MouseMove: case QEvent::Wheel:
        if (event->spontaneous())
            mouseUsed(event);
        return false;
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && isNavigationKey(key->key()))
            FocusRing::setShown(true);
        auto *widget = static_cast<QWidget *>(watched);
        if (plain && key->key() == Qt::Key_F6) {
            if (!key->isAutoRepeat())
                guarded([widget] { switchWindows(widget); });
            return true;
        }
        // At a grid's edge the arrow stays: a button group's own arrow keys would click.
        if (plain && isArrow(key->key()) && hasKeyFocus(widget) && FocusRing::inGrid(widget)) {
            if (QWidget *next = FocusRing::neighbour(widget, key->key()))
                next->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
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
