// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace gen {

void fail(const QString &what)
{
    // Flushed first so that progress already printed comes out ahead of the reason when both
    // streams share a terminal or log.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(what));
    std::exit(1);
}

void require(bool ok, const QString &what)
{
    // Callers build the message before this test, so its text must be valid to form on success
    // too.
    if (!ok)
        fail(what);
}

namespace {

void checkFamily(const QFont &f)
{
    static QSet<QString> checked;
    if (checked.contains(f.family()))
        return;
    // QFontInfo describes the font Qt really matched, so a substitute shows up as another family
    // name. A name is remembered only after it has passed.
    require(QFontInfo(f).family() == f.family(), QStringLiteral("font %1 is not installed").arg(f.family()));
    checked.insert(f.family());
}

void makeFolder(const QString &path)
{
    const QString dir = QFileInfo(path).absolutePath();
    require(QDir().mkpath(dir), QStringLiteral("cannot make %1").arg(dir));
}

void write(const QImage &img, const QString &path, const char *format, int quality = -1)
{
    makeFolder(path);
    QImageWriter w(path);
    // Naming the format here means the path's suffix does not decide it.
    w.setFormat(format);
    // Only saveJpeg passes a quality; the -1 default leaves the PNG and BMP writers at Qt's own
    // settings.
    if (quality >= 0) {
        w.setQuality(quality);
        w.setProgressiveScanWrite(true);
        w.setOptimizedWrite(true);
    }
    require(w.write(img), QStringLiteral("cannot write %1: %2").arg(path, w.errorString()));
}

QByteArray head(const QString &path, int bytes)
{
    QFile f(path);
    require(f.open(QIODevice::ReadOnly), path + QStringLiteral(": cannot read back"));
    // A negative count reads the whole file. A shorter file gives fewer bytes, which the callers'
    // checks then reject.
    return bytes < 0 ? f.readAll() : f.read(bytes);
}

} // namespace

QFont font(const QString &family, qreal pixels, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(qRound(pixels));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    checkFamily(f);
    return f;
}

void requireFonts(std::initializer_list<const char *> families)
{
    for (const char *family : families)
        checkFamily(QFont(QString::fromLatin1(family)));
}

QFont fitted(const QString &text, QFont f, qreal width)
{
    // Goes down one pixel at a time and measures again, stopping at 8 even if the text is still
    // too wide. A font sized in points reports -1 and comes back unchanged.
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Each channel is interpolated on its own: red 0.2 to 0.6 at t = 0.25 gives 0.3. Alpha is not
    // carried over, so the result is opaque.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QImage transparentImage(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it must be filled before anyone paints on it.
    img.fill(Qt::transparent);
    return img;
}

void savePng(const QImage &img, const QString &path)
{
    write(img.convertToFormat(QImage::Format_ARGB32), path, "png");
}

void savePngRgb(const QImage &img, const QString &path)
{
    write(img.convertToFormat(QImage::Format_RGB888), path, "png");
}

// The decoder must see a progressive frame header (SOF2), and the file must read back whole.
void saveJpeg(const QImage &img, const QString &path, int quality)
{
    write(img.convertToFormat(QImage::Format_RGB32), path, "jpeg", quality);
    const QByteArray bytes = head(path, -1);
    // Inside JPEG's compressed data an FF byte is followed by 00 or a restart marker, so this pair
    // does not arise there by chance.
    require(bytes.contains(QByteArray("\xFF\xC2", 2)), path + QStringLiteral(": not progressive"));
    require(QImage::fromData(bytes).size() == img.size(), path + QStringLiteral(": reads back at a wrong size"));
}

void saveBmp24(const QImage &img, const QString &path)
{
    write(img.convertToFormat(QImage::Format_RGB888), path, "bmp");
    // The depth is a little-endian 16-bit value in bytes 28 and 29, so 30 bytes are enough: 24 + 0
    // * 256 = 24.
    const QByteArray h = head(path, 30);
    // BITMAPINFOHEADER: bits per pixel at offset 28
    require(h.size() == 30 && h.startsWith("BM") && quint8(h[28]) == 24 && quint8(h[29]) == 0,
            path + QStringLiteral(": not a 24-bit bitmap"));
}

void saveGif(const QImage &img, const QString &path)
{
    makeFolder(path);
    QTemporaryDir work;
    require(work.isValid(), QStringLiteral("no scratch folder for %1").arg(path));
    const QString png = work.filePath(QStringLiteral("picture.png"));
    savePng(img, png);
    QProcess convert;
    convert.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The order matters: "remove" blends transparent parts onto the white background, and only
    // then may "off" drop the channel. The "GIF:" prefix fixes the output format.
    convert.start(QStringLiteral("convert"), {png, QStringLiteral("-background"), QStringLiteral("white"),
                                              QStringLiteral("-alpha"), QStringLiteral("remove"), QStringLiteral("-alpha"),
                                              QStringLiteral("off"), QStringLiteral("-colors"), QStringLiteral("255"),
                                              QStringLiteral("-strip"), QStringLiteral("GIF:") + path});
    // waitForFinished is also false when convert never started or ran past 60 seconds.
    require(convert.waitForFinished(60000) && convert.exitStatus() == QProcess::NormalExit && convert.exitCode() == 0,
            QStringLiteral("ImageMagick's convert could not write %1").arg(path));
    require(head(path, 6) == "GIF89a", path + QStringLiteral(": not a GIF89a"));
}

QString doubleSizePath(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

} // namespace gen
