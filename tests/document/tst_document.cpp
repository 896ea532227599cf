// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document pane against files that would hold a PDF engine for minutes, and its printing.
#include "document/client.h"
#include "controls/arrow_style.h"
#include "controls/document_pane.h"
#include "controls/guard.h"
#include "controls/picture_button.h"
#include "controls/print_dialog.h"
#include "document/confine.h"
#include "document/protocol.h"
#include "media/media.h"
#include "sections/print_sheets/cap.h"
#include "sections/rhyme/tuelke.h"
#include "tests/support/damaged_pdf.h"
#include "tests/support/fixtures.h"
#include "tests/support/mouse.h"
#include "tests/support/recorders.h"
#include "tests/support/section_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <QRandomGenerator>

#include <csignal>
#include <cstring>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#include <memory>

using DamagedPdf::Kind;
Q_DECLARE_METATYPE(DamagedPdf::Kind)

namespace {

// What the print sheets section does with a sheet's table path.
void showDocument(DocumentPane &pane, const QString &tablePath, const AssetRoots &roots)
{
    const AssetFile f = findAsset(tablePath, roots);
    pane.navigate(f.realPath, f.tablePath);
}

constexpr const char *kLetterSheet = "Qarvel20/PDF/B.pdf";
constexpr const char *kNextSheet = "Qarvel20/PDF/C.pdf";
constexpr const char *kRhyme = "Qarvel20/PDF/Tulku.pdf";

bool processAlive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

qint64 residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The longest the event loop went without turning while waiting for done, or for timeoutMs.
template <class Done>
qint64 longestStall(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return qMax(longest, clock.elapsed() - last);
}

// Whether a picture of the pane has ink on it: darker than the paper and the grey around it.
bool hasInk(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(rgb.pixel(x, y)) < 96)
                return true;
    return false;
}

// One of each kind of message, with the values at the edges of what each field may hold.
QList<DocumentWire::Message> sampleMessages()
{
    using namespace DocumentWire;
    QList<QSizeF> many;
    for (int k = 0; k < kMaxPages; ++k)
        many << QSizeF(595.28 + k, 841.89);
    return {
        LoadRequest{1, QStringLiteral("/media/stick/Qarvel20/PDF/Əə Ğğ Iı İi Şş.pdf")},
        LoadRequest{0xffffffffu, QString()},
        LoadRequest{2, QStringLiteral("/Qarvel20/PDF/Tulku.pdf"), QSize(688, 728), true},
        RenderRequest{2, QStringLiteral("/Qarvel20/PDF/B.pdf"), 0, QSize(700, 990)},
        RenderRequest{3, QStringLiteral("/Qarvel20/PDF/Tulku.pdf"), kMaxPages - 1, QSize(4096, 6000)},
        Loaded{4, {QSizeF(595.28, 841.89)}},
        Loaded{5, many},
        Failed{6, Reason::Damaged},
        Failed{7, Reason::Unreadable},
        Failed{8, Reason::Locked},
        Failed{9, Reason::Missing},
        Page{10, 0, QSize(1, 1)},
        Page{11, kMaxPages - 1, QSize(4096, 6000)},
    };
}

QString messageName(const DocumentWire::Message &m)
{
    static const char *const names[] = {"load", "render", "loaded", "failed", "page"};
    return QLatin1String(names[m.index()]);
}

// A message body written field by field, for the ones no side writes.
template <typename... Fields>
QByteArray bodyOf(quint8 kind, quint32 id, const Fields &...fields)
{
    QByteArray body;
    QDataStream s(&body, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << kind << id;
    (s << ... << fields);
    return body;
}

// One of the two windows that show documents, with its pane, opening the given sheet.
class Viewer {
public:
    Viewer(bool rhyme, const Services &services) : m_rhyme(rhyme)
    {
        if (rhyme)
            m_window = std::make_unique<TForm_Tuelke>(services);
        else
            m_window = std::make_unique<TForm_Cap>(services);
        m_window->create();
        m_window->showSection();
    }
    SectionWindow *window() const { return m_window.get(); }
    DocumentPane *pane() const
    {
        return m_window->findChild<DocumentPane *>(m_rhyme ? QStringLiteral("WebBrowserTulku") : QStringLiteral("WebBrowser1"));
    }
    // The sheet the test wrote: B (or C for the next one) as a letter sheet, or the rhyme.
    void open(bool next = false)
    {
        if (m_rhyme)
            static_cast<TForm_Tuelke *>(m_window.get())->openingStep();
        else
            Mouse::click(m_window->findChild<PictureButton *>(next ? QStringLiteral("C") : QStringLiteral("B")));
    }
    const char *sheet(bool next = false) const { return m_rhyme ? kRhyme : next ? kNextSheet : kLetterSheet; }

private:
    bool m_rhyme = false;
    std::unique_ptr<SectionWindow> m_window;
};

} // namespace

class TstDocument : public QObject {
    Q_OBJECT
    AssetFixture *m_assets = nullptr;
    RecordingErrors *m_errors = nullptr;
    QTemporaryDir *m_home = nullptr;
    QByteArray m_oldHome, m_oldPath;

    // The windows find the sheets in the test's folders and report to its recorder.
    Services services() const
    {
        Services s;
        s.errors = m_errors->sink();
        s.roots = m_assets->roots();
        return s;
    }

private slots:
    void initTestCase()
    {
        // Printing to a file goes to the documents folder under HOME: a throw-away one.
        m_home = new QTemporaryDir;
        m_oldHome = qgetenv("HOME");
        m_oldPath = qgetenv("PATH");
        qputenv("HOME", m_home->path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void cleanupTestCase()
    {
        qputenv("HOME", m_oldHome);
        delete m_home;
    }
    void init()
    {
        m_assets = new AssetFixture;
        m_errors = new RecordingErrors;
        qputenv("PATH", m_oldPath);
    }
    void cleanup()
    {
        delete m_errors;
        delete m_assets;
        qputenv("PATH", m_oldPath);
    }

    void damagedDocumentIsGivenUp_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("rhyme");
        for (Kind k : {Kind::SelfListingTree, Kind::DeepTree, Kind::ManyPages, Kind::HeavyPage}) {
            QTest::newRow(qPrintable(DamagedPdf::name(k) + QStringLiteral(" as a letter sheet"))) << k << false;
            QTest::newRow(qPrintable(DamagedPdf::name(k) + QStringLiteral(" as the rhyme"))) << k << true;
        }
    }
    void damagedDocumentIsGivenUp()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, rhyme);
        Viewer viewer(rhyme, services());
        QVERIFY(QTest::qWaitForWindowExposed(viewer.window()));
        DocumentPane *pane = viewer.pane();
        m_assets->writeBytes(QLatin1String(viewer.sheet()), DamagedPdf::make(kind), true);
        m_assets->writeBytes(QLatin1String(kNextSheet), DamagedPdf::goodSheet(QStringLiteral("C c")), true);

        QElapsedTimer clock;
        clock.start();
        viewer.open();
        QTRY_VERIFY(pane->client()->processId() > 0);
        const qint64 runaway = pane->client()->processId();
        const qint64 stall = longestStall([pane] { return pane->showsNotFound(); }, 9000);
        const qint64 gaveUpAfter = clock.elapsed();
        QVERIFY2(pane->showsNotFound(), qPrintable(QStringLiteral("still %1 after %2 ms").arg(pane->showsDocument() ? "showing" : "loading").arg(gaveUpAfter)));
        QVERIFY2(stall < 100, qPrintable(QStringLiteral("the window stood still for %1 ms").arg(stall)));
        // Two seconds for the document and two for its second try, a little for a loaded machine.
        QVERIFY2(gaveUpAfter < 2 * DocumentClient::kBudgetMs + 1500, qPrintable(QStringLiteral("given up after %1 ms").arg(gaveUpAfter)));
        QVERIFY(pane->notFoundText().contains(QStringLiteral("zədələnib")));
        QVERIFY(pane->notFoundText().contains(QStringLiteral("Tulku.pdf")) || pane->notFoundText().contains(QStringLiteral("B.pdf")));
        QVERIFY(m_errors->reasons.isEmpty());
        // A process still busy with the document is ended, so its memory goes with it; one that
        // answered (the engine refuses a document past its page cap) may stay for the next sheet.
        QTRY_VERIFY(!processAlive(runaway) || pane->client()->processId() == runaway);
        if (processAlive(runaway))
            qInfo("the document process answered and stays, at %lld MB", residentMegabytes(runaway));

        // The next sheet opens at once, from a process that is already up.
        if (rhyme)
            m_assets->writeBytes(QLatin1String(kRhyme), DamagedPdf::goodSheet(QStringLiteral("Tülkü")), true);
        QSignalSpy drawn(pane, &DocumentPane::pageDrawn);
        clock.restart();
        viewer.open(true);
        QTRY_VERIFY_WITH_TIMEOUT(drawn.count() > 0, 1000);
        QVERIFY(pane->showsDocument());
        qInfo("given up after %lld ms; next sheet drawn after %lld ms", gaveUpAfter, clock.elapsed());
    }

    // Each window has its own document process: a sheet stuck in one never delays the other.
    void aStuckSheetDoesNotDelayTheOtherWindow()
    {
        Viewer sheets(false, services()), rhyme(true, services());
        m_assets->writeBytes(QLatin1String(kLetterSheet), DamagedPdf::make(Kind::HeavyPage), true);
        m_assets->writeBytes(QLatin1String(kRhyme), DamagedPdf::goodSheet(QStringLiteral("Tülkü")), true);
        QVERIFY(QTest::qWaitForWindowExposed(sheets.window()));
        QVERIFY(QTest::qWaitForWindowExposed(rhyme.window()));
        QSignalSpy sent(sheets.pane()->client(), &DocumentClient::sent);
        sheets.open();
        QTRY_VERIFY(sheets.pane()->showsDocument()); // opened; its page is being drawn
        QTRY_VERIFY(sent.contains(QVariantList{false}));
        QElapsedTimer clock;
        clock.start();
        rhyme.open();
        QTRY_VERIFY_WITH_TIMEOUT(rhyme.pane()->view()->hasPictureFor(0), 1000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY(!sheets.pane()->showsNotFound()); // still at it: the rhyme did not wait for it
        QTRY_VERIFY_WITH_TIMEOUT(sheets.pane()->showsNotFound(), 2 * DocumentClient::kBudgetMs + 2000);
    }

    // A healthy sheet whose process is lost while it opens or draws (the machine ended it for its
    // memory, or stopped it) is sent once more, to a fresh process, and shows.
    void aLostProcessIsRetried_data()
    {
        QTest::addColumn<bool>("drawing"); // lost while drawing the page, else while opening
        QTest::addColumn<int>("signal");
        QTest::newRow("killed while opening") << false << int(SIGKILL);
        QTest::newRow("killed while drawing") << true << int(SIGKILL);
        QTest::newRow("crashed while drawing") << true << int(SIGSEGV);
        QTest::newRow("stopped while opening") << false << int(SIGSTOP);
        QTest::newRow("stopped while drawing") << true << int(SIGSTOP);
    }
    void aLostProcessIsRetried()
    {
        QFETCH(bool, drawing);
        QFETCH(int, signal);
        // A sheet that takes a while to draw, so the loss comes while it is being drawn.
        const QByteArray sheet = drawing ? DamagedPdf::busySheet(1500) : DamagedPdf::goodSheet(QStringLiteral("B b"));
        const QString path = m_assets->writeBytes(QLatin1String(kLetterSheet), sheet, true);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QTRY_VERIFY(pane.client()->processId() > 0);
        QSignalSpy shown(&pane, &DocumentPane::documentShown);
        QSignalSpy drawn(&pane, &DocumentPane::pageDrawn);
        // Lost right after the page has gone to the process (drawn with the opening, before the
        // view asks for it).
        bool lost = false;
        connect(pane.client(), &DocumentClient::sent, this, [&](bool load) {
            if (!drawing || lost || load)
                return;
            lost = true;
            QVERIFY(::kill(pid_t(pane.client()->processId()), signal) == 0);
        });
        pane.navigate(path, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
        const qint64 first = pane.client()->processId();
        if (!drawing)
            QVERIFY(::kill(pid_t(first), signal) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(drawn.count() > 0 || pane.showsNotFound(), 2 * DocumentClient::kBudgetMs + 2000);
        QVERIFY2(!pane.showsNotFound(), qPrintable(pane.notFoundText()));
        QVERIFY(pane.showsDocument());
        QCOMPARE(shown.count(), 1);
        QVERIFY(!drawing || lost);
        QVERIFY(pane.client()->processId() != first);
        QTRY_VERIFY(!processAlive(first)); // a stopped one is ended, not left behind
        QVERIFY(m_errors->reasons.isEmpty());
    }

    // A pane starts its process when it is first shown, not before: a window never opened costs no
    // process. A sheet asked for before there is a process, or after the process was lost before
    // its first job, is shown all the same.
    void theProcessStartsWhenNeeded_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("waitForProcess"); // the sheet is asked for once the process runs, else at once
        QTest::addColumn<int>("signal");          // sent to the process before the sheet, 0 for none
        QTest::addColumn<bool>("noticed");        // the sheet waits until the pane has seen the loss
        QTest::newRow("never shown") << false << false << 0 << false;
        QTest::newRow("asked for as the pane is shown") << true << false << 0 << false;
        QTest::newRow("asked for once the process runs") << true << true << 0 << false;
        QTest::newRow("killed before its first job") << true << true << int(SIGKILL) << false;
        QTest::newRow("killed before its first job, seen") << true << true << int(SIGKILL) << true;
        QTest::newRow("stopped before its first job") << true << true << int(SIGSTOP) << false;
    }
    void theProcessStartsWhenNeeded()
    {
        QFETCH(bool, shown);
        QFETCH(bool, waitForProcess);
        QFETCH(int, signal);
        QFETCH(bool, noticed);
        const QString path = m_assets->writeBytes(QLatin1String(kLetterSheet), DamagedPdf::goodSheet(QStringLiteral("B b")), true);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 800);
        if (shown) {
            pane.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pane));
        }
        qint64 first = 0;
        if (waitForProcess) {
            QTRY_VERIFY(pane.client()->processId() > 0);
            first = pane.client()->processId();
        } else if (!shown) {
            QCoreApplication::processEvents();
            QCOMPARE(pane.client()->processId(), 0);
        }
        if (signal) {
            QVERIFY(::kill(pid_t(first), signal) == 0);
            if (noticed)
                QTRY_COMPARE(pane.client()->processId(), 0);
        }
        QSignalSpy drawn(&pane, &DocumentPane::pageDrawn);
        QSignalSpy sent(pane.client(), &DocumentClient::sent);
        pane.navigate(path, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
        if (!shown) {
            // Opened while hidden (its pages are drawn for the screen), then shown.
            QTRY_VERIFY(pane.showsDocument() || pane.showsNotFound());
            pane.show();
        }
        QTRY_VERIFY_WITH_TIMEOUT(drawn.count() > 0 || pane.showsNotFound(), 2 * DocumentClient::kBudgetMs + 2000);
        QVERIFY2(!pane.showsNotFound(), qPrintable(pane.notFoundText()));
        QVERIFY(pane.showsDocument());
        QVERIFY(pane.view()->hasPictureFor(0));
        // Sent once, or once more to a fresh process where the loss came unseen; a loss seen before
        // the sheet is asked for leaves nothing to send it to but a fresh process.
        QCOMPARE(sent.count(QVariantList{true}), signal && !noticed ? 2 : 1);
        if (signal) {
            QVERIFY(pane.client()->processId() != first);
            if (signal == SIGSTOP)
                QTRY_VERIFY(!processAlive(first)); // a stopped one is ended, not left behind
        }
        QVERIFY(m_errors->reasons.isEmpty());
    }

    // Only a document whose process is lost twice is called damaged, and at once the second time.
    void aDocumentLostTwiceIsDamaged()
    {
        const QString path = m_assets->writeBytes(QLatin1String(kLetterSheet), DamagedPdf::make(Kind::HeavyPage), true);
        const QString next = m_assets->writeBytes(QLatin1String(kNextSheet), DamagedPdf::goodSheet(QStringLiteral("C c")), true);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QSignalSpy sent(pane.client(), &DocumentClient::sent);
        pane.navigate(path, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
        QTRY_VERIFY(pane.showsDocument());
        QTRY_COMPARE(sent.count(QVariantList{false}), 1); // drawing its page
        const qint64 first = pane.client()->processId();
        QVERIFY(::kill(pid_t(first), SIGSEGV) == 0);
        QTRY_COMPARE(sent.count(QVariantList{false}), 2); // drawing it again, on a fresh process
        QVERIFY(pane.client()->processId() != first && pane.client()->processId() > 0);
        QVERIFY(!pane.showsNotFound());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(::kill(pid_t(pane.client()->processId()), SIGKILL) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(pane.showsNotFound(), 1000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY(pane.notFoundText().contains(QStringLiteral("zədələnib")));
        pane.navigate(next, QStringLiteral("\\Qarvel20\\PDF\\C.pdf"));
        QTRY_VERIFY_WITH_TIMEOUT(pane.view()->hasPictureFor(0), 1000);
    }

    // A sheet on screen stays there until the next one is drawn in its place, never white paper
    // between; only a sheet that takes longer than a moment shows its white page meanwhile.
    void theLastSheetStaysUntilTheNextIsDrawn_data()
    {
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<bool>("quick"); // drawn well within the hold
        QTest::newRow("another sheet") << DamagedPdf::goodSheet(QStringLiteral("C c")) << true;
        QTest::newRow("a sheet whose page takes long") << DamagedPdf::make(Kind::HeavyPage) << false;
    }
    void theLastSheetStaysUntilTheNextIsDrawn()
    {
        QFETCH(QByteArray, next);
        QFETCH(bool, quick);
        const QString first = m_assets->writeBytes(QLatin1String(kLetterSheet), DamagedPdf::goodSheet(QStringLiteral("B b")), true);
        const QString second = m_assets->writeBytes(QLatin1String(kNextSheet), next, true);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.navigate(first, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
        QTRY_VERIFY(pane.view()->hasPictureFor(0));
        QWidget *screen = pane.view()->viewport();
        const QImage last = screen->grab().toImage();
        QVERIFY(hasInk(last));
        QSignalSpy drawn(&pane, &DocumentPane::pageDrawn);
        QElapsedTimer clock;
        clock.start();
        pane.navigate(second, QStringLiteral("\\Qarvel20\\PDF\\C.pdf"));
        QVERIFY(!pane.showsDocument()); // not the last sheet's, to print or to turn
        int seen = 0;
        // Well inside the hold, whatever the machine's load, every frame is the last sheet.
        while (drawn.isEmpty() && clock.elapsed() < PageView::kHoldMs - 100) {
            const QImage frame = screen->grab().toImage();
            if (!drawn.isEmpty() || clock.elapsed() >= PageView::kHoldMs - 100)
                break;
            QVERIFY2(frame == last, qPrintable(QStringLiteral("another picture after %1 ms").arg(clock.elapsed())));
            ++seen;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        QVERIFY(seen > 0);
        if (quick) {
            QTRY_VERIFY(!drawn.isEmpty());
            QVERIFY(pane.showsDocument());
            const QImage now = screen->grab().toImage();
            QVERIFY(now != last);
            QVERIFY(hasInk(now)); // the next sheet's
        } else {
            // Past the hold its white page shows that the click was taken, long before the sheet
            // is given up.
            QTRY_VERIFY_WITH_TIMEOUT(!pane.view()->isHolding(), 2 * DocumentClient::kBudgetMs + 2000);
            QVERIFY(!pane.showsNotFound());
            QVERIFY(drawn.isEmpty());
            QVERIFY(screen->grab().toImage() != last);
        }
    }

    // A sheet's first page is drawn with its opening, at the size the window shows it at: one
    // opening and one page go to the process, and the view's own ask for the page is that one.
    void theFirstPageComesWithTheOpening_data()
    {
        QTest::addColumn<bool>("rhyme"); // whole page, else the page width
        QTest::newRow("letter sheet, page width") << false;
        QTest::newRow("rhyme, whole page") << true;
    }
    void theFirstPageComesWithTheOpening()
    {
        QFETCH(bool, rhyme);
        Viewer viewer(rhyme, services());
        QVERIFY(QTest::qWaitForWindowExposed(viewer.window()));
        m_assets->copyFromDist(QStringLiteral("PDF/") + QFileInfo(QLatin1String(viewer.sheet())).fileName());
        DocumentPane *pane = viewer.pane();
        QSignalSpy sent(pane->client(), &DocumentClient::sent);
        QSignalSpy drawn(pane, &DocumentPane::pageDrawn);
        viewer.open();
        QTRY_VERIFY(!drawn.isEmpty());
        QVERIFY(pane->view()->hasPictureFor(0));
        QCOMPARE(sent, (QList<QVariantList>{{true}, {false}}));
    }

    // The page says what is really wrong, in Azerbaijani and then in English.
    void theMessageSaysWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<bool>("unreadable");  // the file is there, but no one may read it
        QTest::addColumn<QString>("az");
        QTest::addColumn<QString>("en");
        const QByteArray good = DamagedPdf::goodSheet(QStringLiteral("B b"));
        QByteArray noise(4000, Qt::Uninitialized);
        QRandomGenerator rng(26);
        for (char &c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("not there") << QByteArray() << false << "Sənəd tapılmadı" << "Document not found";
        QTest::newRow("locked with a password") << DamagedPdf::lockedSheet("qarvel") << false << "Sənəd parolla bağlıdır"
                                                << "The document is locked with a password";
        QTest::newRow("no permission to read") << good << true << "Sənədi oxumaq olmur" << "The document cannot be read";
        QTest::newRow("cut short") << good.left(200) << false << "Sənəd zədələnib" << "The document is damaged";
        QTest::newRow("random bytes") << noise << false << "Sənəd zədələnib" << "The document is damaged";
        QTest::newRow("random bytes after a PDF header") << "%PDF-1.7\n" + noise << false << "Sənəd zədələnib"
                                                         << "The document is damaged";
    }
    void theMessageSaysWhatIsWrong()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, unreadable);
        QFETCH(QString, az);
        QFETCH(QString, en);
        if (unreadable && ::geteuid() == 0)
            QSKIP("root reads every file: this row needs a normal user (the end-to-end test runs it as one)");
        const QString path = bytes.isEmpty() ? m_assets->driveRoot() + QStringLiteral("/Qarvel20/PDF/B.pdf")
                                             : m_assets->writeBytes(QLatin1String(kLetterSheet), bytes, true);
        if (unreadable)
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.navigate(path, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
        QTRY_VERIFY_WITH_TIMEOUT(pane.showsNotFound() || pane.showsDocument(), 2 * DocumentClient::kBudgetMs + 2000);
        QVERIFY(pane.showsNotFound());
        const QString text = pane.notFoundText();
        QVERIFY2(text.contains(az) && text.contains(en), qPrintable(text));
        QVERIFY2(text.indexOf(az) < text.indexOf(en), qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("\\Qarvel20\\PDF\\B.pdf")), 2);
        if (!bytes.isEmpty())
            QVERIFY2(!text.contains(QStringLiteral("not found")), qPrintable(text));
        if (unreadable)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The document process's box, entered by the same function, with one thing tried at a time
    // that a hostile document might make the engine do.
    void theBoxHolds_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected"); // how the answer begins
        for (const char *refused : {"inet socket", "inet6 socket", "local socket", "socket pair", "start a program",
                                    "start a program at a folder", "open a new file for writing", "open a file for writing",
                                    "open a file for reading and writing", "open a file to empty it", "open a file to append",
                                    "create a file", "write through Qt", "remove a file", "rename a file", "make a folder"})
            QTest::newRow(refused) << refused << "refused: ";
        for (const char *refused : {"change a file's mode through its descriptor", "set up an io ring",
                                    "trace another process", "read another process's memory", "shrink the page buffer"})
            QTest::newRow(refused) << refused << "refused: ";
        QTest::newRow("open a file for reading") << "open a file for reading" << "allowed";
        QTest::newRow("memory past the cap") << "memory past the cap" << "refused: ";
        QTest::newRow("memory under the cap") << "memory under the cap" << "allowed";
        QTest::newRow("environment") << "environment" << "clean";
        QTest::newRow("new privileges") << "new privileges" << "refused";
        QTest::newRow("draw the page") << "draw the page" << "allowed";
        QTest::newRow("draw the page at zoom 4") << "draw the page at zoom 4" << "allowed";
        QTest::newRow("answer the page") << "answer the page" << "allowed";
        QTest::newRow("answer the largest page") << "answer the largest page" << "allowed";
    }
    void theBoxHolds()
    {
        QFETCH(QString, probe);
        QFETCH(QString, expected);
#if defined(__SANITIZE_ADDRESS__)
        if (probe.contains(QStringLiteral("memory")) || probe.contains(QStringLiteral("largest")))
            QSKIP("the sanitizer's shadow memory cannot live under an address-space cap: the cap is off in this build");
        if (probe.contains(QStringLiteral("another process")))
            QSKIP("the sanitizer's leak check traces the process's threads: the box lets tracing through in this build");
#endif
        QTemporaryDir scratch;
        QVERIFY(QFile(scratch.filePath(QStringLiteral("there"))).open(QIODevice::WriteOnly));
        QProcess box;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QARVEL_BOX_SECRET"), QStringLiteral("the user's own"));
        box.setProcessEnvironment(environment);
        box.start(QStringLiteral(QARVEL_BOX_PROBE), {probe, AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/PDF/B.pdf"), scratch.path()});
        QVERIFY(box.waitForFinished(30000));
        const QString answer = QString::fromLocal8Bit(box.readAllStandardOutput()).trimmed();
        const QString log = QString::fromLocal8Bit(box.readAllStandardError());
        QVERIFY2(box.exitStatus() == QProcess::NormalExit && box.exitCode() == 0, qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("without the filter")), qPrintable(log));
        QVERIFY2(answer.startsWith(expected), qPrintable(answer));
        if (probe.startsWith(QStringLiteral("draw")) || probe == QStringLiteral("answer the page"))
            QVERIFY2(answer.section(QStringLiteral(" ink "), 1).section(QLatin1Char(' '), 0, 0).toLongLong() > 1000, qPrintable(answer));
        qInfo("%s: %s", qPrintable(probe), qPrintable(answer));
        // Nothing was written where the box was asked to write.
        if (expected.startsWith(QStringLiteral("refused")))
            QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("there")});
    }

    // The real document process is in the box: no new privileges, the filter, nothing of the
    // user's environment, the address-space cap.
    void theDocumentProcessIsInItsBox()
    {
        qputenv("QARVEL_BOX_SECRET", "the user's own");
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.show(); // the process starts with the pane on screen
        QTRY_VERIFY(pane.client()->processId() > 0);
        const qint64 pid = pane.client()->processId();
        qunsetenv("QARVEL_BOX_SECRET");
        QTRY_VERIFY(readAll(QStringLiteral("/proc/%1/status").arg(pid)).contains("Seccomp:\t2"));
        const QByteArray status = readAll(QStringLiteral("/proc/%1/status").arg(pid));
        QVERIFY2(status.contains("NoNewPrivs:\t1"), status.constData());
        const QList<QByteArray> environment = readAll(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0');
        for (const QByteArray &entry : environment)
            QVERIFY2(entry.isEmpty() || entry.startsWith("LC_ALL=") || entry.contains("SAN_OPTIONS="), entry.constData());
#if !defined(__SANITIZE_ADDRESS__)
        const QByteArray limits = readAll(QStringLiteral("/proc/%1/limits").arg(pid));
        QVERIFY2(limits.contains(QByteArray("Max address space         ") + QByteArray::number(quint64(DocumentBox::kAddressSpace))),
                 limits.constData());
#endif
    }

    // Every message, as each side writes it, is read back as it was by the other.
    void messagesRoundTrip_data()
    {
        using namespace DocumentWire;
        QTest::addColumn<int>("index"); // into sampleMessages()
        const QList<Message> messages = sampleMessages();
        for (int k = 0; k < messages.size(); ++k)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(k).arg(messageName(messages[k])))) << k;
    }
    void messagesRoundTrip()
    {
        QFETCH(int, index);
        const DocumentWire::Message message = sampleMessages().at(index);
        QByteArray stream = DocumentWire::encode(message) + DocumentWire::encode(DocumentWire::Failed{99, DocumentWire::Reason::Locked});
        bool broken = false;
        const QList<QByteArray> frames = DocumentWire::takeFrames(stream, broken);
        QVERIFY(!broken);
        QVERIFY(stream.isEmpty());
        QCOMPARE(frames.size(), 2);
        const std::optional<DocumentWire::Message> back = DocumentWire::decode(frames.first());
        QVERIFY(back.has_value());
        QCOMPARE(back->index(), message.index());
        QVERIFY(*back == message);
        QCOMPARE(DocumentWire::idOf(*back), DocumentWire::idOf(message));
        QVERIFY((DocumentWire::decode(frames.last()) == DocumentWire::Message{DocumentWire::Failed{99, DocumentWire::Reason::Locked}}));
    }

    // What neither side ever writes is refused, whole, and nothing is made of it.
    void brokenMessagesAreRefused_data()
    {
        using namespace DocumentWire;
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("a kind alone") << QByteArray(1, char(DocumentWire::Kind::Failed));
        const QList<Message> messages = sampleMessages();
        for (int k = 0; k < messages.size(); ++k) {
            const QByteArray body = encode(messages[k]).mid(4);
            const QString name = messageName(messages[k]);
            QTest::newRow(qPrintable(QStringLiteral("%1: %2 cut short by a byte").arg(k).arg(name))) << body.chopped(1);
            QTest::newRow(qPrintable(QStringLiteral("%1: %2 cut in half").arg(k).arg(name))) << body.left(body.size() / 2);
            QTest::newRow(qPrintable(QStringLiteral("%1: %2 with a byte more").arg(k).arg(name))) << body + '\0';
        }
        QTest::newRow("an unknown kind") << bodyOf(99, 1);
        QTest::newRow("kind zero") << bodyOf(0, 1);
        QTest::newRow("a reason past the last") << bodyOf(quint8(DocumentWire::Kind::Failed), 1, quint8(4));
        QTest::newRow("no pages") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(0));
        QTest::newRow("more pages than a sheet has") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(kMaxPages + 1));
        QTest::newRow("a page count that eats memory") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(-1));
        QTest::newRow("fewer page sizes than pages") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(3), 595.0, 842.0, 595.0, 842.0);
        QTest::newRow("a page of no width") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(1), 0.0, 842.0);
        QTest::newRow("a page of negative height") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(1), 595.0, -842.0);
        QTest::newRow("a page size that is not a number") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(1), qQNaN(), 842.0);
        QTest::newRow("a page a mile wide") << bodyOf(quint8(DocumentWire::Kind::Loaded), 1, qint32(1), 1e9, 842.0);
        QTest::newRow("a picture of no width") << bodyOf(quint8(DocumentWire::Kind::Page), 1, qint32(0), qint32(0), qint32(990));
        QTest::newRow("a picture past the side cap") << bodyOf(quint8(DocumentWire::Kind::Page), 1, qint32(0), qint32(kMaxPageSide + 1), qint32(10));
        QTest::newRow("a picture past the pixel cap") << bodyOf(quint8(DocumentWire::Kind::Page), 1, qint32(0), qint32(kMaxPageSide), qint32(kMaxPageSide));
        QTest::newRow("a picture of a negative page") << bodyOf(quint8(DocumentWire::Kind::Page), 1, qint32(-1), qint32(700), qint32(990));
        QTest::newRow("a path of odd length") << bodyOf(quint8(DocumentWire::Kind::Load), 1, quint32(3), quint8('a'), quint8('b'), quint8('c'));
        QTest::newRow("a path longer than its frame") << bodyOf(quint8(DocumentWire::Kind::Load), 1, quint32(0x7ffffffe));
        QRandomGenerator rng(29);
        for (int length : {5, 9, 17, 64, 1000}) {
            QByteArray noise(length, Qt::Uninitialized);
            for (char &c : noise)
                c = char(rng.bounded(256));
            noise[0] = char(DocumentWire::Kind::Loaded); // past the kind, to reach the fields
            QTest::newRow(qPrintable(QStringLiteral("%1 random bytes after a kind").arg(length))) << noise;
        }
    }
    void brokenMessagesAreRefused()
    {
        QFETCH(QByteArray, body);
        QVERIFY(!DocumentWire::decode(body).has_value());
    }

    // The frames on the pipe: whole ones are taken, a part waits, a length past the cap breaks.
    void frames_data()
    {
        const QByteArray one = DocumentWire::encode(DocumentWire::Failed{7, DocumentWire::Reason::Damaged});
        const QByteArray two = DocumentWire::encode(DocumentWire::Failed{8, DocumentWire::Reason::Missing});
        QByteArray huge(4, Qt::Uninitialized);
        qToLittleEndian<quint32>(DocumentWire::kMaxFrame + 1, huge.data());
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("broken");
        QTest::newRow("nothing") << QByteArray() << 0 << 0 << false;
        QTest::newRow("part of a length") << one.left(3) << 0 << 3 << false;
        QTest::newRow("part of a body") << one.chopped(1) << 0 << int(one.size() - 1) << false;
        QTest::newRow("one whole") << one << 1 << 0 << false;
        QTest::newRow("two whole and a part") << one + two + one.left(5) << 2 << 5 << false;
        QTest::newRow("a length past the cap") << one + huge << 1 << 4 << true;
    }
    void frames()
    {
        QFETCH(QByteArray, stream);
        bool broken = false;
        const QList<QByteArray> frames = DocumentWire::takeFrames(stream, broken);
        QTEST(int(frames.size()), "frames");
        QTEST(int(stream.size()), "left");
        QTEST(broken, "broken");
        for (const QByteArray &body : frames) {
            const std::optional<DocumentWire::Message> m = DocumentWire::decode(body);
            QVERIFY(m && std::holds_alternative<DocumentWire::Failed>(*m));
            QVERIFY(DocumentWire::idOf(*m) == 7 || DocumentWire::idOf(*m) == 8);
        }
    }

    // However a document holds its process, ending the program does not wait on it.
    void endingIsPromptWhileADocumentRuns_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("drawing"); // held by the drawing of its page, else by its opening
        QTest::newRow("opening never ends") << Kind::SelfListingTree << false;
        QTest::newRow("drawing takes minutes") << Kind::HeavyPage << true;
    }
    void endingIsPromptWhileADocumentRuns()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, drawing);
        const QString path = m_assets->writeBytes(QLatin1String(kLetterSheet), DamagedPdf::make(kind), true);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 800);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QSignalSpy sent(pane.client(), &DocumentClient::sent);
        pane.navigate(path, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
        // The opening, or the drawing of the first page, is with the process.
        QTRY_VERIFY(sent.contains(QVariantList{!drawing}) && pane.client()->busyFor(&pane));
        QVERIFY(!pane.showsNotFound());
        const qint64 busy = pane.client()->processId();
        QVERIFY(processAlive(busy));
        QElapsedTimer clock;
        clock.start();
        DocumentClient::shutdownAll(); // what the program's end does
        QVERIFY2(clock.elapsed() < 600, qPrintable(QStringLiteral("%1 ms to end").arg(clock.elapsed())));
        QVERIFY(!processAlive(busy));
    }

    void printDialogHasNoWayIntoTheFileSystem()
    {
        PrintDialog dialog(nullptr, 3);
        dialog.setPrinters({QStringLiteral("Sinif"), QStringLiteral("Kitabxana")}, QStringLiteral("Kitabxana"));
        QVERIFY(dialog.findChildren<QFileDialog *>().isEmpty());
        QVERIFY(dialog.findChildren<QLineEdit *>(QString(), Qt::FindChildrenRecursively).size()
                == dialog.findChildren<QAbstractSpinBox *>().size()); // only the spin boxes' own
        for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
            QVERIFY2(!b->text().contains(QStringLiteral("...")) && !b->text().contains(QStringLiteral("…")), qPrintable(b->text()));
        auto *target = dialog.findChild<QComboBox *>(QStringLiteral("PrintTarget"));
        QVERIFY(!target->isEditable());
        QCOMPARE(target->count(), 3);
        QCOMPARE(dialog.choice().printer, QStringLiteral("Kitabxana"));
        dialog.findChild<QSpinBox *>(QStringLiteral("PrintCopies"))->setValue(2);
        dialog.findChild<QSpinBox *>(QStringLiteral("PrintFrom"))->setValue(2);
        const PrintChoice c = dialog.choice();
        QCOMPARE(c.copies, 2);
        QCOMPARE(c.firstPage, 2);
        QCOMPARE(c.lastPage, 3);
        target->setCurrentIndex(0); // the file: the sheet whole, once
        QVERIFY(dialog.choice().printer.isEmpty());
        QVERIFY(!dialog.findChild<QSpinBox *>(QStringLiteral("PrintCopies"))->isEnabled());
    }

    void freeName_data()
    {
        QTest::addColumn<QStringList>("there"); // "name" a file, "name/" a folder, "name@" a dangling link
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty folder") << QStringList{} << "B.pdf";
        QTest::newRow("taken once") << QStringList{"B.pdf"} << "B (2).pdf";
        QTest::newRow("taken twice") << QStringList{"B.pdf", "B (2).pdf"} << "B (3).pdf";
        QTest::newRow("a gap is not filled before the first") << QStringList{"B (2).pdf"} << "B.pdf";
        QTest::newRow("a folder by that name") << QStringList{"B.pdf/"} << "B (2).pdf";
        QTest::newRow("a dangling link by that name") << QStringList{"B.pdf@"} << "B (2).pdf";
        QTest::newRow("another sheet") << QStringList{"C.pdf"} << "B.pdf";
    }
    void freeName()
    {
        QFETCH(QStringList, there);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &entry : there) {
            if (entry.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
            else if (entry.endsWith(QLatin1Char('@')))
                QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(entry.chopped(1))));
            else
                QVERIFY(QFile(dir.filePath(entry)).open(QIODevice::WriteOnly));
        }
        QCOMPARE(DocumentPrint::freeName(dir.path(), QStringLiteral("B.pdf")), dir.filePath(expected));
    }

    // A file is the sheet itself, vectors and text as they are, never written over, and the
    // status line says where it went. The same sheet at once again is not printed again.
    void printToFileKeepsEveryCopy()
    {
        Viewer viewer(false, services());
        const QString sheet = m_assets->copyFromDist(QStringLiteral("PDF/B.pdf"));
        viewer.open();
        DocumentPane *pane = viewer.pane();
        QTRY_VERIFY(pane->showsDocument());
        auto *status = findChildOrDie<QLabel>(viewer.window(), QStringLiteral("StatusBar1Panel0"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(m_home->path()));
        QDir(documents).removeRecursively();
        const QString first = pane->printDocument(PrintChoice{});
        QCOMPARE(first, documents + QStringLiteral("/B.pdf"));
        QCOMPARE(status->text(), QStringLiteral("   B.pdf — Sənədlər qovluğu"));
        // A child's second click, at once: nothing more.
        QCOMPARE(pane->printDocument(PrintChoice{}), QString());
        QCOMPARE(QDir(documents).entryList(QDir::Files), QStringList{QStringLiteral("B.pdf")});
        // Another pane has printed nothing yet: its copy goes beside the first.
        DocumentPane other(nullptr, QStringLiteral("WebBrowser1"));
        showDocument(other, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"), m_assets->roots());
        QTRY_VERIFY(other.showsDocument());
        QSignalSpy note(&other, &DocumentPane::printedToFile);
        const QString second = other.printDocument(PrintChoice{});
        QCOMPARE(second, documents + QStringLiteral("/B (2).pdf"));
        QCOMPARE(note.value(0).value(0).toString(), QStringLiteral("B (2).pdf — Sənədlər qovluğu"));
        QCOMPARE(readAll(first), readAll(sheet));
        QCOMPARE(readAll(second), readAll(sheet));
        QVERIFY(m_errors->reasons.isEmpty());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {second, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(10000));
        QVERIFY2(text.readAllStandardOutput().simplified().size() > 3, "no text in the printed file");
    }

    // A folder that takes no more (here: a file size cap, as a full disk) names the file that was
    // tried and the system's reason, in both languages, and leaves no part of the file behind.
    void printToAFolderThatTakesNoMore()
    {
        m_assets->copyFromDist(QStringLiteral("PDF/B.pdf"));
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        showDocument(pane, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"), m_assets->roots());
        QTRY_VERIFY(pane.showsDocument());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        QVERIFY(QDir().mkpath(documents));
        for (const char *taken : {"B.pdf", "B (2).pdf"})
            QVERIFY(QFile(documents + QLatin1Char('/') + QLatin1String(taken)).open(QIODevice::WriteOnly));
        QSignalSpy note(&pane, &DocumentPane::printedToFile);
        rlimit old{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
        const rlimit small{1000, old.rlim_max};
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        guarded([&] { pane.printDocument(PrintChoice{}); });
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        QCOMPARE(m_errors->reasons.size(), 1);
        const QString box = m_errors->reasons.first();
        QVERIFY2(box.contains(QStringLiteral("«B (3).pdf»")) && box.contains(QStringLiteral("\"B (3).pdf\"")), qPrintable(box));
        QVERIFY2(box.contains(documents + QStringLiteral("/B (3).pdf")), qPrintable(box));
        QVERIFY2(box.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(box));
        QVERIFY2(box.indexOf(QStringLiteral("yazmaq olmadı")) < box.indexOf(QStringLiteral("Cannot write")), qPrintable(box));
        QVERIFY(!QFileInfo::exists(documents + QStringLiteral("/B (3).pdf")));
        QCOMPARE(note.count(), 0);
        // What failed does not count as printed: once there is room, it is printed at once.
        QCOMPARE(pane.printDocument(PrintChoice{}), documents + QStringLiteral("/B (3).pdf"));
    }

    // Paper: the PDF goes to lp as it is, with the printer, copies and pages asked for, and what
    // lp says when it refuses comes up in a box.
    void printToPrinter_data()
    {
        QTest::addColumn<QString>("lp");   // the stub's script after it has kept its arguments; empty: no lp
        QTest::addColumn<QString>("said"); // what the box must hold; empty: no box
        QTest::newRow("lp takes it") << "exit 0" << "";
        QTest::newRow("lp refuses it") << "echo 'lp: The printer or class does not exist.' >&2; exit 1"
                                       << "lp: The printer or class does not exist.";
        QTest::newRow("lp fails silently") << "exit 3" << "exit status 3";
        QTest::newRow("no lp") << "" << "(lp)";
    }
    void printToPrinter()
    {
        QFETCH(QString, lp);
        QFETCH(QString, said);
        const QString sheet = m_assets->copyFromDist(QStringLiteral("PDF/B.pdf"));
        QTemporaryDir bin;
        const QString got = bin.filePath(QStringLiteral("got"));
        if (!lp.isEmpty()) {
            QFile stub(bin.filePath(QStringLiteral("lp")));
            QVERIFY(stub.open(QIODevice::WriteOnly));
            stub.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.args'\nfor a; do f=$a; done\ncp \"$f\" '%1.pdf'\nmv '%1.args' '%1'\n%2\n")
                           .arg(got, lp)
                           .toUtf8());
            stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("PATH", bin.path().toLocal8Bit() + ':' + m_oldPath);
        } else {
            qputenv("PATH", bin.path().toLocal8Bit() + "/none");
        }
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        showDocument(pane, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"), m_assets->roots());
        QTRY_VERIFY(pane.showsDocument());
        guarded([&] { QCOMPARE(pane.printDocument(PrintChoice{QStringLiteral("Sinif"), 2, 1, 1}), QString()); });
        if (!lp.isEmpty()) {
            QTRY_VERIFY(QFile::exists(got));
            QCOMPARE(QString::fromUtf8(readAll(got)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                     (QStringList{"-d", "Sinif", "-n", "2", "-P", "1-1", "-t", "B", "--", sheet}));
            QCOMPARE(readAll(got + QStringLiteral(".pdf")), readAll(sheet));
        }
        // lp has ended, and what its end brought is in.
        QTRY_VERIFY(pane.findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        if (said.isEmpty()) {
            QVERIFY(m_errors->reasons.isEmpty());
            return;
        }
        QTRY_COMPARE(m_errors->reasons.size(), 1);
        const QString box = m_errors->reasons.first();
        QVERIFY2(box.contains(said) && box.contains(QStringLiteral("B.pdf")) && box.contains(QStringLiteral("Sinif")), qPrintable(box));
        // Azerbaijani first, then English.
        QVERIFY2(box.indexOf(QStringLiteral("«B.pdf»")) < box.indexOf(QStringLiteral("\"B.pdf\"")), qPrintable(box));
        QCOMPARE(m_errors->reasons.size(), 1);
    }

    // Where the documents folder is, and where there is none.
    void documentsFolderIn_data()
    {
        QTest::addColumn<QString>("home");     // "~" the test's own folder, else a path as it is
        QTest::addColumn<QString>("userDirs"); // the folder settings' documents line, if any
        QTest::addColumn<QString>("expected"); // "~" the test's folder
        QTest::newRow("a home") << "~" << "" << "~/Documents";
        QTest::newRow("a home whose settings name another folder") << "~" << "XDG_DOCUMENTS_DIR=\"$HOME/Sənədlər\"" << "~/Sənədlər";
        QTest::newRow("a home whose settings name an absolute folder") << "~" << "XDG_DOCUMENTS_DIR=\"/srv/sheets\"" << "/srv/sheets";
        QTest::newRow("the root of the file system") << "/" << "" << "";
        QTest::newRow("a home that is not there") << "/nonexistent" << "" << "";
        QTest::newRow("a relative home") << "home" << "" << "";
        QTest::newRow("no home") << "" << "" << "";
    }
    void documentsFolderIn()
    {
        QFETCH(QString, home);
        QFETCH(QString, userDirs);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        if (!userDirs.isEmpty()) {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral(".config")));
            QFile f(dir.filePath(QStringLiteral(".config/user-dirs.dirs")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" + userDirs.toUtf8() + "\n");
        }
        home.replace(QLatin1Char('~'), dir.path());
        expected.replace(QLatin1Char('~'), dir.path());
        QCOMPARE(DocumentPrint::documentsFolderIn(home), expected);
        if (!oldConfig.isEmpty())
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    // With HOME unset the home is the password database's, never the root; and where there is
    // no documents folder the dialog offers printers only.
    void noHomeVariable()
    {
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        const QString folder = DocumentPrint::documentsFolder();
        qputenv("HOME", home);
        const passwd *entry = ::getpwuid(::getuid());
        QVERIFY(entry);
        QCOMPARE(folder, DocumentPrint::documentsFolderIn(QFile::decodeName(entry->pw_dir)));
        QVERIFY2(!folder.startsWith(QStringLiteral("//")) && folder != QStringLiteral("/Documents"), qPrintable(folder));

        PrintDialog dialog(nullptr, 2, false);
        auto *target = findChildOrDie<QComboBox>(&dialog, QStringLiteral("PrintTarget"));
        auto *ok = findChildOrDie<QPushButton>(&dialog, QStringLiteral("PrintOk"));
        QCOMPARE(target->count(), 0);
        QVERIFY(!ok->isEnabled());
        dialog.setPrinters({QStringLiteral("Sinif")}, QString());
        QCOMPARE(target->count(), 1);
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.choice().printer, QStringLiteral("Sinif"));
    }

    void ctrlPOpensThePrintDialog_data()
    {
        QTest::addColumn<bool>("rhyme");
        QTest::newRow("print sheets") << false;
        QTest::newRow("rhyme") << true;
    }
    void ctrlPOpensThePrintDialog()
    {
        QFETCH(bool, rhyme);
        Viewer viewer(rhyme, services());
        m_assets->copyFromDist(QStringLiteral("PDF/") + QFileInfo(QLatin1String(viewer.sheet())).fileName());
        viewer.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(viewer.window()));
        viewer.open();
        QTRY_VERIFY(viewer.pane()->showsDocument());
        QString seen;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<PrintDialog *>(QApplication::activeModalWidget()));
            seen = QApplication::activeModalWidget()->windowTitle();
            QApplication::activeModalWidget()->close();
        });
        QTest::keyClick(viewer.window(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(seen, QStringLiteral("Çap et"));
    }

    void toolButtonsAreLargeWithTips()
    {
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const QList<QToolButton *> buttons = pane.findChildren<QToolButton *>();
        QVERIFY(buttons.size() >= 7);
        QSet<QString> tips;
        for (QToolButton *b : buttons) {
            if (!b->isVisible())
                continue; // the tool bar's own extension button
            QVERIFY2(b->width() >= 32 && b->height() >= 32, qPrintable(b->objectName()));
            QVERIFY2(!b->toolTip().isEmpty() && b->toolTip() != b->defaultAction()->objectName(), qPrintable(b->objectName()));
            tips.insert(b->toolTip());
        }
        QCOMPARE(tips.size(), 7);
    }

    // The pane's buttons, pressed as a child presses them, on a three-page document.
    void toolButtons_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<int>("page");      // the page in view afterwards
        QTest::addColumn<double>("width");  // page width against the opening (page-width) fit
        QTest::addColumn<int>("whole");     // the whole page fits the view: 1, does not: 0, either: -1
        QTest::addColumn<int>("key");       // pressed by this key on the focused button, 0: clicked
        QTest::newRow("opening") << QStringList{} << 0 << 1.0 << 0 << 0;
        QTest::newRow("next") << QStringList{"nextPage"} << 1 << 1.0 << 0 << 0;
        QTest::newRow("next twice, then back") << QStringList{"nextPage", "nextPage", "previousPage"} << 1 << 1.0 << 0 << 0;
        QTest::newRow("past the last page") << QStringList{"nextPage", "nextPage", "nextPage"} << 2 << 1.0 << 0 << 0;
        QTest::newRow("before the first page") << QStringList{"previousPage"} << 0 << 1.0 << 0 << 0;
        QTest::newRow("zoom in") << QStringList{"zoomIn"} << 0 << 1.25 << 0 << 0;
        QTest::newRow("zoom out") << QStringList{"zoomOut"} << 0 << 0.8 << -1 << 0;
        QTest::newRow("zoom in, then the width again") << QStringList{"zoomIn", "zoomIn", "fitWidth"} << 0 << 1.0 << 0 << 0;
        QTest::newRow("whole page") << QStringList{"fitWholePage"} << 0 << -1.0 << 1 << 0;
        QTest::newRow("zoom in by Return") << QStringList{"zoomIn"} << 0 << 1.25 << 0 << int(Qt::Key_Return);
        QTest::newRow("next by keypad Enter") << QStringList{"nextPage"} << 1 << 1.0 << 0 << int(Qt::Key_Enter);
        QTest::newRow("zoom out stops") << QStringList(12, QStringLiteral("zoomOut")) << 0 << -1.0 << 1 << 0;
    }
    void toolButtons()
    {
        QFETCH(QStringList, presses);
        QFETCH(int, page);
        QFETCH(double, width);
        QFETCH(int, whole);
        QFETCH(int, key);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QPainter p(&writer);
            for (int k = 0; k < 3; ++k) {
                if (k > 0)
                    writer.newPage();
                p.drawText(QPointF(400, 400), QString::number(k + 1));
            }
        }
        const QString path = m_assets->writeBytes(QLatin1String(kLetterSheet), bytes, true);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.navigate(path, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"));
        QTRY_VERIFY(pane.showsDocument());
        QCOMPARE(pane.pageCount(), 3);
        const int opening = pane.view()->pageSize(0).width();
        for (const QString &name : presses) {
            auto *button = findChildOrDie<QToolButton>(&pane, name + QStringLiteral("Button"));
            if (key == 0) {
                button->click();
                continue;
            }
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(pane.currentPage(), page);
        if (width > 0)
            QVERIFY2(qAbs(pane.view()->pageSize(0).width() - opening * width) <= 2,
                     qPrintable(QStringLiteral("%1 px, opening %2").arg(pane.view()->pageSize(0).width()).arg(opening)));
        if (whole >= 0)
            QCOMPARE(pane.view()->pageSize(0).height() <= pane.view()->viewport()->height(), whole == 1);
        // A zoom as small as the smallest still shows a page to draw.
        QVERIFY(pane.view()->pageSize(0).width() > 50);
    }

    // The rhyme opens a whole page at a glance; a sheet opens as wide as the pane.
    // The style's own pictures, read from Qt's PNGs when first drawn: each one draws.
    void styleIconsDraw_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("side");
        QTest::newRow("the calendar's left arrow") << int(QStyle::SP_ArrowLeft) << 16;
        QTest::newRow("the calendar's right arrow") << int(QStyle::SP_ArrowRight) << 32;
        QTest::newRow("a tool bar's extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16;
        QTest::newRow("a tool column's extension") << int(QStyle::SP_ToolBarVerticalExtensionButton) << 10;
    }
    void styleIconsDraw()
    {
        QFETCH(int, icon);
        QFETCH(int, side);
        ArrowStyle style;
        const QIcon drawn = style.standardIcon(QStyle::StandardPixmap(icon));
        const QImage picture = drawn.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ink += qAlpha(picture.pixel(x, y)) > 128;
        QVERIFY2(ink > 4, qPrintable(QStringLiteral("%1 opaque pixels").arg(ink)));
    }

    void openingFit_data()
    {
        QTest::addColumn<bool>("rhyme");
        QTest::newRow("letter sheet, page width") << false;
        QTest::newRow("rhyme, whole page") << true;
    }
    void openingFit()
    {
        QFETCH(bool, rhyme);
        Viewer viewer(rhyme, services());
        QVERIFY(QTest::qWaitForWindowExposed(viewer.window()));
        m_assets->copyFromDist(QStringLiteral("PDF/") + QFileInfo(QLatin1String(viewer.sheet())).fileName());
        viewer.open();
        QTRY_VERIFY(viewer.pane()->showsDocument());
        PageView *view = viewer.pane()->view();
        const QSize page = view->pageSize(0), room = view->viewport()->size();
        QCOMPARE(page.height() <= room.height(), rhyme);
        if (!rhyme)
            QVERIFY(page.width() > room.width() * 9 / 10);
        // Its picture is drawn at the size it is shown at.
        QTRY_VERIFY(view->hasPictureFor(0));
    }
};

QTEST_MAIN(TstDocument)
#include "tst_document.moc"
