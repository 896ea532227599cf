// Switching sections from the launcher: the button click until the new window has been
// shown and its pending events (layout, paint) are handled.
#include "common.h"
#include "app/window_set.h"
#include "controls/picture_button.h"
#include "media/media.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {
class Silent : public SoundService {
public:
    void playEmbedded(int) override {}
    void playFile(const QString &) override {}
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Silent silent;
    setSoundService(&silent);
    WindowSet windows;
    QCoreApplication::processEvents();
    std::vector<double> v;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 6; ++i) { // the six section buttons; the seventh ends the program
            QElapsedTimer t;
            t.start();
            windows.launcher()->button(i)->click();
            QCoreApplication::processEvents();
            v.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    bench::row("switch sections from the launcher", v, "ms", "at most 16 ms");
    setSoundService(nullptr);
    return 0;
}
