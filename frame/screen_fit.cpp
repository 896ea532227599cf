// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/screen_fit.h"
#include "frame/section_window.h"
#include "frame/x11_atoms.h"

#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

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
        place(launcher, layout.launcher, launcherFrameKnown, launcherFrame, QSize());
        for (SectionWindow *w : sections()) {
            w->setContentScale(layout.scale);
            // A maximised section stays maximised; the window manager fits it to the new screen.
            if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                continue;
            place(w, layout.section, sectionFrameKnown, sectionFrame, layout.sectionClient);
        }
    }

    // Until the window manager has framed a window, Qt places it by the window gravity, which may
    // put the client where the frame should go; once the frame is known, the frame goes there.
    // A window made but not mapped (asked about its frame, or hidden again) is placed by its client
    // area inside the known frame: its own window's size is brought up to date only at its showing.
    static void place(QWidget *w, QPoint frameTopLeft, bool frameKnown, const QMargins &frame, QSize client)
    {
        if (client.isValid())
            w->resize(client);
        if (frameKnown && w->windowHandle() && w->isVisible())
            w->windowHandle()->setFramePosition(frameTopLeft);
        else if (frameKnown && w->windowHandle())
            w->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), w->size()));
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

Placer *ensurePlacer()
{
    if (!placer()) {
        placer() = new Placer;
        placer()->setParent(qApp);
        QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, placer(),
                         [](QScreen *) { placer()->again.start(); });
    }
    return placer();
}

// How long a window manager is given to say what frame it will draw. Those that answer at all
// do so within a few milliseconds; one that never does costs the window this much once.
constexpr int kFrameAnswerMs = 100;

// The window manager's word on its frame, as _NET_FRAME_EXTENTS gives it: left, right, top, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents)
{
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> m;
    if (r && r->type == XCB_ATOM_CARDINAL && r->format == 32 && xcb_get_property_value_length(r) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
        m = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(r);
    return m;
}

bool supportedByWindowManager(xcb_connection_t *c, xcb_window_t root, std::initializer_list<xcb_atom_t> atoms)
{
    const xcb_atom_t supported = atomsNamed(c, {"_NET_SUPPORTED"})[0];
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool all = r && r->type == XCB_ATOM_ATOM && r->format == 32;
    if (all) {
        const auto *list = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        for (xcb_atom_t a : atoms)
            all = all && a != XCB_ATOM_NONE && std::find(list, list + n, a) != list + n;
    }
    std::free(r);
    return all;
}

// A question put to the window manager about the frame of a window not mapped yet.
struct FrameQuestion {
    xcb_connection_t *c = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

// Asks, without waiting for the answer; nothing where there is no X window manager that can tell.
std::optional<FrameQuestion> askFrame(QWidget *w)
{
    // Only on X itself: the offscreen platform may answer as an X application too.
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (!c)
        return {};
    const auto window = xcb_window_t(w->winId()); // the native window, made now instead of at show
    // The tree and the atoms are asked for together, in one round trip.
    const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(c, window);
    const std::vector<xcb_atom_t> atoms = atomsNamed(c, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"});
    const xcb_atom_t request = atoms[0], extents = atoms[1];
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, treeAsked, nullptr);
    const xcb_window_t root = tree ? tree->root : XCB_WINDOW_NONE;
    std::free(tree);
    if (root == XCB_WINDOW_NONE || !supportedByWindowManager(c, root, {request, extents}))
        return {};
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = window;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(c);
    return FrameQuestion{c, window, extents};
}

// The answer, in the window's device pixels, waiting for it a little if it has not come yet.
std::optional<QMargins> awaitFrame(const FrameQuestion &q)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (std::optional<QMargins> m = frameExtents(q.c, q.window, q.extents))
            return m;
        if (waited.elapsed() >= kFrameAnswerMs)
            return {};
        QThread::usleep(250);
    }
}

// One question ahead for each kind of frame: the launcher's, the sections'.
std::optional<FrameQuestion> &questionAhead(bool sectionWindow)
{
    static std::optional<FrameQuestion> q[2];
    return q[sectionWindow ? 1 : 0];
}

} // namespace

void askFrameAhead(QWidget *w, bool sectionWindow)
{
    Placer *p = ensurePlacer();
    if (!questionAhead(sectionWindow) && !(sectionWindow ? p->sectionFrameKnown : p->launcherFrameKnown))
        questionAhead(sectionWindow) = askFrame(w);
}

void placeBeforeFirstShow(QWidget *w, bool sectionWindow)
{
    Placer *p = ensurePlacer();
    bool &known = sectionWindow ? p->sectionFrameKnown : p->launcherFrameKnown;
    QMargins &frame = sectionWindow ? p->sectionFrame : p->launcherFrame;
    if (!known) {
        std::optional<FrameQuestion> q = std::exchange(questionAhead(sectionWindow), std::nullopt);
        if (!q)
            q = askFrame(w);
        const std::optional<QMargins> m = q ? awaitFrame(*q) : std::nullopt;
        if (!m)
            return;
        // Frames come in device pixels, the layout in Qt's.
        const qreal ratio = w->devicePixelRatioF() > 0 ? w->devicePixelRatioF() : 1.0;
        frame = QMargins(qRound(m->left() / ratio), qRound(m->top() / ratio), qRound(m->right() / ratio),
                         qRound(m->bottom() / ratio));
        known = true;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const Layout l = layoutFor(screen->geometry(), screen->availableGeometry(), p->launcherFrame, p->sectionFrame);
    // A smaller drawing changes sizes too; manage() sees to that as before.
    if (!l.designed)
        return;
    // Not framed yet, the window is placed by its client area, where it will lie inside the frame.
    const QPoint frameTopLeft = sectionWindow ? l.section : l.launcher;
    w->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), w->size()));
}

void manage(QWidget *launcher, std::function<void(double)> scaleLauncher)
{
    Placer *p = ensurePlacer();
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
