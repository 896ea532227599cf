// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Switching sections from the launcher: the button click until the new window has been
// shown and its pending events (layout, paint) are handled. Also the resident memory after
// every section has been visited once, and what a second round and the rest add to it. Last,
// the processor time each section takes while it is shown and nothing happens, and the ticks
// of the info drawing timer while the info window is hidden.
#include "common.h"
#include "app/window_set.h"
#include "controls/picture_button.h"
#include "frame/section_window.h"
#include "media/media.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <ctime>
#include <QWindow>

namespace {
class Silent : public SoundService {
public:
    void playEmbedded(int) override {}
    void playFile(const QString &) override {}
};
double rssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Until every visible window is on screen and has painted, as a child would see it.
void settle()
{
    QElapsedTimer t;
    t.start();
    const auto exposed = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (!w->windowHandle() || !w->windowHandle()->isExposed()))
                return false;
        return true;
    };
    while (!exposed() && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Silent silent;
    Services services;
    services.sound = &silent;
    WindowSet windows(services);
    settle();
    const double atStart = rssMb();
    std::vector<double> v, rss;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 6; ++i) { // the six section buttons; the seventh ends the program
            QElapsedTimer t;
            t.start();
            windows.launcher()->button(i)->click();
            QCoreApplication::processEvents();
            v.push_back(double(t.nsecsElapsed()) / 1e6);
            settle();
        }
        rss.push_back(rssMb());
    }
    bench::row("switch sections from the launcher", v, "ms", "at most 16 ms");
    std::printf("%-38s %8.1f MB\n", "RSS after start", atStart);
    std::printf("%-38s %8.1f MB   target: at most 75 MB\n", "RSS, every section visited", rss[0]);
    std::printf("%-38s %+8.1f MB   target: no growth\n", "RSS, a second round adds", rss[1] - rss[0]);
    std::printf("%-38s %+8.1f MB\n", "RSS, 18 rounds more add", rss.back() - rss[1]);

    const char *names[6] = {"board", "handwriting", "numbers", "time", "rhyme", "info"};
    auto *drawingTimer = sectionWindow(Section::Info)->findChild<QTimer *>(QStringLiteral("Timer1"));
    int hiddenTicks = 0;
    QObject::connect(drawingTimer, &QTimer::timeout, [&] {
        if (!sectionWindow(Section::Info)->isVisible())
            ++hiddenTicks;
    });
    const int idleMs = 3000;
    for (int i = 0; i < 6; ++i) {
        windows.launcher()->button(i)->click();
        settle();
        const double before = cpuMs();
        QEventLoop idle;
        QTimer::singleShot(idleMs, &idle, &QEventLoop::quit);
        idle.exec();
        const double perMinute = (cpuMs() - before) * 60000.0 / idleMs;
        std::printf("%-38s %8.1f ms   target: %s\n", qPrintable(QStringLiteral("idle CPU a minute, %1 shown").arg(QLatin1String(names[i]))),
                    perMinute, i == 5 ? "at most 300 ms" : "at most 20 ms");
    }
    std::printf("%-38s %8d      target: 0\n", "drawing timer ticks while info hidden", hiddenTicks);
    return 0;
}
