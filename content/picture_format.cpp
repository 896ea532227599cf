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

QSize imageFileSize(const QString &file)
{
    // The headers of the four kinds lie well inside the first few kilobytes.
    return withReader(file, 64 * 1024, [](QImageReader &r) { return r.size(); });
}
