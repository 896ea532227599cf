// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/probes.h"
#include "content/sound_bank.h"
#include "controls/document_pane.h"
#include "controls/picture_box.h"
#include "media/media.h"
#include "media/sound_service.h"
#include "media/wave.h"
#include "content/picture_format.h"
#include "tests/support/fixtures.h"
#include "tests/support/recorders.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPdfWriter>
#include <QPdfDocument>
#include <QRandomGenerator>
#include <QtEndian>
#include <QAction>
#include <QtTest>
#include <cmath>

namespace {

// Counts the entries of /proc/self/fd, one for each open descriptor, so it works on Linux only.
// Listing the folder opens a descriptor too, so only the difference between two calls means
// something. QDir::System is needed to have pipes, sockets and devices counted as well.
int openFileCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

// Encodes a picture of one colour in memory. With a single colour, whichever pixel a test samples
// stands for the whole picture. The format must be one Qt can write; otherwise the result is
// empty.
QByteArray pictureBytes(QColor color, const char *format, QSize size = QSize(30, 20))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// Reads a file from the fixture folder set at build time. The GIF has to come from there because
// Qt reads that format but has no writer for it, so pictureBytes cannot make one.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MEDIA_FIXTURES "/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A two-page sheet made here, so the test needs no generated asset.
QByteArray twoPagePdf()
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QPdfWriter w(&buf);
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&w);
    p.drawText(200, 200, QStringLiteral("A a"));
    w.newPage();
    p.drawText(200, 200, QStringLiteral("B b"));
    // The writer completes the PDF when painting ends, so this must come before bytes is returned.
    p.end();
    return bytes;
}

// Neither reader checks bounds: the caller makes sure that the bytes from at onwards exist.
// soundBank does so by asking for more than 44 bytes before its highest read, four bytes at 40.
quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData() + at)); }
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData() + at)); }


// What the sections do with a document: resolve it once, hand both paths to the pane.
void showDocument(DocumentPane &pane, const QString &tablePath, const AssetRoots &roots)
{
    // Whether the file is present is not asked here. A missing one goes to the pane too, which has
    // to show its own page for it.
    const AssetFile f = findAsset(tablePath, roots);
    pane.navigate(f.realPath, f.tablePath);
}

} // namespace

// Tests how pictures, documents and sounds get from a path or from raw bytes to the control or
// service that uses them. Tests that look up files lay them out in an AssetFixture and pass its
// roots on, so a row depends only on what it wrote. Failures surface in three ways, each checked
// here: a PictureError for pictures, a page in the pane for documents, an alert for sounds.
class TstMedia : public QObject {
    Q_OBJECT
private slots:
    // A picture whose first bytes name its format loads that one decoder and no other image
    // plugin (each plugin's library costs the start its load). Decoded in a fresh process of
    // this suite, since anything decoded before would have loaded them already.
    void onlyTheOwnDecoderIsLoaded_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("decoder"); // the one plugin that may be loaded; empty: built in
        for (const char *how : {"file", "carried"}) {
            QTest::addRow("jpeg, %s", how) << "jpeg" << how << "libqjpeg";
            QTest::addRow("gif, %s", how) << "gif" << how << "libqgif";
            QTest::addRow("png, %s", how) << "png" << how << "";
            QTest::addRow("bmp, %s", how) << "bmp" << how << "";
        }
    }
    // Writes one picture, starts this same program with the name of a single test function, and
    // searches the memory map that the child prints for image plugins.
    void onlyTheOwnDecoderIsLoaded()
    {
        QFETCH(QString, format);
        QFETCH(QString, how);
        QFETCH(QString, decoder);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.bin")); // no suffix to go by
        {
            // The block closes f before the child starts, so that buffered bytes are on disk when
            // the other process reads them.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(format == QLatin1String("gif") ? fixture("green.gif") : pictureBytes(Qt::red, qPrintable(format)));
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set for the child alone. In an ordinary run of the suite the variable is absent and
        // decodeOneInThisProcess skips itself.
        env.insert(QStringLiteral("QARVEL_DECODE_ONE"), file);
        env.insert(QStringLiteral("QARVEL_DECODE_HOW"), how);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("decodeOneInThisProcess")});
        // False if the child did not start or is still running after 30 s.
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        // Checked before the plugins, because a child that skipped or failed would list none, and
        // the png and bmp rows, which expect none, would then pass without a decode.
        QVERIFY2(out.contains(QLatin1String("decoded ")), qPrintable(out));
        const QRegularExpression plugin(QStringLiteral("imageformats/(lib\\w+)\\.so"));
        QStringList loaded;
        // Takes the library's name without its ending, so a path ending in imageformats/libqgif.so
        // yields libqgif.
        for (auto m = plugin.globalMatch(out); m.hasNext();)
            loaded << m.next().captured(1);
        // A library is mapped in several segments, each with its own line in the map, so its name
        // turns up more than once.
        loaded.removeDuplicates();
        // Comparing whole lists catches an extra plugin as well as a missing one.
        QCOMPARE(loaded, decoder.isEmpty() ? QStringList() : QStringList{decoder});
    }
    // The child's part of the test above: decodes, then tells which plugins are mapped.
    void decodeOneInThisProcess()
    {
        const QString file = qEnvironmentVariable("QARVEL_DECODE_ONE");
        if (file.isEmpty())
            QSKIP("run by onlyTheOwnDecoderIsLoaded in a process of its own");
        QImage image;
        // The row's word picks the entry point: "carried" goes through readImageFile with a path,
        // "file" through decodePicture with the bytes already read.
        if (qEnvironmentVariable("QARVEL_DECODE_HOW") == QLatin1String("carried")) {
            image = readImageFile(file);
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The name says .jpg whatever the bytes are, so in the gif, png and bmp rows a decoder
            // chosen by name would be the wrong one.
            image = decodePicture(f.readAll(), QStringLiteral("IMAGE\\X.jpg"));
        }
        QVERIFY(!image.isNull());
        // Read only after the decode, so that a plugin loaded for it is already in the map.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        std::printf("decoded %dx%d\n%s", image.width(), image.height(), maps.readAll().constData());
        // Standard output is a pipe here and thus buffered in blocks; the flush sends the map at
        // once.
        std::fflush(stdout);
    }

    // The size read from a header is the size the decoder gives, for pictures wider than high
    // and higher than wide and for every picture this suite carries; a header cut short or naming
    // no size leaves it to the decoder.
    void sizesFromHeadersMatchTheDecoder_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("gif 30x20") << fixture("green.gif");
        QTest::newRow("png 300x20") << pictureBytes(Qt::red, "png", QSize(300, 20));
        QTest::newRow("png 7x1000") << pictureBytes(Qt::red, "png", QSize(7, 1000));
        // Adds a row for each GIF or PNG in the program's resources, told by content and not by
        // suffix. JPEG is left out because sizeFromHeader gives no size for it, as the last row of
        // cutShortHeadersNameNoSize_data shows.
        for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QByteArray format = pictureFormatFromMagic(bytes);
            if (format == "gif" || format == "png")
                QTest::newRow(qPrintable(f.fileName())) << bytes;
        }
    }
    // Takes the decoder's answer as the measure and holds both quick ways against it: the size
    // from bytes in memory and the size from a file.
    void sizesFromHeadersMatchTheDecoder()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Without the close, the bytes could still sit in f's buffer while the calls below open
        // the file by name.
        f.close();
        const QSize decoded = readImageFile(file).size();
        // Two invalid sizes would compare equal, so without this a picture that nothing can read
        // would pass.
        QVERIFY(decoded.isValid());
        QCOMPARE(sizeFromHeader(bytes), decoded);
        QCOMPARE(imageFileSize(file), decoded);
    }
    void cutShortHeadersNameNoSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray png = pictureBytes(Qt::red, "png", QSize(300, 20));
        const QByteArray gif = fixture("green.gif");
        // 20 bytes end right after the width, which lies at 16 to 19, so the height is missing.
        QTest::newRow("png without its size") << png.left(20);
        // Four bytes replace four, so only the chunk's name changes and the size stays where it
        // was. The copy is needed because replace changes the array it is called on.
        QTest::newRow("png with no IHDR first") << QByteArray(png).replace(12, 4, "IDAT");
        QTest::newRow("png of width 0") << QByteArray(png).replace(16, 4, QByteArray(4, '\0'));
        // A GIF has its width at bytes 6 and 7 and its height at 8 and 9, so 8 bytes keep just the
        // width.
        QTest::newRow("gif without its height") << gif.left(8);
        QTest::newRow("gif of height 0") << QByteArray(gif).replace(8, 2, QByteArray(2, '\0'));
        // A whole, sound picture, yet no size is expected: for this format the answer is left to
        // the decoder.
        QTest::newRow("jpeg") << pictureBytes(Qt::red, "jpeg");
    }
    void cutShortHeadersNameNoSize()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!sizeFromHeader(bytes).isValid());
    }

    void picturesLoadByContent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QColor>("color");
        QTest::newRow("jpeg .jpg") << "IMAGE\\AYI.jpg" << pictureBytes(Qt::red, "jpeg") << QColor(Qt::red);
        QTest::newRow("jpeg .JPG") << "IMAGE\\BALIQ.JPG" << pictureBytes(Qt::blue, "jpeg") << QColor(Qt::blue);
        QTest::newRow("gif") << "IMAGE\\0.gif" << fixture("green.gif") << QColor(Qt::green);
        QTest::newRow("png") << "IMAGE\\X.png" << pictureBytes(Qt::yellow, "png") << QColor(Qt::yellow);
        // From here on suffix and content disagree, and the content must win.
        QTest::newRow("gif named .jpg") << "IMAGE\\CAY.jpg" << fixture("green.gif") << QColor(Qt::green);
        QTest::newRow("png named .JPG") << "image\\Aprel.JPG" << pictureBytes(Qt::cyan, "png") << QColor(Qt::cyan);
        QTest::newRow("bmp named .gif") << "IMAGE\\5.gif" << pictureBytes(Qt::magenta, "bmp") << QColor(Qt::magenta);
    }
    void picturesLoadByContent()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QColor, color);
        AssetFixture fx;
        // Cuts the six characters of the folder and its backslash and puts IMAGE/ in their place.
        // "image\Aprel.JPG" is thus written as IMAGE/Aprel.JPG, and the load must find it despite
        // the other case.
        fx.writeBytes(path.mid(6).prepend(QStringLiteral("IMAGE/")), bytes);
        PictureBox box(nullptr, QStringLiteral("box"));
        box.setStretch(true);
        box.setCenter(true);
        box.setPicture(LoadPictureFile(path, fx.roots()));
        QVERIFY(!box.picture().isNull());
        const QColor got = box.picture().pixelColor(5, 5);
        // JPEG is lossy, so each channel may be off by up to 19.
        QVERIFY2(qAbs(got.red() - color.red()) < 20 && qAbs(got.green() - color.green()) < 20 && qAbs(got.blue() - color.blue()) < 20,
                 qPrintable(got.name()));
        QVERIFY(box.stretch() && box.center()); // the box keeps its own settings
        // Read ahead on a pool thread, the load gives the same picture.
        ReadPictureAhead(path, fx.roots());
        PictureBox ahead(nullptr, QStringLiteral("ahead"));
        ahead.setPicture(LoadPictureFile(path, fx.roots()));
        // Exact equality is right here, unlike above: both pictures were decoded from the same
        // bytes.
        QCOMPARE(ahead.picture(), box.picture());
    }

    void failedLoadsKeepThePictureAndNameTheFile_data()
    {
        QTest::addColumn<int>("damage"); // 0 missing, 1 empty, 2 corrupt, 3 truncated, 4 folder
        // The message a parent reads: Azerbaijani first, then English, each with its place on disk.
        QTest::addColumn<QString>("az");
        QTest::addColumn<QString>("en");
        // The rows stop just where the path begins. It depends on the fixture's folder, so the
        // test appends it.
        const QString found = QStringLiteral("Diskdəki yeri: ");
        const QString foundEn = QStringLiteral("On disk at: ");
        QTest::newRow("missing") << 0 << QStringLiteral("Şəkil faylı tapılmadı.\nFayl: IMAGE\\BAD.JPG\nAxtarılan yer: ")
                                 << QStringLiteral("The picture file was not found.\nFile: IMAGE\\BAD.JPG\nLooked for at: ");
        QTest::newRow("empty") << 1 << QStringLiteral("Şəkil faylı zədələnib, oxunmur.\nFayl: IMAGE\\BAD.JPG\n") + found
                               << QStringLiteral("The picture file is damaged and cannot be read.\nFile: IMAGE\\BAD.JPG\n") + foundEn;
        QTest::newRow("corrupt") << 2 << QStringLiteral("Şəkil faylı zədələnib, oxunmur.\nFayl: IMAGE\\BAD.JPG\n") + found
                                 << QStringLiteral("The picture file is damaged and cannot be read.\nFile: IMAGE\\BAD.JPG\n") + foundEn;
        QTest::newRow("truncated") << 3 << QStringLiteral("Şəkil faylı zədələnib, oxunmur.\nFayl: IMAGE\\BAD.JPG\n") + found
                                   << QStringLiteral("The picture file is damaged and cannot be read.\nFile: IMAGE\\BAD.JPG\n") + foundEn;
        QTest::newRow("a folder") << 4 << QStringLiteral("Bu ad fayl deyil, qovluqdur.\nFayl: IMAGE\\BAD.JPG\n") + found
                                  << QStringLiteral("This name is a folder, not a file.\nFile: IMAGE\\BAD.JPG\n") + foundEn;
    }
    // Shows a good picture, then asks for a bad one. LoadPictureFile throws while the argument of
    // setPicture is being worked out, so setPicture never runs and the box keeps what it had. The
    // same failure is then provoked again after reading ahead, and at the end the box must still
    // accept a new picture.
    void failedLoadsKeepThePictureAndNameTheFile()
    {
        QFETCH(int, damage);
        AssetFixture fx;
        fx.writeBytes(QStringLiteral("IMAGE/GOOD.JPG"), pictureBytes(Qt::red, "jpeg"));
        QByteArray noise(4000, '\0');
        // The noise is new on each run, so a failure in the corrupt row may not come back with the
        // next one.
        for (char &c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        const QByteArray good = pictureBytes(Qt::blue, "jpeg", QSize(400, 300));
        // Damage 0 matches no branch, so nothing is written and the file is missing. Damage 3
        // keeps the first 20 bytes of a 400x300 JPEG, which still begins like one but has no
        // picture data.
        if (damage == 1)
            fx.writeBytes(QStringLiteral("IMAGE/BAD.JPG"), QByteArray());
        else if (damage == 2)
            fx.writeBytes(QStringLiteral("IMAGE/BAD.JPG"), noise);
        else if (damage == 3)
            fx.writeBytes(QStringLiteral("IMAGE/BAD.JPG"), good.left(20));
        else if (damage == 4)
            QDir(fx.workDir()).mkpath(QStringLiteral("IMAGE/BAD.JPG"));

        PictureBox box(nullptr, QStringLiteral("box"));
        box.setPicture(LoadPictureFile(QStringLiteral("IMAGE\\GOOD.JPG"), fx.roots()));
        const QImage before = box.picture();
        // Counted after the good load, so whatever that one opened is not blamed on the failures.
        const int files = openFileCount();
        try {
            box.setPicture(LoadPictureFile(QStringLiteral("IMAGE\\BAD.JPG"), fx.roots()));
            QFAIL("no failure");
        } catch (const PictureError &e) {
            QFETCH(QString, az);
            QFETCH(QString, en);
            const QString where = QDir::toNativeSeparators(fx.workDir() + QStringLiteral("/IMAGE/BAD.JPG"));
            const QString reason = e.reason();
            // The blank line after the path is part of the check: it parts the two languages.
            QVERIFY2(reason.startsWith(az + where + QStringLiteral("\n\n")), qPrintable(reason));
            // The English part must come after the first path. If it is absent, indexOf gives -1,
            // which is never greater, so that fails too.
            QVERIFY2(reason.indexOf(en + where) > reason.indexOf(where), qPrintable(reason));
            // Read ahead, the failure comes in the load that asks for the picture, with the same reason.
            ReadPictureAhead(QStringLiteral("IMAGE\\BAD.JPG"), fx.roots());
            try {
                box.setPicture(LoadPictureFile(QStringLiteral("IMAGE\\BAD.JPG"), fx.roots()));
                QFAIL("no failure after reading ahead");
            } catch (const PictureError &again) {
                // The inner handler lies within the outer one, so the first error is still alive
                // to compare with.
                QCOMPARE(again.reason(), e.reason());
            }
        }
        // Covers both failures, the direct one and the one after reading ahead, as does the count
        // below.
        QCOMPARE(box.picture(), before);
        QCOMPARE(openFileCount(), files);
        // A good load after the failure shows the new picture.
        fx.writeBytes(QStringLiteral("IMAGE/NEXT.JPG"), good);
        // Asks for next.jpg while the file is NEXT.JPG, so the lookup has to ignore case here too.
        // The 400x300 size cannot be mistaken for the 30x20 of the picture before.
        box.setPicture(LoadPictureFile(QStringLiteral("IMAGE\\next.jpg"), fx.roots()));
        QCOMPARE(box.picture().size(), QSize(400, 300));
    }

    // Alternates a load that works with one that throws, because a file could be left open on
    // either way out. One forgotten per round would raise the count by 1000.
    void thousandLoadsLeaveNoFileOpen()
    {
        AssetFixture fx;
        fx.writeBytes(QStringLiteral("IMAGE/A.JPG"), pictureBytes(Qt::red, "jpeg"));
        PictureBox box(nullptr, QStringLiteral("box"));
        const int files = openFileCount();
        for (int i = 0; i < 1000; ++i) {
            box.setPicture(LoadPictureFile(QStringLiteral("IMAGE\\A.jpg"), fx.roots()));
            try {
                // Never written, so this throws in each round, and the empty handler lets the loop
                // go on.
                box.setPicture(LoadPictureFile(QStringLiteral("IMAGE\\MISSING.jpg"), fx.roots()));
            } catch (const PictureError &) {
            }
        }
        QCOMPARE(openFileCount(), files);
    }

    void filePresence_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("present");
        QTest::newRow("file") << "\\Qarvel20\\PDF\\A.pdf" << true;
        QTest::newRow("file, other case") << "\\qarvel20\\pdf\\a.PDF" << true;
        // The folder exists, but only a file counts as present.
        QTest::newRow("folder") << "\\Qarvel20\\PDF" << false;
        QTest::newRow("nothing") << "\\Qarvel20\\PDF\\B.pdf" << false;
        QTest::newRow("relative file") << "WAVE\\AYI.wav" << true;
    }
    void filePresence()
    {
        QFETCH(QString, path);
        AssetFixture fx;
        // The extra true goes with the path that begins with a backslash; the relative WAVE path
        // is written without it.
        fx.writeBytes(QStringLiteral("Qarvel20/PDF/A.pdf"), "%PDF", true);
        fx.writeBytes(QStringLiteral("WAVE/AYI.wav"), "RIFF");
        // QTEST fetches the expected value from the row's "present" column itself, which is why it
        // is not fetched above.
        QTEST(findAsset(path, fx.roots()).present, "present");
    }

    void documents_data()
    {
        QTest::addColumn<int>("kind"); // 0 good, 1 missing, 2 corrupt, 3 empty, 4 folder
        QTest::addColumn<bool>("shows");
        QTest::newRow("valid sheet") << 0 << true;
        QTest::newRow("missing") << 1 << false;
        QTest::newRow("corrupt") << 2 << false;
        QTest::newRow("empty") << 3 << false;
        QTest::newRow("folder") << 4 << false;
    }
    // Puts one kind of file, or none, at the same path and looks at what the pane ends up showing.
    // Kind 1 matches no branch, so the path stays empty.
    void documents()
    {
        QFETCH(int, kind);
        QFETCH(bool, shows);
        AssetFixture fx;
        if (kind == 0)
            fx.writeBytes(QStringLiteral("Qarvel20/PDF/B.pdf"), twoPagePdf(), true);
        else if (kind == 2)
            fx.writeBytes(QStringLiteral("Qarvel20/PDF/B.pdf"), QByteArray(3000, 'x').prepend("%PDF-1.4\n"), true);
        else if (kind == 3)
            fx.writeBytes(QStringLiteral("Qarvel20/PDF/B.pdf"), QByteArray(), true);
        else if (kind == 4)
            QDir(fx.driveRoot()).mkpath(QStringLiteral("Qarvel20/PDF/B.pdf"));
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        pane.resize(600, 700);
        showDocument(pane, QStringLiteral("\\Qarvel20\\PDF\\B.pdf"), fx.roots());
        // Loading may go on after navigate returns. This keeps the event loop turning until it is
        // over; a plain check could look at the pane too early.
        QTRY_VERIFY(!pane.isLoading());
        QCOMPARE(pane.showsDocument(), shows);
        // The pane has to show one or the other, never both and never neither. Damaged files use
        // the not-found page too, with other words.
        QCOMPARE(pane.showsNotFound(), !shows);
        if (shows) {
            QCOMPARE(pane.pageCount(), 2);
        } else {
            const QString page = pane.notFoundText();
            QVERIFY(page.contains(QStringLiteral("\\Qarvel20\\PDF\\B.pdf")));
            // A file that is there but is no PDF is damaged; only one that is not there is not found.
            const bool there = kind == 2 || kind == 3;
            // Kind 4, the folder, counts as not there and reads like a missing file. The
            // Azerbaijani text must come before the English one, and both must exist: if the
            // English is absent, its index is -1, and no az from 0 up is below that.
            const qsizetype az = page.indexOf(there ? QStringLiteral("Sənəd zədələnib") : QStringLiteral("Sənəd tapılmadı"));
            QVERIFY2(az >= 0 && az < page.indexOf(there ? QStringLiteral("The document is damaged") : QStringLiteral("Document not found")),
                     qPrintable(page));
        }
    }

    // A parent pointing at a tool button reads what it does, in Azerbaijani.
    void paneToolsTellWhatTheyDo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("previous page") << "previousPage" << QStringLiteral("Əvvəlki səhifə");
        QTest::newRow("next page") << "nextPage" << QStringLiteral("Növbəti səhifə");
        QTest::newRow("zoom out") << "zoomOut" << QStringLiteral("Kiçilt");
        QTest::newRow("zoom in") << "zoomIn" << QStringLiteral("Böyüt");
        QTest::newRow("fit width") << "fitWidth" << QStringLiteral("Səhifənin eni qədər");
        QTest::newRow("whole page") << "fitWholePage" << QStringLiteral("Bütöv səhifə");
        QTest::newRow("print") << "print" << QStringLiteral("Çap et (Ctrl+P)");
    }
    void paneToolsTellWhatTheyDo()
    {
        QFETCH(QString, name);
        DocumentPane pane(nullptr, QStringLiteral("WebBrowser1"));
        // Looks the button up by its object name, so renaming an action in the pane breaks its row
        // here.
        auto *action = pane.findChild<QAction *>(name);
        QVERIFY(action);
        QTEST(action->toolTip(), "tip");
    }

    void waveParsing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        // Builds a WAV file piece by piece. The four underscores hold the place of the RIFF size,
        // which is known only once everything is appended. An extra chunk goes between fmt and
        // data, so the parser has to step over it to reach the samples.
        auto wave = [](quint16 channels, quint32 rate, quint16 bits, QByteArray data, QByteArray extraChunk = QByteArray()) {
            QByteArray b("RIFF____WAVEfmt ");
            auto put32 = [&b](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
            auto put16 = [&b](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
            // A 16-byte fmt chunk, format 1 being PCM. The two derived fields are bytes per second
            // and bytes per frame: mono at 44100 Hz with 16 bits gives 88200 and 2.
            put32(16); put16(1); put16(channels); put32(rate); put32(rate * channels * bits / 8); put16(channels * bits / 8); put16(bits);
            b += extraChunk;
            b += "data"; put32(quint32(data.size())); b += data;
            // The size leaves out the first 8 bytes: 44 of header and 400 of data make 444, so 436
            // is written at offset 4.
            qToLittleEndian(quint32(b.size() - 8), b.data() + 4);
            return b;
        };
        QTest::newRow("mono 16") << wave(1, 44100, 16, QByteArray(400, 1)) << true;
        QTest::newRow("stereo 16") << wave(2, 32000, 16, QByteArray(400, 1)) << true;
        // The length 12 is given because the text contains zero bytes, at the first of which a
        // plain string would end.
        QTest::newRow("with a LIST chunk") << wave(1, 22050, 16, QByteArray(400, 1), QByteArray("LIST\x04\0\0\0abcd", 12)) << true;
        // Of 444 bytes 200 are left, so the data chunk promises 400 bytes and has 156. That is
        // still accepted.
        QTest::newRow("truncated data") << wave(1, 44100, 16, QByteArray(400, 1)).left(200) << true;
        QTest::newRow("not riff") << QByteArray("hello world, not a wave file") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("24 bits") << wave(1, 44100, 24, QByteArray(300, 1)) << false;
        // The chunk claims 2147483647 bytes, the largest signed 32-bit number. Unlike short sample
        // data, a chunk to be skipped that runs past the end is refused.
        QTest::newRow("chunk size past the end") << wave(1, 44100, 16, QByteArray(400, 1), QByteArray("LIST\xff\xff\xff\x7f", 8)) << false;
    }
    void waveParsing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QCOMPARE(parseWave(bytes).has_value(), ok);
        // In place: the same verdict and samples, read where they lie instead of copied.
        const auto copied = parseWave(bytes), inPlace = parseWaveInPlace(bytes);
        QCOMPARE(inPlace.has_value(), ok);
        // In the refused rows both results are empty and must not be dereferenced.
        if (ok) {
            QCOMPARE(inPlace->pcm, copied->pcm);
            QCOMPARE(inPlace->format, copied->format);
            // The samples lie inside bytes itself, which proves that nothing was copied. It also
            // means bytes must outlive inPlace and stay unchanged.
            QVERIFY(inPlace->pcm.constData() >= bytes.constData()
                    && inPlace->pcm.constData() + inPlace->pcm.size() <= bytes.constData() + bytes.size());
        }
    }

    void soundBank_data()
    {
        QTest::addColumn<int>("number");
        // The last number is included. Each sound is a row of its own, so a failure names it, 7 as
        // "07".
        for (int n = SoundBank::first; n <= SoundBank::last; ++n)
            QTest::addRow("%02d", n) << n;
    }
    // Checks each carried sound in two steps: the raw header at fixed offsets, then the samples as
    // parseWave returns them, for length and loudness.
    void soundBank()
    {
        QFETCH(int, number);
        QFile f(SoundBank::resourcePath(number));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray b = f.readAll();
        // The header is 12 bytes of RIFF, 8 + 16 of fmt and 8 of data, 44 in all. More than that
        // means there are samples, and it makes the fixed offsets below valid to read.
        QVERIFY(b.size() > 44);
        // Exactly: RIFF header, a 16-byte fmt chunk (PCM, 16 bits), a data chunk to the end.
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(b, 4), quint32(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(b, 16), 16u);
        QCOMPARE(u16(b, 20), quint16(1));
        QCOMPARE(u16(b, 34), quint16(16));
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        // Equal only if the samples run to the end of the file, so a chunk after them fails.
        QCOMPARE(u32(b, 40), quint32(b.size() - 44));
        const bool stereo = QList<int>{13, 23, 28, 29, 75}.contains(number);
        // Only mono sounds up to 32 have the higher rate: 5 has 44100, while 13, being stereo, and
        // 40 have 32000.
        const quint32 rate = (number <= 32 && !stereo) ? 44100 : 32000;
        QCOMPARE(u16(b, 22), quint16(stereo ? 2 : 1));
        QCOMPARE(u32(b, 24), rate);
        const auto wave = parseWave(b);
        QVERIFY(wave);
        // Bytes by frame size by rate: 88200 bytes of 16-bit mono at 44100 Hz last 1 s. The cast
        // to double comes first, so no fraction is lost.
        const double seconds = double(wave->pcm.size()) / wave->format.bytesPerFrame() / wave->format.sampleRate();
        QVERIFY2(seconds > 0.1 && seconds <= 3.0, qPrintable(QString::number(seconds)));
        double sum = 0;
        const auto *s = reinterpret_cast<const qint16 *>(wave->pcm.constData());
        const qsizetype count = wave->pcm.size() / 2;
        // Sums the squares in a double, as an int would overflow after a few loud samples. Stereo
        // channels are taken together.
        for (qsizetype i = 0; i < count; ++i)
            sum += double(s[i]) * s[i];
        // The root mean square must pass 500 of at most 32768, so a file of zeros or faint noise
        // fails. The length check above has already ruled out a count of 0.
        QVERIFY2(std::sqrt(sum / count) > 500, "silent");
    }

    void missingSoundFileGivesTheAlert()
    {
        AssetFixture fx;
        // playFile takes nothing but a path, so the fixture's folders have to reach it by way of
        // this object.
        ProcessRoots roots(fx.roots());
        fx.writeBytes(QStringLiteral("WAVE/BAD.wav"), "not a wave");
        QtSoundService service;
        int alerts = 0;
        // Counts the alerts instead of sounding them.
        SoundServiceProbe::setAlert(service, [&] { ++alerts; });
        service.playFile(QStringLiteral("WAVE\\NONE.wav"));
        service.playFile(QStringLiteral("WAVE\\BAD.wav"));
        QDir(fx.workDir()).mkpath(QStringLiteral("WAVE/DIR.wav"));
        service.playFile(QStringLiteral("WAVE\\DIR.wav"));
        // One alert for each of the three: no file, a file that is no WAV, and a folder with a
        // sound's name. It is checked straight after the calls, so the alert has to come from
        // within playFile.
        QCOMPARE(alerts, 3);
        // A failed file must not get as far as playback: no bytes passed on and no stream left
        // running.
        QCOMPARE(SoundServiceProbe::bytesHanded(service), 0);
        QCOMPARE(SoundServiceProbe::streamsRunning(service), 0);
    }
};

QTEST_MAIN(TstMedia)
#include "tst_media.moc"
