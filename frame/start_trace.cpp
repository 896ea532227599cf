// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/start_trace.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

long long nowUs()
{
    using namespace std::chrono;
    // The wall clock has an epoch that other processes share, so a stamp can be compared with a
    // start time taken outside; a steady clock's could not.
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void print(const char *what, const QString &name)
{
    std::fprintf(stderr, "%s %s %lld\n", what, qPrintable(name), nowUs());
    // _exit writes out no stdio buffers, so the line has to leave here.
    std::fflush(stderr);
}

// Installed on the application, it sees events before their receivers do. Show and Paint events
// fill a window's Watched record; Expose and UpdateRequest events on its QWindow then test whether
// that record is complete, after which the window is ignored.
class FrameTrace : public QObject {
public:
    FrameTrace(const QStringList &names, const QString &exitAfter) : m_exitAfter(exitAfter)
    {
        for (const QString &n : names)
            m_windows.push_back({n});
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched->isWidgetType() && (type == QEvent::Paint || type == QEvent::Show)) {
            auto *w = static_cast<QWidget *>(watched);
            // A drawing made before the window is on screen is not a frame of it.
            const QWindow *handle = w->window()->windowHandle();
            if (type == QEvent::Paint && !(handle && handle->isExposed()))
                return false;
            if (Watched *win = find(w->window())) {
                // A child's Show event also leads to its window's record, hence the isWindow test.
                if (type == QEvent::Show && w->isWindow() && !win->shown) {
                    win->shown = true;
                    print("shown", win->name);
                } else if (type == QEvent::Paint) {
                    if (!win->painted) {
                        win->painted = true;
                        print("first-paint", win->name);
                    }
                    win->paintedWidgets.insert(w);
                }
            }
            return false;
        }
        // A frame reaches the screen at the end of an expose or update request: let it be handled
        // here, then look whether every part of the window has painted in it or before.
        if ((type == QEvent::Expose || type == QEvent::UpdateRequest) && watched->isWindowType()) {
            Watched *win = nullptr;
            // The widget pointer is set by find(), so a window matches only after a Show or an
            // exposed Paint has been seen for it.
            for (Watched &candidate : m_windows)
                if (!candidate.complete && candidate.widget && candidate.widget->windowHandle() == watched)
                    win = &candidate;
            if (!win)
                return false;
            // Paint events sent during this call come back through this filter and are recorded
            // before the test below. Returning true afterwards keeps the event from being
            // delivered twice.
            watched->event(event);
            if (allPainted(*win)) {
                win->complete = true;
                print("full-frame", win->name);
                if (win->name == m_exitAfter)
                    _exit(0);
            }
            return true;
        }
        return false;
    }

private:
    struct Watched {
        QString name;
        QWidget *widget = nullptr;
        bool shown = false;
        bool painted = false;
        bool complete = false;
        QSet<const QWidget *> paintedWidgets{};
    };

    Watched *find(QWidget *window)
    {
        // Names are compared at each event, so a window may be created or named after the filter
        // is installed.
        for (Watched &w : m_windows)
            if (!w.complete && window && window->objectName() == w.name) {
                w.widget = window;
                return &w;
            }
        return nullptr;
    }

    // The innermost widgets that can be seen: the ones whose paint makes up what is on screen.
    static bool allPainted(const Watched &win)
    {
        if (!win.widget || !win.painted)
            return false;
        // With a panel holding one visible label, only the label must have painted; hide the label
        // and the panel itself becomes innermost and must have painted.
        const QList<QWidget *> all = win.widget->findChildren<QWidget *>();
        for (const QWidget *w : all) {
            if (!w->isVisible() || w->isWindow())
                continue;
            bool inner = true;
            for (const QObject *c : w->children())
                if (c->isWidgetType() && static_cast<const QWidget *>(c)->isVisible())
                    inner = false;
            // A widget wholly covered or clipped away gets no paint event, so waiting for it would
            // hold back the full frame.
            if (inner && !w->visibleRegion().isEmpty() && !win.paintedWidgets.contains(w))
                return false;
        }
        return true;
    }

    std::vector<Watched> m_windows;
    QString m_exitAfter;
};

} // namespace

void installStartTrace(const QStringList &windowNames)
{
    // A variable set to an empty string counts as unset.
    if (qEnvironmentVariableIsEmpty("QARVEL_TRACE_START"))
        return;
    qApp->installEventFilter(new FrameTrace(windowNames, qEnvironmentVariable("QARVEL_TRACE_EXIT")));
}
