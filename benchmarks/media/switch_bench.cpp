// Switching sections from the launcher: the button click until the new window has been
// shown and its pending events (layout, paint) are handled. Also the resident memory after
// every section has been visited once, and what a second round and the rest add to it.
#include "common.h"
#include "app/window_set.h"
#include "controls/picture_button.h"
#include "media/media.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Silent silent;
    setSoundService(&silent);
    WindowSet windows;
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
    setSoundService(nullptr);
    return 0;
}
