// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/screen_fit.h"
#include "frame/section_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace ScreenFit {

Layout layoutFor(const QRect &screen, const QRect &available, const QMargins &lf, const QMargins &sf)
{
    Layout l;
    const int launcherOuterW = LauncherClientWidth + lf.left() + lf.right();
    const int sectionOuterW = SectionClientWidth + sf.left() + sf.right();
    // The designed places: centred on the screen by the outer width, truncating, at fixed tops.
    l.launcher = QPoint(screen.x() + (screen.width() - launcherOuterW) / 2, LauncherTop);
    l.section = QPoint(screen.x() + (screen.width() - sectionOuterW) / 2, SectionTop);
    const QRect launcherRect(l.launcher, QSize(launcherOuterW, LauncherClientHeight + lf.top() + lf.bottom()));
    const QRect sectionRect(l.section, QSize(sectionOuterW, SectionClientHeight + sf.top() + sf.bottom()));
    if (available.isEmpty() || (available.contains(launcherRect) && available.contains(sectionRect)))
        return l;

    // Fitted: the launcher near the top of the area, the section below it, both centred in it.
    const int frameH = lf.top() + lf.bottom() + sf.top() + sf.bottom();
    const double byHeight = double(available.height() - frameH)
        / double(LauncherTop + LauncherClientHeight + DesignedGap + SectionClientHeight);
    const double byWidth = std::min(double(available.width() - sf.left() - sf.right()) / SectionClientWidth,
                                    double(available.width() - lf.left() - lf.right()) / LauncherClientWidth);
    // Three decimals, rounded down, so that rounding the sizes never costs a pixel of overflow.
    double s = std::floor(std::min({1.0, byHeight, byWidth}) * 1000.0) / 1000.0;
    s = std::max(s, MinimumScale);
    l.scale = s;
    l.designed = false;
    l.launcherClient = QSize(qRound(LauncherClientWidth * s), qRound(LauncherClientHeight * s));
    l.sectionClient = QSize(qRound(SectionClientWidth * s), qRound(SectionClientHeight * s));
    const int lw = l.launcherClient.width() + lf.left() + lf.right();
    const int sw = l.sectionClient.width() + sf.left() + sf.right();
    const int top = available.top() + int(LauncherTop * s);
    l.launcher = QPoint(available.x() + (available.width() - lw) / 2, top);
    l.section = QPoint(available.x() + (available.width() - sw) / 2,
                       top + l.launcherClient.height() + lf.top() + lf.bottom() + int(DesignedGap * s));
    return l;
}

namespace {

class Placer : public QObject {
public:
    QPointer<QWidget> launcher;
    std::function<void(double)> scaleLauncher;
    QMargins launcherFrame = DesignedLauncherFrame;
    QMargins sectionFrame = DesignedSectionFrame;
    bool launcherFrameKnown = false;
    bool sectionFrameKnown = false;
    Layout layout;
    QTimer again;
    QTimer probe; // asks for the frames until the window manager has drawn them
    int probes = 0;
    QList<QScreen *> watched;

    Placer()
    {
        again.setSingleShot(true);
        again.setInterval(0);
        connect(&again, &QTimer::timeout, this, [this] { placeAll(); });
        probe.setInterval(50);
        connect(&probe, &QTimer::timeout, this, [this] { learnFrames(); });
    }

    QList<SectionWindow *> sections() const
    {
        QList<SectionWindow *> list;
        for (int s = 0; s < 7; ++s)
            if (SectionWindow *w = sectionWindow(Section(s)))
                list << w;
        return list;
    }

    void watchScreen(QScreen *screen)
    {
        if (!screen)
            return;
        if (watched.contains(screen))
            return;
        watched << screen;
        connect(screen, &QScreen::geometryChanged, &again, qOverload<>(&QTimer::start));
        connect(screen, &QScreen::availableGeometryChanged, &again, qOverload<>(&QTimer::start));
        connect(screen, &QObject::destroyed, this, [this, screen] { watched.removeAll(screen); });
    }

    void placeAll()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen || !launcher)
            return;
        watchScreen(screen);
        layout = layoutFor(screen->geometry(), screen->availableGeometry(), launcherFrame, sectionFrame);
        if (scaleLauncher)
            scaleLauncher(layout.scale);
        place(launcher, layout.launcher, launcherFrameKnown, QSize());
        for (SectionWindow *w : sections()) {
            w->setContentScale(layout.scale);
            // A maximised section stays maximised; the window manager fits it to the new screen.
            if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                continue;
            place(w, layout.section, sectionFrameKnown, layout.sectionClient);
        }
    }

    // Until the window manager has framed a window, Qt places it by the window gravity, which may
    // put the client where the frame should go; once the frame is known, the frame goes there.
    static void place(QWidget *w, QPoint frameTopLeft, bool frameKnown, QSize client)
    {
        if (client.isValid())
            w->resize(client);
        if (frameKnown && w->windowHandle())
            w->windowHandle()->setFramePosition(frameTopLeft);
        else
            w->move(frameTopLeft);
    }

    // The frame the window manager draws, once it has drawn one.
    static bool frameOf(QWidget *w, QMargins &frame)
    {
        const QWindow *handle = w->windowHandle();
        if (!handle || !w->isVisible())
            return false;
        const QMargins m = handle->frameMargins();
        if (m.isNull())
            return false;
        frame = m;
        return true;
    }

    // Learns the frames the window manager draws; once one is known, every window is placed
    // again by it, since a move before the window was framed may have placed the client instead.
    void learnFrames()
    {
        bool learnt = false;
        QMargins frame;
        if (launcher && !launcherFrameKnown && frameOf(launcher, frame)) {
            launcherFrameKnown = true;
            launcherFrame = frame;
            learnt = true;
        }
        if (!sectionFrameKnown)
            for (SectionWindow *w : sections())
                if (frameOf(w, frame)) {
                    sectionFrameKnown = true;
                    sectionFrame = frame;
                    learnt = true;
                    break;
                }
        if (learnt)
            again.start();
        if ((launcherFrameKnown && sectionFrameKnown) || ++probes > 100)
            probe.stop();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !(launcherFrameKnown && sectionFrameKnown) && watched->isWidgetType()) {
            probes = 0;
            probe.start();
        }
        return false;
    }
};

Placer *&placer()
{
    static Placer *p = nullptr;
    return p;
}

} // namespace

void manage(QWidget *launcher, std::function<void(double)> scaleLauncher)
{
    if (!placer()) {
        placer() = new Placer;
        placer()->setParent(qApp);
        QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, placer(),
                         [](QScreen *) { placer()->again.start(); });
    }
    Placer *p = placer();
    p->launcher = launcher;
    p->scaleLauncher = std::move(scaleLauncher);
    launcher->installEventFilter(p);
    for (SectionWindow *w : p->sections())
        w->installEventFilter(p);
    p->placeAll();
    p->probes = 0;
    p->probe.start();
}

} // namespace ScreenFit
