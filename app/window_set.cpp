#include "app/window_set.h"
#include "app/error_box.h"
#include "frame/screen_fit.h"
#include "frame/start_trace.h"
#include "content/maker.h"
#include "controls/guard.h"
#include "media/sound_service.h"
#include "sections/board/tafel.h"
#include "sections/handwriting/elyazma.h"
#include "sections/info/info.h"
#include "sections/numbers/zahlen.h"
#include "sections/print_sheets/cap.h"
#include "sections/rhyme/tuelke.h"
#include "sections/time/vaxt.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

QStringList &order()
{
    static QStringList names;
    return names;
}

template <class W>
std::unique_ptr<SectionWindow> makeSection(Section id)
{
    auto w = std::make_unique<W>();
    registerSectionWindow(id, w.get());
    w->create();
    order() << w->objectName();
    return w;
}

// Exceptions must never travel through Qt's own frames; one that got past a guard ends up here.
class QarvelApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        bool result = false;
        guarded([&] { result = QApplication::notify(receiver, event); });
        return result;
    }
};

} // namespace

QStringList WindowSet::creationOrder()
{
    return order();
}

WindowSet::WindowSet()
{
    order().clear();
    m_launcher = std::make_unique<THauptform>();
    guarded([this] { m_launcher->FormCreate(); });
    order() << m_launcher->objectName();
    m_launcher->show();

    m_sections.push_back(makeSection<TForm_Zahlen>(Section::Zahlen));
    m_sections.push_back(makeSection<TForm_VAXT>(Section::Vaxt));
    m_sections.push_back(makeSection<TForm_ElYazma>(Section::ElYazma));
    m_sections.push_back(makeSection<TForm_Tafel>(Section::Tafel));
    sectionWindow(Section::Tafel)->showSection(); // designed visible
    m_sections.push_back(makeSection<TForm_Cap>(Section::Cap));
    m_sections.push_back(makeSection<TForm_Tuelke>(Section::Tuelke));
    m_sections.push_back(makeSection<TForm_Info>(Section::Info));
}

WindowSet::~WindowSet()
{
    for (auto &w : m_sections)
        w.reset();
    for (int s = 0; s < SectionCount; ++s)
        registerSectionWindow(Section(s), nullptr);
    m_launcher.reset();
}

int runProgram(int argc, char **argv)
{
    // The program takes no command line: Qt would read -platform, -reverse, -style and more from
    // it, so it sees the program's name alone.
    static char fallbackName[] = "qarvel";
    static char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    static int qtArgc = 1;
    int rc = 0;
    {
        QarvelApplication app(qtArgc, qtArgv);
        app.setApplicationName(QStringLiteral("qarvel")); // no display name: captions stay exactly as built
        app.setQuitOnLastWindowClosed(false);               // only the launcher ends the program
        AppTitle::set(QString::fromUtf8(Program::initialTitle));
        installErrorBox();
        installStartTrace(QStringLiteral("Form_Tafel"));
        // The sound output is made before the windows (the bank is decoded before the first
        // click) and ends after them, before the application object: its sinks and streams
        // must go while Qt's sound engine is still whole.
        QtSoundService sound;
        SoundService *const previous = setSoundService(&sound);
        {
            WindowSet windows;
            // Before the first paint: small screens get the whole program drawn smaller, and the
            // windows follow screen changes and the real frames from now on.
            THauptform *launcher = windows.launcher();
            ScreenFit::manage(launcher, [launcher](double scale) { launcher->setContentScale(scale); });
            // Open the sound output once, after the first paint, so the first sound is not late.
            QTimer::singleShot(0, &sound, [&sound] { sound.warmUp(); });
            rc = app.exec();
        }
        setSoundService(previous);
    }
    return rc;
}

void endProcess(int code)
{
    // Qt 6.4's PulseAudio engine is a static object whose destructor disconnects from the
    // server without taking its own main-loop lock, while the engine's thread may be answering
    // the server (a sink changing state, another program's stream): that ends the process with
    // SIGABRT or SIGSEGV now and then. Everything of the program's own has been torn down by
    // now and nothing is left to write, so the libraries' static destructors are skipped.
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check(); // the check that exit() would have run
#endif
    std::_Exit(code);
}
