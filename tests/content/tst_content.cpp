// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/asset_paths.h"
#include "content/catalogue.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QSet>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Folders bound onto others inside a temporary folder, in a mount namespace of this process's
// own so that nothing outside it sees them. Only root can make one: a user namespace would do for
// anyone else, but a process with threads (Qt Test's watchdog) cannot enter one.
class BindMounts {
public:
    // Throws nothing: the first failed call leaves its text in failure(), which callers must check
    // before using the folders. When unshare fails, the root is not remounted, as that would
    // change the namespace shared with other processes. Nothing switches back later, so the thread
    // keeps its own namespace even after this object is gone.
    BindMounts()
    {
        // Symbolic links are resolved here because the kernel's mount table lists resolved paths,
        // and the test compares paths built from base() with what the resolver reports.
        m_base = QDir(m_dir.path()).canonicalPath();
        // Mounts made from here on stay in this namespace.
        if (::unshare(CLONE_NEWNS) != 0)
            fail(QStringLiteral("no private mount namespace"));
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            fail(QStringLiteral("cannot make the mounts private"));
    }
    // The body runs before the members are destroyed, so the mounts are gone by the time m_dir
    // deletes its tree; a folder that is still a mount point cannot be removed. MNT_DETACH takes
    // the mount out of the tree even while something still uses it.
    ~BindMounts()
    {
        for (const QString &target : m_targets)
            ::umount2(QFile::encodeName(target).constData(), MNT_DETACH);
    }
    // Both names are relative to the base folder and are created if missing. The same source may
    // be bound onto several targets, since mkpath also succeeds on a folder that exists.
    void bind(const QString &from, const QString &onto)
    {
        // Keeps the text of the first failure and, when the constructor failed, stops a mount from
        // landing in a namespace that others can see.
        if (!m_failure.isEmpty())
            return;
        const QString source = m_base + QLatin1Char('/') + from;
        const QString target = m_base + QLatin1Char('/') + onto;
        // Made in the source, so the same subfolders appear under the target once it is bound; the
        // row that asks from inside a mount relies on them.
        QDir().mkpath(source + QStringLiteral("/Qarvel20/PDF"));
        QDir().mkpath(target);
        // The encoded names are temporaries that live until the whole condition is evaluated, so
        // both pointers stay valid during the call.
        if (::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
                    nullptr) != 0) {
            fail(QStringLiteral("cannot bind %1 onto %2").arg(source, target));
            return;
        }
        // Listed only after a successful mount, so the destructor never tries to unmount a plain
        // folder.
        m_targets << target;
    }
    QString base() const { return m_base; }
    QString failure() const { return m_failure; }

private:
    // Call it straight after the failed system call, before anything else can overwrite errno. The
    // stored text is never empty, which is what lets isEmpty() stand for success.
    void fail(const QString &what) { m_failure = what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)); }

    QTemporaryDir m_dir;
    QString m_base;
    QString m_failure;
    QStringList m_targets;
};

} // namespace

// Checks the alphabet table and its lookups first, then how table paths turn into files and how a
// folder's mount point is found. Qt Test runs the private slots in the order declared and calls a
// slot once for each row its "_data" partner adds. The file tests build their folders afresh on
// each call, so rows do not affect one another; the bind mounts alone are kept from row to row,
// until cleanupTestCase.
class TstContent : public QObject {
    Q_OBJECT
private slots:
    // Positions count from 1, rows and columns from 0, on a grid eight tiles wide. Position 13
    // gives row (13 - 1) / 8 = 1 and column (13 - 1) % 8 = 4.
    void letters_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("keyWord");
        QTest::addColumn<QString>("handwriting");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("A") << 1 << "A" << "A a" << 1 << QString::fromUtf8("ayı") << "IMAGE\\A.JPG" << "\\Qarvel20\\PDF\\A.pdf" << 0 << 0;
        QTest::newRow("Ç") << 4 << "CC" << QString::fromUtf8("Ç ç") << 4 << QString::fromUtf8("çay") << "IMAGE\\CC.JPG" << "\\Qarvel20\\PDF\\CC.pdf" << 0 << 3;
        // The blanks around the key word are part of the expected value, so trimming the table
        // entry would fail this row.
        QTest::newRow("Ə, key word with blanks") << 7 << "EE" << QString::fromUtf8("Ə ə") << 7 << QString::fromUtf8(" əlcək ") << "IMAGE\\EE.JPG" << "\\Qarvel20\\PDF\\EE.pdf" << 0 << 6;
        QTest::newRow("dotless I is 13th with sound 14") << 13 << "II" << QString::fromUtf8("I ı") << 14 << QString::fromUtf8("qarpız") << "IMAGE\\II.JPG" << "\\Qarvel20\\PDF\\II.pdf" << 1 << 4;
        QTest::newRow("dotted İ is 14th with sound 13") << 14 << "I" << QString::fromUtf8("İ i") << 13 << QString::fromUtf8("it") << "IMAGE\\I.JPG" << "\\Qarvel20\\PDF\\I.pdf" << 1 << 5;
        QTest::newRow("L with trailing blank") << 18 << "L" << "L l " << 18 << QString::fromUtf8("lalə") << "IMAGE\\L.JPG" << "\\Qarvel20\\PDF\\L.pdf" << 2 << 1;
        QTest::newRow("R with trailing blank") << 24 << "R" << "R r " << 24 << "radio" << "IMAGE\\R.JPG" << "\\Qarvel20\\PDF\\R.pdf" << 2 << 7;
        QTest::newRow("Ş") << 26 << "SS" << QString::fromUtf8("Ş ş") << 26 << QString::fromUtf8("şir") << "IMAGE\\SS.JPG" << "\\Qarvel20\\PDF\\SS.pdf" << 3 << 1;
        QTest::newRow("T with trailing blank") << 27 << "T" << "T t " << 27 << QString::fromUtf8("tısbağa") << "IMAGE\\T.JPG" << "\\Qarvel20\\PDF\\T.pdf" << 3 << 2;
        QTest::newRow("Z last") << 32 << "Z" << "Z z" << 32 << QString::fromUtf8("zürafə") << "IMAGE\\Z.JPG" << "\\Qarvel20\\PDF\\Z.pdf" << 3 << 7;
    }
    void letters()
    {
        QFETCH(int, position);
        QFETCH(QString, code);
        const LetterEntry *e = AlphabetCatalogue::byPosition(position);
        // Ends the row on a null entry, before the lines below dereference it.
        QVERIFY(e);
        // Compares pointers: both lookups must lead to the same table entry, not to two equal
        // ones.
        QCOMPARE(AlphabetCatalogue::byCode(code), e);
        QCOMPARE(e->codeText(), code);
        // QTEST reads the named column as the type of its first argument, so that type has to
        // match the one given to addColumn.
        QTEST(QString::fromUtf8(e->tileCaption), "caption");
        QTEST(e->soundNumber, "sound");
        QTEST(QString::fromUtf8(e->keyWord), "keyWord");
        QTEST(e->handwritingPicture(), "handwriting");
        QTEST(e->printSheet(), "sheet");
        QTEST(e->row(), "row");
        QTEST(e->column(), "column");
    }

    void wholeTable()
    {
        // Sets drop duplicates, so with 32 entries a value used twice would leave 31 and fail the
        // size checks after the loop.
        QSet<QString> codes, sounds, pictures;
        int vowels = 0;
        for (const LetterEntry &e : AlphabetCatalogue::all()) {
            codes << e.codeText();
            sounds << QString::number(e.soundNumber);
            // Upper-cased so that two names differing only in case count as the same picture.
            pictures << QString::fromLatin1(e.keyPicture).toUpper();
            const QString caption = QString::fromUtf8(e.tileCaption);
            QCOMPARE(caption, QString::fromUtf8(e.capital) + QLatin1Char(' ') + QString::fromUtf8(e.small)
                         + (QStringList{"L", "R", "T"}.contains(e.codeText()) ? QStringLiteral(" ") : QString()));
            // The colour rule: consonants dark blue; A I O U crimson; E Ə İ Ö Ü red at rest, crimson on hover.
            if (!e.isVowel()) {
                QCOMPARE(e.letterColor, 9195570);
                QCOMPARE(e.hoverColor, 9195570);
            } else {
                ++vowels;
                const bool front = QStringList{"E", "EE", "I", "OO", "UU"}.contains(e.codeText());
                QCOMPARE(e.letterColor, front ? 255 : 3277005);
                QCOMPARE(e.hoverColor, 3277005);
            }
            // The key sound file is the key picture file's name in WAVE with ".wav".
            const QString stem = QString::fromLatin1(e.keyPicture).mid(6).section(QLatin1Char('.'), 0, 0);
            // mid(6) drops the six characters of "IMAGE\" and section keeps what precedes the
            // first dot, so "IMAGE\AYI.jpg" requires "WAVE\AYI.wav". The stem keeps its case, so
            // the two names must agree in that as well.
            QCOMPARE(QString::fromLatin1(e.keySound), QStringLiteral("WAVE\\") + stem + QStringLiteral(".wav"));
        }
        QCOMPARE(codes.size(), 32);
        QCOMPARE(sounds.size(), 32);
        QCOMPARE(pictures.size(), 32);
        // Four vowels in the one resting colour and five in the other.
        QCOMPARE(vowels, 9);
    }

    void unknownLookups_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << "";
        // "A" is a valid code, so this row shows that codes are matched with their case.
        QTest::newRow("lower case") << "a";
        QTest::newRow("W is not Azerbaijani") << "W";
        QTest::newRow("triple") << "CCC";
    }
    void unknownLookups()
    {
        QFETCH(QString, code);
        QCOMPARE(AlphabetCatalogue::byCode(code), nullptr);
        // 0 and 33 lie just outside the valid positions 1 to 32.
        QCOMPARE(AlphabetCatalogue::byPosition(0), nullptr);
        QCOMPARE(AlphabetCatalogue::byPosition(33), nullptr);
    }

    // What a keyboard layout types finds its letter; the dotted and dotless i stay apart in
    // both cases, which a locale's case folding would merge.
    void characters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code"); // empty: no letter
        QTest::newRow("capital A") << "A" << "A";
        QTest::newRow("small a") << "a" << "A";
        QTest::newRow("small schwa") << QString::fromUtf8("ə") << "EE";
        QTest::newRow("capital schwa") << QString::fromUtf8("Ə") << "EE";
        QTest::newRow("small ğ") << QString::fromUtf8("ğ") << "GG";
        QTest::newRow("dotless small ı") << QString::fromUtf8("ı") << "II";
        QTest::newRow("dotless capital I") << "I" << "II";
        QTest::newRow("dotted small i") << "i" << "I";
        QTest::newRow("dotted capital İ") << QString::fromUtf8("İ") << "I";
        QTest::newRow("small ş") << QString::fromUtf8("ş") << "SS";
        QTest::newRow("small ü") << QString::fromUtf8("ü") << "UU";
        QTest::newRow("W is not Azerbaijani") << "w" << "";
        QTest::newRow("Turkish-only â") << QString::fromUtf8("â") << "";
        QTest::newRow("digit") << "7" << "";
        QTest::newRow("blank") << " " << "";
    }
    void characters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        // at(0) needs a non-empty string, so a new row must type something. Each letter used here
        // fits in one QChar.
        const LetterEntry *e = AlphabetCatalogue::byCharacter(typed.at(0));
        // A null entry becomes a null QString, which compares equal to the empty code of the rows
        // that expect no letter.
        QCOMPARE(e ? e->codeText() : QString(), code);
    }

    void resolver_data()
    {
        QTest::addColumn<QString>("tablePath");
        QTest::addColumn<QString>("expected"); // relative to the fixture's drive root; empty: must not exist
        QTest::newRow("exact") << "IMAGE\\A.JPG" << "Qarvel20/IMAGE/A.JPG";
        QTest::newRow("extension case") << "IMAGE\\A.jpg" << "Qarvel20/IMAGE/A.JPG";
        QTest::newRow("folder case") << "image\\AY.jpg" << "Qarvel20/IMAGE/AY.jpg";
        QTest::newRow("everything case") << "image\\a.JPG" << "Qarvel20/IMAGE/A.JPG";
        QTest::newRow("mixed name case") << "image\\yaz.jpg" << "Qarvel20/IMAGE/YAZ.JPG";
        QTest::newRow("rooted") << "\\Qarvel20\\PDF\\A.pdf" << "Qarvel20/PDF/A.pdf";
        QTest::newRow("rooted case") << "\\QARVEL20\\pdf\\a.PDF" << "Qarvel20/PDF/A.pdf";
        QTest::newRow("wave") << "WAVE\\AYI.wav" << "Qarvel20/WAVE/AYI.wav";
        QTest::newRow("missing file") << "IMAGE\\NONE.jpg" << "";
        QTest::newRow("missing folder") << "PICTURES\\A.jpg" << "";
        // Followed literally, this path and the next would lead back to a picture the test does
        // create, so the rows pass only if ".." is refused, not because the file is absent.
        QTest::newRow("no climbing out") << "..\\Qarvel20\\IMAGE\\A.JPG" << "";
        QTest::newRow("no climbing through a slash") << "IMAGE/..\\IMAGE\\A.JPG" << "";
        QTest::newRow("no rooted slash climbing") << "/../..\\root\\Qarvel20\\IMAGE\\A.JPG" << "";
    }
    void resolver()
    {
        QFETCH(QString, tablePath);
        QFETCH(QString, expected);
        AssetFixture fx;
        fx.writeBytes(QStringLiteral("IMAGE/A.JPG"), "a");
        fx.writeBytes(QStringLiteral("IMAGE/AY.jpg"), "ay");
        fx.writeBytes(QStringLiteral("IMAGE/YAZ.JPG"), "yaz");
        fx.writeBytes(QStringLiteral("WAVE/AYI.wav"), "w");
        // With true the path counts from the drive root. The calls above leave it out and count
        // from the Qarvel20 folder, so "IMAGE/A.JPG" is expected back as "Qarvel20/IMAGE/A.JPG".
        fx.writeBytes(QStringLiteral("Qarvel20/PDF/A.pdf"), "p", true);
        const QString got = AssetResolver::resolve(tablePath);
        // A miss may still return a path, so the check is that no file is there, not that the
        // result is empty.
        if (expected.isEmpty())
            QVERIFY2(!QFileInfo(got).isFile(), qPrintable(got));
        else
            QCOMPARE(got, fx.driveRoot() + QLatin1Char('/') + expected);
    }

    // The program's own folder as the second root: build/Qarvel20 under a drive, beside a working
    // directory that may or may not hold the asset folders. Files are "where:path", where is
    // drive, work or program; expected names the winner, "drive:…" also when nothing is found.
    void programFolderFallback_data()
    {
        QTest::addColumn<QString>("tablePath");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("workDir"); // relative to the drive; a missing one is a deleted folder
        QTest::addColumn<QString>("expected");
        const QString sheet = QStringLiteral("\\Qarvel20\\PDF\\B.pdf");
        QTest::newRow("rooted: drive root first") << sheet
            << QStringList{"drive:Qarvel20/PDF/B.pdf", "program:PDF/B.pdf"} << "home" << "drive:Qarvel20/PDF/B.pdf";
        QTest::newRow("rooted: beside the program") << sheet << QStringList{"program:PDF/B.pdf"} << "home"
                                                    << "program:PDF/B.pdf";
        QTest::newRow("rooted: case folded beside the program") << "\\QARVEL20\\pdf\\b.PDF"
            << QStringList{"program:PDF/B.pdf"} << "home" << "program:PDF/B.pdf";
        // Rooted paths are decided file by file: the program folder has a PDF folder but not this
        // sheet, so the answer falls back to the drive root.
        QTest::newRow("rooted: in neither") << sheet << QStringList{"program:PDF/A.pdf"} << "home"
                                            << "drive:Qarvel20/PDF/B.pdf";
        QTest::newRow("relative: working directory with IMAGE") << "IMAGE\\A.JPG"
            << QStringList{"work:IMAGE/A.JPG", "program:IMAGE/A.JPG"} << "home" << "work:IMAGE/A.JPG";
        // Relative paths are decided by folder, not by file: WAVE in the working directory settles
        // it, and the result points there although only the program folder holds the picture.
        QTest::newRow("relative: WAVE alone keeps the working directory") << "IMAGE\\A.JPG"
            << QStringList{"work:WAVE/X.wav", "program:IMAGE/A.JPG"} << "home" << "work:IMAGE/A.JPG";
        QTest::newRow("relative: lower-case wave folder counts") << "IMAGE\\A.JPG"
            << QStringList{"work:wave/X.wav", "program:IMAGE/A.JPG"} << "home" << "work:IMAGE/A.JPG";
        QTest::newRow("relative: neither folder") << "WAVE\\X.wav"
            << QStringList{"work:notes.txt", "program:WAVE/X.wav"} << "home" << "program:WAVE/X.wav";
        // Only "home" is created, so "gone" names a folder that does not exist.
        QTest::newRow("relative: deleted working directory") << "IMAGE\\A.JPG" << QStringList{"program:IMAGE/A.JPG"}
                                                              << "gone" << "program:IMAGE/A.JPG";
    }
    void programFolderFallback()
    {
        QFETCH(QString, tablePath);
        QFETCH(QStringList, files);
        QFETCH(QString, workDir);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        const QString drive = tmp.path();
        QDir(drive).mkpath(QStringLiteral("home"));
        // Turns "program:PDF/B.pdf" into "<drive>/build/Qarvel20/PDF/B.pdf". It serves both to
        // create the files and to build the expected result, so the two cannot drift apart.
        const auto where = [&](const QString &entry) {
            const QString kind = entry.section(QLatin1Char(':'), 0, 0);
            const QString rel = entry.section(QLatin1Char(':'), 1);
            const QString base = kind == QLatin1String("work")      ? drive + QStringLiteral("/") + workDir
                                 : kind == QLatin1String("program") ? drive + QStringLiteral("/build/Qarvel20")
                                                                    : drive;
            return base + QLatin1Char('/') + rel;
        };
        for (const QString &f : files) {
            QDir().mkpath(QFileInfo(where(f)).path());
            // Left empty, since only the file's presence matters; it is closed at the end of each
            // pass.
            QFile file(where(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        TestSeam seam;
        // The order is working directory, drive root, program folder.
        seam.roots(drive + QLatin1Char('/') + workDir, drive, drive + QStringLiteral("/build/Qarvel20"));
        QCOMPARE(AssetResolver::resolve(tablePath), where(expected));
    }

    // Needs a file system that tells case apart; on one that folds it, the second write would
    // replace the first file.
    void exactNameWinsOverCaseVariant()
    {
        AssetFixture fx;
        fx.writeBytes(QStringLiteral("IMAGE/a.jpg"), "lower");
        fx.writeBytes(QStringLiteral("IMAGE/A.jpg"), "upper");
        QCOMPARE(QFileInfo(AssetResolver::resolve(QStringLiteral("IMAGE\\A.jpg"))).fileName(), QStringLiteral("A.jpg"));
        QCOMPARE(QFileInfo(AssetResolver::resolve(QStringLiteral("IMAGE\\a.jpg"))).fileName(), QStringLiteral("a.jpg"));
    }

    // The case-insensitive match finds folders too: "a.jpg" leads to the folder "A.JPG". A caller
    // that needs a file must therefore check the result itself.
    void folderAskedForAsFile()
    {
        AssetFixture fx;
        QDir(fx.workDir()).mkpath(QStringLiteral("IMAGE/A.JPG"));
        QVERIFY(QFileInfo(AssetResolver::resolve(QStringLiteral("IMAGE\\a.jpg"))).isDir());
    }

    void workingDirectoryLiesUnderItsMountPoint()
    {
        // A prefix check only, which "/" would also pass; the exact answers are tested in
        // mountPoint.
        QVERIFY(QDir::currentPath().startsWith(AssetResolver::mountPointOf(QDir::currentPath())));
    }

    // Paths under "<bind>" lie in a folder bound onto another of the same file system, which
    // shares its device number with the folders above it: only the mount table tells it apart.
    void mountPoint_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // /proc is its own file system on Linux: its mount point is itself.
        QTest::newRow("proc") << "/proc/self" << "/proc";
        QTest::newRow("bind mount") << "<bind>/stick" << "<bind>/stick";
        QTest::newRow("inside a bind mount") << "<bind>/stick/Qarvel20/PDF" << "<bind>/stick";
        // The mount table writes a blank as \040, as a stick's label often has one.
        QTest::newRow("bind mount with a blank") << "<bind>/MY STICK/Qarvel20" << "<bind>/MY STICK";
        // A path that does not exist still gets an answer, here the root.
        QTest::newRow("missing folder") << "/no/such/folder/here" << "/";
    }
    void mountPoint()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        if (path.startsWith(QLatin1String("<bind>"))) {
            // Skips just this row, so the rows without "<bind>" still run for an ordinary user.
            if (geteuid() != 0)
                QSKIP("a bind mount needs root");
            // Set up by the first row that needs it and kept for the later ones, so a run without
            // root never touches its namespace.
            if (!m_binds) {
                m_binds = std::make_unique<BindMounts>();
                m_binds->bind(QStringLiteral("disk"), QStringLiteral("stick"));
                // Both targets show the same source folder, so they can be told apart only by
                // where they are mounted.
                m_binds->bind(QStringLiteral("disk"), QStringLiteral("MY STICK"));
            }
            // Checked on each bind row, because a failed setup is kept and would otherwise show up
            // as a puzzling path mismatch.
            QVERIFY2(m_binds->failure().isEmpty(), qPrintable(m_binds->failure()));
            path.replace(QLatin1String("<bind>"), m_binds->base());
            expected.replace(QLatin1String("<bind>"), m_binds->base());
        }
        QCOMPARE(AssetResolver::mountPointOf(path), expected);
    }

    // Qt Test calls this after the last test, so the mounts are undone there and do not wait for
    // the test object to be destroyed.
    void cleanupTestCase() { m_binds.reset(); }

private:
    // Null until a bind row runs as root.
    std::unique_ptr<BindMounts> m_binds;
};

// Creates a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TstContent)
#include "tst_content.moc"
