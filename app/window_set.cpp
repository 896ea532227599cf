// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_set.h"
#include "app/draw_ahead.h"
#include "app/error_box.h"
#include "frame/screen_fit.h"
#include "frame/start_trace.h"
#include "content/maker.h"
#include "controls/arrow_style.h"
#include "controls/document_pane.h"
#include "controls/guard.h"
#include "media/sound_service.h"
#include "sections/board/tafel.h"
#include "sections/handwriting/elyazma.h"
#include "sections/info/info.h"
#include "sections/numbers/zahlen.h"
#include "sections/print_sheets/cap.h"
#include "sections/rhyme/tuelke.h"
#include "sections/time/vaxt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include <cstdio>
#include <cstdlib>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Threads for the pictures decoded ahead while the board is built and first drawn.
constexpr int kStartThreads = 2;

QStringList &order()
{
    static QStringList names;
    return names;
}

// A window shown at start is mapped at once, but drawn only when its expose event is handled.
// Handling what the window system has sent so far after each step of start-up draws the launcher
// and the board as soon as they are on screen, instead of leaving them black until the event
// loop starts. Input waits for the loop.
void drawWhatIsShown()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

template <class W>
std::unique_ptr<SectionWindow> makeSection(Section id, const Services &services,
                                           SectionWindow::Contents contents = SectionWindow::Contents::Later)
{
    auto w = std::make_unique<W>(services);
    registerSectionWindow(id, w.get());
    w->create(contents);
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

// Runs the step once the window's first exposed frame has been drawn.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWindow *window, std::function<void()> step) : QObject(window), m_step(std::move(step))
    {
        // Start-up draws each window as soon as it is mapped, so the first frame may be on
        // screen already; waiting for an expose then would wait for the next repaint.
        if (window->isExposed()) {
            runSoon();
            return;
        }
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest)
            && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the frame is drawn by this very event, after the filter.
            runSoon();
        }
        return false;
    }

private:
    void runSoon()
    {
        QTimer::singleShot(0, this, [this] {
            guarded(m_step);
            deleteLater();
        });
    }

    std::function<void()> m_step;
};

void afterFirstFrame(QWindow *window, std::function<void()> step)
{
    new AfterFirstFrame(window, std::move(step));
}

// The pointer coming onto a button that opens a window with a document pane, or the focus coming
// to it, starts that pane's document process, so the window's first page need not wait for it.
class PrepareOnApproach : public QObject {
public:
    PrepareOnApproach(QAbstractButton *button, DocumentPane *pane) : QObject(button), m_pane(pane)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) && m_pane)
            m_pane->prepare();
        return false;
    }

private:
    QPointer<DocumentPane> m_pane;
};

void prepareOnApproach(QWidget *window, const char *button, DocumentPane *pane)
{
    if (auto *b = window ? window->findChild<QAbstractButton *>(QLatin1String(button)) : nullptr; b && pane)
        new PrepareOnApproach(b, pane);
}

// Once every window is built, what start-up used and let go goes back to the system. The
// program's read-only data (the carried pictures and sounds, a few megabytes) has been read by
// then: its pages leave the process but stay in the page cache, and what is read again later
// (a sound as it plays) comes back on a minor fault. Relocated data (RELRO) and code stay.
void releaseStartupMemory()
{
    ::malloc_trim(0);
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) -> int {
            // The program itself comes first, under an empty name.
            const ElfW(Phdr) *relro = nullptr;
            for (int k = 0; k < info->dlpi_phnum; ++k)
                if (info->dlpi_phdr[k].p_type == PT_GNU_RELRO)
                    relro = &info->dlpi_phdr[k];
            const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
            for (int k = 0; k < info->dlpi_phnum; ++k) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[k];
                if (segment.p_type != PT_LOAD || segment.p_flags != PF_R)
                    continue;
                if (relro && relro->p_vaddr < segment.p_vaddr + segment.p_memsz && segment.p_vaddr < relro->p_vaddr + relro->p_memsz)
                    continue;
                // Whole pages inside the segment only: the pages at its ends may be shared with another.
                const uintptr_t start = (info->dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
                const uintptr_t end = (info->dlpi_addr + segment.p_vaddr + segment.p_filesz) & ~(page - 1);
                if (end > start)
                    ::madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
            }
            return 1; // the program only, not the libraries
        },
        nullptr);
}

} // namespace

QStringList WindowSet::creationOrder()
{
    return order();
}

WindowSet::WindowSet(const Services &services) : m_services(services)
{
    // The board's pictures are decoded on two threads until its first frame, not on one for
    // each core: more of them, beside the font configuration's thread, slowed the thread that
    // builds and draws the board more than they sped the decoding (about 4 % of its start).
    QThreadPool *pool = QThreadPool::globalInstance();
    const int cores = pool->maxThreadCount();
    pool->setMaxThreadCount(std::min(cores, kStartThreads));
    order().clear();
    // The sections reach each other through the program's one list of windows.
    m_services.sections = &programWindows();
    m_launcher = std::make_unique<THauptform>();
    // (The launcher's frame question waits for its creation step, which tells the window manager
    // what kind of window it is.)
    guarded([this] { m_launcher->FormCreate(); });
    order() << m_launcher->objectName();
    // Its frame is asked for now and waited for once the board is made.
    ScreenFit::askFrameAhead(m_launcher.get(), false);

    // Every window is made in its order, but the hidden ones only as frames: their contents and
    // creation steps follow once the board is on screen.
    m_sections.push_back(makeSection<TForm_Zahlen>(Section::Zahlen, m_services));
    ScreenFit::askFrameAhead(sectionWindow(Section::Zahlen), true);
    m_sections.push_back(makeSection<TForm_VAXT>(Section::Vaxt, m_services));
    m_sections.push_back(makeSection<TForm_ElYazma>(Section::ElYazma, m_services));
    m_sections.push_back(makeSection<TForm_Tafel>(Section::Tafel, m_services, SectionWindow::Contents::Now));
    // Placed by the frames the window manager will draw, so neither window moves once drawn.
    ScreenFit::placeBeforeFirstShow(m_launcher.get(), false);
    ScreenFit::placeBeforeFirstShow(sectionWindow(Section::Tafel), true);
    sectionWindow(Section::Tafel)->showSection(); // designed visible
    drawWhatIsShown(); // (which sends the map request)
    drawAheadOfExposure(sectionWindow(Section::Tafel));
    m_sections.push_back(makeSection<TForm_Cap>(Section::Cap, m_services));
    m_sections.push_back(makeSection<TForm_Tuelke>(Section::Tuelke, m_services));
    m_sections.push_back(makeSection<TForm_Info>(Section::Info, m_services));

    // The launcher, a small tool bar above the board, is shown right after the board's first
    // frame: the window manager then frames one window before that frame instead of two, which
    // brings the board up about a tenth sooner. The board keeps the focus.
    QWindow *board = sectionWindow(Section::Tafel)->windowHandle();
    if (!board) {
        pool->setMaxThreadCount(cores);
        showLauncher();
        buildHidden(0);
        return;
    }
    afterFirstFrame(board, [this, cores] {
        QThreadPool::globalInstance()->setMaxThreadCount(cores);
        showLauncher();
        // Two creation steps load a picture from disk; it is read and decoded meanwhile.
        TForm_VAXT::readAhead(m_services.roots);
        TForm_ElYazma::readAhead(m_services.roots);
        buildHidden(0);
    });
}

void WindowSet::showLauncher()
{
    QWidget *board = sectionWindow(Section::Tafel);
    QWidget *active = QApplication::activeWindow();
    m_launcher->setAttribute(Qt::WA_ShowWithoutActivating, true);
    m_launcher->show();
    m_launcher->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Where the platform activates every window it shows, the board (or what the child has
    // opened meanwhile) is given the focus back.
    if (!active && board && board->isVisible())
        active = board;
    if (active && active != m_launcher.get())
        active->activateWindow();
}

// One window per pass of the event loop, so a click meanwhile is not kept waiting for all of
// them. A window shown before its turn has built itself already.
void WindowSet::buildHidden(std::size_t from)
{
    for (std::size_t i = from; i < m_sections.size(); ++i) {
        if (m_sections[i]->contentsBuilt())
            continue;
        m_sections[i]->buildNow();
        QTimer::singleShot(0, m_launcher.get(), [this, i] { buildHidden(i + 1); });
        return;
    }
    // The rhyme opens from the launcher, the print sheets from handwriting's print button.
    const auto *rhyme = static_cast<TForm_Tuelke *>(sectionWindow(Section::Tuelke));
    const auto *sheets = static_cast<TForm_Cap *>(sectionWindow(Section::Cap));
    prepareOnApproach(m_launcher.get(), "SpeedButtonTULKU", rhyme ? rhyme->pane() : nullptr);
    prepareOnApproach(sectionWindow(Section::ElYazma), "Cap", sheets ? sheets->pane() : nullptr);
    releaseStartupMemory();
}

bool WindowSet::allBuilt() const
{
    for (const auto &w : m_sections)
        if (!w->contentsBuilt())
            return false;
    return true;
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
        app.setStyle(new ArrowStyle); // before the month calendar asks for its arrows
        installStartTrace({QStringLiteral("Hauptform"), QStringLiteral("Form_Tafel")});
        // The sound output is made before the windows (the bank is decoded before the first
        // click) and ends after them, before the application object: its connection to the
        // sound server, and the thread that serves it, end with it.
        QtSoundService sound;
        Services services;
        services.sound = &sound;
        services.opener = &desktopOpener();
        services.errors = errorBox();
        // Failures the guard catches, in any window or in Qt's dispatch, come up in the same box.
        ErrorReport::setSink(services.errors);
        {
            WindowSet windows(services);
            // Before the first paint: small screens get the whole program drawn smaller, and the
            // windows follow screen changes and the real frames from now on.
            THauptform *launcher = windows.launcher();
            ScreenFit::manage(launcher, [launcher](double scale) { launcher->setContentScale(scale); });
            // Connect the sound output once, after the board's first frame, so the first sound is
            // not late and the first frame does not wait for it. (A timer posted here would run before
            // the windows' expose events, that is before anything is drawn.)
            if (QWindow *board = sectionWindow(Section::Tafel)->windowHandle())
                afterFirstFrame(board, [&sound] { sound.warmUp(); });
            rc = app.exec();
        }
    }
    return rc;
}

void endProcess(int code)
{
    // Everything of the program's own has been torn down by now, the sound output's thread
    // and connection included, and nothing is left to write. The libraries' static destructors
    // are skipped: some would run while threads the libraries started are still about (D-Bus,
    // the accessibility bridge), and a race there must not turn a clean end into a crash.
    std::fflush(nullptr);
    // No leak check here in a sanitizer build: D-Bus's threads still run at this point, and
    // LeakSanitizer's tracer, suspending and scanning them, has been seen to die on SIGSEGV now
    // and then ("LeakSanitizer has encountered a fatal error", status 1). The leak
    // check holds where the process returns cleanly with no such threads: the unit suites under
    // the sanitizers build, run and tear down the whole window set and return from main.
    std::_Exit(code);
}
