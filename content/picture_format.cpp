// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/picture_format.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

QByteArray pictureFormatFromMagic(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("BM"))
        return "bmp";
    return {};
}

void readerForContent(QImageReader &reader, const QByteArray &bytes)
{
    const QByteArray magic = pictureFormatFromMagic(bytes);
    if (magic.isEmpty())
        return;
    reader.setFormat(magic);
    // With a format set, the reader still offers the data to every plugin before the named one
    // unless automatic detection is off.
    reader.setAutoDetectImageFormat(false);
}

namespace {

template <class F>
auto withReader(const QString &file, qint64 length, F use)
{
    QFile f(file);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = length < 0 ? f.readAll() : f.read(length);
    f.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    readerForContent(reader, bytes);
    return use(reader);
}

} // namespace

QImage readImageFile(const QString &file)
{
    return withReader(file, -1, [](QImageReader &r) { return r.read(); });
}

QSize sizeFromHeader(const QByteArray &bytes)
{
    const auto at = [&bytes](int i) { return quint32(quint8(bytes[i])); };
    const QByteArray format = pictureFormatFromMagic(bytes);
    QSize size;
    if (format == "gif" && bytes.size() >= 10) // the logical screen, which the decoder's image takes
        size = QSize(int(at(6) | at(7) << 8), int(at(8) | at(9) << 8));
    else if (format == "png" && bytes.size() >= 24 && bytes.mid(12, 4) == "IHDR")
        size = QSize(int(at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19)),
                     int(at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23)));
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

QSize imageFileSize(const QString &file)
{
    // GIF and PNG say their size in their first bytes, so no decoder is asked (at start-up the
    // board asks 34 times); the headers of the other kinds lie well inside the first few kilobytes.
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        const QSize size = sizeFromHeader(f.read(24));
        if (size.isValid())
            return size;
    }
    return withReader(file, 64 * 1024, [](QImageReader &r) { return r.size(); });
}
