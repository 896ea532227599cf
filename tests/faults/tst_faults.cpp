// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file the program reads from disk, damaged in every way a family computer manages:
// the outcome is the one the program promises, and the next good action works again.
#include "tests/support/probes.h"
#include "content/asset_paths.h"
#include "controls/document_pane.h"
#include "controls/picture_box.h"
#include "media/media.h"
#include "media/sound_service.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Runs the picture, sound and sheet loaders over damaged copies of the shipped files, then over
// good ones. Each test gets its rows from rows(), one per file and kind of damage, and builds a
// new AssetFixture. damage() puts the bad file in place and tells whether loading should fail,
// which selects the expected outcome. restore() then writes the good bytes back, and the same path
// is loaded again to show that the failure left nothing behind.
enum class Damage { Missing, Empty, Truncated, Corrupt, Folder, Unreadable, Pipe };

const char *nameOf(Damage d)
{
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::Corrupt: return "corrupt";
    case Damage::Folder: return "folder";
    case Damage::Unreadable: return "unreadable";
    case Damage::Pipe: return "pipe";
    }
    return "?";
}

// Reads the undamaged file from the source tree, never from the fixture; the result is empty if it
// cannot be opened.
QByteArray original(const QString &relative)
{
    QFile f(AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/") + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts the damaged file where the program looks; returns false when it is in fact readable
// (mode 000 means nothing to root).
bool damage(AssetFixture &fx, const QString &relative, Damage d)
{
    // Read before the switch because the truncated, corrupt and unreadable cases are all built
    // from the good content.
    const QByteArray bytes = original(relative);
    const QString path = fx.workDir() + QLatin1Char('/') + relative;
    switch (d) {
    case Damage::Missing:
        return true;
    case Damage::Empty:
        fx.writeBytes(relative, QByteArray());
        return true;
    case Damage::Truncated:
        // Integer division rounds down, so a file of 1001 bytes keeps its first 500.
        fx.writeBytes(relative, bytes.left(bytes.size() / 2));
        return true;
    case Damage::Corrupt: {
        QByteArray noise(bytes.size(), '\0');
        // Seeding from the path repeats the same noise for the same file, so a failing row can be
        // run again. The length stays that of the good file.
        QRandomGenerator rng(quint32(qHash(relative)));
        for (char &c : noise)
            c = char(rng.bounded(256));
        fx.writeBytes(relative, noise);
        return true;
    }
    case Damage::Folder:
        QDir().mkpath(path);
        return true;
    case Damage::Unreadable:
        fx.writeBytes(relative, bytes);
        ::chmod(QFile::encodeName(path).constData(), 0);
        // The content is good here, so when access() still succeeds the load is expected to work
        // and the failure checks are skipped.
        return ::access(QFile::encodeName(path).constData(), R_OK) != 0;
    case Damage::Pipe: // opening one for reading would wait for a writer forever
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    }
    return true;
}

// Clears whatever damage() left before writing: a folder or pipe would stand in the way of a
// regular file, and mode 000 would stop an ordinary user from writing.
void restore(AssetFixture &fx, const QString &relative)
{
    const QString path = fx.workDir() + QLatin1Char('/') + relative;
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        QFile::remove(path);
    else if (QFileInfo::exists(path))
        ::chmod(QFile::encodeName(path).constData(), 0644);
    fx.writeBytes(relative, original(relative));
}

// Turns a disk path into the form the program is given, so IMAGE/A.JPG becomes IMAGE\A.JPG.
QString tablePath(const QString &relative)
{
    QString p = relative;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}

QStringList filesIn(const char *folder)
{
    QStringList out;
    const QDir dir(AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/") + QLatin1String(folder));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        out << QLatin1String(folder) + QLatin1Char('/') + name;
    return out;
}

// A new kind of damage is tested only once it is listed here as well as in the enum.
constexpr Damage kAll[] = {Damage::Missing, Damage::Empty,      Damage::Truncated, Damage::Corrupt,
                           Damage::Folder,  Damage::Unreadable, Damage::Pipe};


// What the sections do with a document: resolve it once, hand both paths to the pane.
void showDocument(DocumentPane &pane, const QString &tablePath, const AssetRoots &roots)
{
    const AssetFile f = findAsset(tablePath, roots);
    pane.navigate(f.realPath, f.tablePath);
}

} // namespace

// Lets the enum travel through the test data columns; the macro has to stand at global scope,
// outside the namespace.
Q_DECLARE_METATYPE(Damage)

class TstFaults : public QObject {
    Q_OBJECT

    void rows(const char *folder)
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<Damage>("kind");
        const QStringList files = filesIn(folder);
        // Without this check an absent or empty folder would give no damage rows and go unnoticed.
        QVERIFY2(!files.isEmpty(), folder);
        for (const QString &f : files)
            for (Damage d : kAll)
                QTest::newRow(qPrintable(f + QLatin1Char(' ') + QLatin1String(nameOf(d)))) << f << d;
    }

private slots:
    void picture_data() { rows("IMAGE"); }
    void picture()
    {
        QFETCH(QString, relative);
        QFETCH(Damage, kind);
        AssetFixture fx;
        const bool fails = damage(fx, relative, kind);
        PictureBox box(nullptr, QStringLiteral("Image1"));
        QImage sentinel(3, 3, QImage::Format_RGB32);
        sentinel.fill(Qt::magenta);
        box.setPicture(sentinel);
        const QString path = tablePath(relative);
        if (fails) {
            try {
                // The loader throws while the argument is being evaluated, so setPicture() is not
                // reached and the sentinel must survive.
                box.setPicture(LoadPictureFile(path, fx.roots()));
                QFAIL("a damaged picture loaded without a report");
            } catch (const PictureError &e) {
                QVERIFY2(e.reason().contains(path), qPrintable(e.reason()));
            }
            QCOMPARE(box.picture(), sentinel);
        }
        restore(fx, relative);
        box.setPicture(LoadPictureFile(path, fx.roots()));
        QVERIFY(box.picture() != sentinel);
    }

    void sound_data() { rows("WAVE"); }
    void sound()
    {
        QFETCH(QString, relative);
        QFETCH(Damage, kind);
        AssetFixture fx;
        ProcessRoots roots(fx.roots());
        const bool fails = damage(fx, relative, kind);
        QtSoundService sound;
        int alerts = 0;
        SoundServiceProbe::setAlert(sound, [&alerts] { ++alerts; });
        // A cut file still has its header: what is there plays, as a shorter word.
        const bool alertExpected = fails && kind != Damage::Truncated;
        sound.playFile(tablePath(relative));
        // Checked straight after the call, so the alert has to be raised before playFile()
        // returns.
        QCOMPARE(alerts, alertExpected ? 1 : 0);
        restore(fx, relative);
        sound.playFile(tablePath(relative));
        // The count is cumulative: an unchanged total means the restored file played without a new
        // alert.
        QCOMPARE(alerts, alertExpected ? 1 : 0);
    }

    void sheet_data() { rows("PDF"); }
    void sheet()
    {
        QFETCH(QString, relative);
        QFETCH(Damage, kind);
        AssetFixture fx;
        const bool fails = damage(fx, relative, kind);
        // The sheets are rooted; the fixture's program folder sits at the top of its drive.
        const QString path = QLatin1String("\\Qarvel20\\") + tablePath(relative);
        // Empty, cut, corrupt and unreadable files still count as present, since the lookup is
        // about a regular file being there and not about its content.
        const bool present = kind != Damage::Missing && kind != Damage::Folder && kind != Damage::Pipe;
        QCOMPARE(findAsset(path, fx.roots()).present, present);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        showDocument(pane, path, fx.roots());
        // Loading finishes later, so this keeps the event loop running until it does or the wait
        // times out.
        QTRY_VERIFY(!pane.isLoading());
        if (fails) {
            QVERIFY(pane.showsNotFound());
            QVERIFY(pane.notFoundText().contains(path));
        }
        restore(fx, relative);
        QVERIFY(findAsset(path, fx.roots()).present);
        // Uses the same pane again, so a not-found page must give way to the document.
        showDocument(pane, path, fx.roots());
        QTRY_VERIFY(pane.showsDocument());
        QVERIFY(pane.pageCount() > 0);
    }
};

QTEST_MAIN(TstFaults)
#include "tst_faults.moc"
