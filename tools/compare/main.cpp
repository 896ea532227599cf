// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Compares what the generators have just made with what is checked in, as the program sees it:
// pictures decoded to pixels, sheets rendered page by page, anything else byte by byte. Every
// file under <made> must have a checked-in twin under <checked-in> at the same path that is
// identical in that sense; a single differing pixel fails. Each <folder> named after the roots
// is one the generators own: every checked-in file in it must have been made again, so a
// picture that no generator draws any more cannot stay behind unnoticed.
// Usage: compare_content <checked-in root> <made root> [<folder>...]
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPdfDocument>

#include <cstdio>

namespace {

// Sheets are drawn for 300 dpi paper; a page rendered at a third of that still shows every stroke
// and keeps the check quick.
constexpr qreal PageScale = 100.0 / 72.0;

QImage decoded(const QString &path, QString *why)
{
    QImageReader r(path);
    r.setAutoTransform(false);
    QImage img = r.read();
    if (img.isNull())
        *why = r.errorString();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The first differing pixel, or an empty string when the pictures are the same.
QString pictureDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1x%2 against %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (la[x] != lb[x] && !(qAlpha(la[x]) == 0 && qAlpha(lb[x]) == 0)) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
    }
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at %2,%3").arg(differing).arg(first.x()).arg(first.y());
}

QString pictures(const QString &want, const QString &got)
{
    QString why;
    const QImage a = decoded(want, &why);
    if (a.isNull())
        return QStringLiteral("the checked-in picture does not decode: ") + why;
    const QImage b = decoded(got, &why);
    if (b.isNull())
        return QStringLiteral("the new picture does not decode: ") + why;
    return pictureDifference(a, b);
}

QString sheets(const QString &want, const QString &got)
{
    QPdfDocument a, b;
    if (a.load(want) != QPdfDocument::Error::None)
        return QStringLiteral("the checked-in sheet does not load");
    if (b.load(got) != QPdfDocument::Error::None)
        return QStringLiteral("the new sheet does not load");
    if (a.pageCount() != b.pageCount())
        return QStringLiteral("%1 pages against %2").arg(a.pageCount()).arg(b.pageCount());
    for (int page = 0; page < a.pageCount(); ++page) {
        if (a.pagePointSize(page) != b.pagePointSize(page))
            return QStringLiteral("page %1 has another size").arg(page + 1);
        const QSize px = (a.pagePointSize(page) * PageScale).toSize();
        const QString d = pictureDifference(a.render(page, px).convertToFormat(QImage::Format_ARGB32),
                                            b.render(page, px).convertToFormat(QImage::Format_ARGB32));
        if (!d.isEmpty())
            return QStringLiteral("page %1: %2").arg(page + 1).arg(d);
    }
    return {};
}

QString bytes(const QString &want, const QString &got)
{
    QFile a(want), b(got);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read");
    return a.readAll() == b.readAll() ? QString() : QStringLiteral("the bytes differ");
}

QString difference(const QString &want, const QString &got)
{
    const QString suffix = QFileInfo(got).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return sheets(want, got);
    if (QImageReader::supportedImageFormats().contains(suffix.toLatin1()) || suffix == QLatin1String("jpg"))
        return pictures(want, got);
    return bytes(want, got);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: compare_content <checked-in root> <made root> [<folder>...]\n");
        return 2;
    }
    const QString checkedIn = QString::fromLocal8Bit(argv[1]);
    const QString made = QString::fromLocal8Bit(argv[2]);
    int files = 0, faults = 0;
    QDirIterator it(made, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString got = it.next();
        const QString rel = got.mid(made.size() + 1);
        const QString want = checkedIn + QLatin1Char('/') + rel;
        ++files;
        const QString d = QFileInfo(want).isFile() ? difference(want, got) : QStringLiteral("is not checked in");
        if (!d.isEmpty()) {
            std::fprintf(stderr, "compare_content: %s: %s\n", qPrintable(rel), qPrintable(d));
            ++faults;
        }
    }
    for (int i = 3; i < argc; ++i) {
        const QString folder = QString::fromLocal8Bit(argv[i]);
        QDirIterator owned(checkedIn + QLatin1Char('/') + folder, QDir::Files, QDirIterator::Subdirectories);
        while (owned.hasNext()) {
            const QString rel = owned.next().mid(checkedIn.size() + 1);
            if (!QFileInfo(made + QLatin1Char('/') + rel).isFile()) {
                std::fprintf(stderr, "compare_content: %s: no generator makes it any more\n", qPrintable(rel));
                ++faults;
            }
        }
    }
    if (files == 0) {
        std::fprintf(stderr, "compare_content: nothing was made under %s\n", qPrintable(made));
        return 1;
    }
    std::printf("compare_content: %d files, %d differ\n", files, faults);
    return faults == 0 ? 0 : 1;
}
