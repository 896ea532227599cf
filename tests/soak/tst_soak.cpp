// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hours of a child at the mouse, in one run: every section through its real widgets, with the
// real pictures and sheets. Nothing may be reported, nothing may crash, no file may stay open,
// and memory may not keep growing.
#include "frame/section_window.h"
#include "app/launcher.h"
#include "app/window_set.h"
#include "content/asset_paths.h"
#include "content/catalogue.h"
#include "controls/document_pane.h"
#include "controls/mouse_control.h"
#include "controls/picture_button.h"
#include "sections/print_sheets/cap.h"
#include "tests/support/mouse.h"
#include "tests/support/recorders.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QtTest>

namespace {

double rssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

QStringList openFileList()
{
    QStringList out;
    const QDir fd(QStringLiteral("/proc/self/fd"));
    for (const QString &n : fd.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        out << n + QStringLiteral(" -> ") + QFile::symLinkTarget(fd.filePath(n));
    return out;
}
int openFiles() { return int(openFileList().size()); }

bool insideOf(QWidget *w, const char *className)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (p->inherits(className))
            return true;
    return false;
}

// What a child can click in the sections: every button but those that open the desktop's print
// dialog or a calendar menu, and every square of the colour board.
QList<QWidget *> clickTargets()
{
    QList<QWidget *> out;
    for (int s = 0; s < SectionCount; ++s) {
        SectionWindow *w = sectionWindow(Section(s));
        if (!w)
            continue;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (!insideOf(b, "DocumentPane") && !insideOf(b, "QCalendarWidget") && !b->inherits("QScrollBar"))
                out << b;
        for (MouseControl *m : w->findChildren<MouseControl *>())
            if (m->objectName().startsWith(QLatin1String("Shape")))
                out << m;
    }
    return out;
}

constexpr int kHoverMoves = 20000;
constexpr int kClicks = 5000;
constexpr int kRhymeOpenings = 200;
constexpr double kRssAllowanceMb = 24; // caches of fonts and decoded pictures settling

} // namespace

class TstSoak : public QObject {
    Q_OBJECT

    void round(WindowSet &windows, int moves, int clicks, int rhymes)
    {
        QList<QWidget *> tiles;
        for (const LetterEntry &e : AlphabetCatalogue::all()) {
            SectionWindow *board = sectionWindow(Section::Tafel);
            for (const char *prefix : {"Label", "Image"})
                if (auto *w = board->findChild<QWidget *>(QLatin1String(prefix) + e.codeText()))
                    tiles << w;
        }
        QVERIFY2(tiles.size() == 64, "the board's 32 labels and 32 pictures");
        for (int i = 0; i < moves; ++i) {
            QWidget *t = tiles[(i * 7) % tiles.size()];
            Mouse::move(t, QPoint(5 + i % 50, 5 + (i / 3) % 40));
            if (i % 5 == 4)
                Mouse::leave(t);
            if (i % 500 == 0)
                QCoreApplication::processEvents();
        }
        const QList<QWidget *> targets = clickTargets() + tiles;
        QVERIFY(targets.size() > 150);
        THauptform *launcher = windows.launcher();
        for (int i = 0; i < clicks; ++i) {
            if (i % 200 == 0) // now and then through the launcher to another section
                launcher->button((i / 200) % 6)->click();
            QWidget *t = targets[(i * 13) % targets.size()];
            if (auto *b = qobject_cast<QAbstractButton *>(t))
                b->click();
            else
                Mouse::click(t);
            if (i % 50 == 0)
                QCoreApplication::processEvents();
        }
        for (int i = 0; i < rhymes; ++i) {
            launcher->button(4)->click(); // the fox: the rhyme sheet
            QCoreApplication::processEvents();
            launcher->button(0)->click();
        }
        QCoreApplication::processEvents();
        // Documents let go of their files when their deferred deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Idle pool threads (each with its wake-up descriptor) come and go; let them go.
        QThreadPool::globalInstance()->waitForDone();
    }

private slots:
    void aLongAfternoon()
    {
        const QString program = QString::fromLocal8Bit(qgetenv("QARVEL_PROGRAM_DIR"));
        QVERIFY2(QFileInfo(program + QStringLiteral("/IMAGE")).isDir(), "run from the build's program folder");
        // The real folders, with the build folder standing for the drive the sheets are on.
        RecordingErrors errors;
        RecordingSound sound;
        RecordingOpener opener;
        Services services;
        services.sound = &sound;
        services.opener = &opener;
        services.errors = errors.sink();
        services.roots = AssetRoots::at(program, QFileInfo(program).path());
        WindowSet windows(services);
        QCoreApplication::processEvents();
        QTRY_VERIFY(windows.allBuilt()); // the hidden sections follow the board's first frame

        round(windows, 2000, 500, 20); // caches filled, every window shown once
        const double rssBefore = rssMb();
        const int filesBefore = openFiles();
        const QStringList filesListBefore = openFileList();
        round(windows, kHoverMoves, kClicks, kRhymeOpenings);
        const double rssAfter = rssMb();
        const int filesAfter = openFiles();
        qInfo() << "threads" << QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
        qInfo("RSS %.1f MB -> %.1f MB, open files %d -> %d, %lld sounds", rssBefore, rssAfter, filesBefore,
              filesAfter, qlonglong(sound.calls.size()));

        QCOMPARE(errors.reasons, QStringList());
        QCOMPARE(errors.notices, QStringList());
        if (filesAfter != filesBefore)
            qInfo() << "open files before" << filesListBefore << "after" << openFileList();
        QCOMPARE(filesAfter, filesBefore);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory in quarantine, so resident size says nothing here;
        // its leak check at exit does the job instead.
        Q_UNUSED(kRssAllowanceMb)
#else
        QVERIFY2(rssAfter - rssBefore <= kRssAllowanceMb, qPrintable(QString::number(rssAfter - rssBefore)));
#endif
        QVERIFY(sound.calls.size() > kClicks / 4);
    }
};

QTEST_MAIN(TstSoak)
#include "tst_soak.moc"
