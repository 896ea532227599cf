// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frames the document pane and its document process exchange over the process's pipes.
// Every frame is a 32-bit little-endian length followed by that many bytes of QDataStream data;
// the first fields are the kind and the request number the answer belongs to.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QtEndian>

namespace DocumentWire {

enum class Kind : quint8 {
    Load = 1,   // request: path                       answer: Loaded or Failed
    Render = 2, // request: path, page, width, height  answer: Page or Failed (opens path first when
                //          another document is open, as after a restart)
    Loaded = 11, // page count, then each page's size in points
    Failed = 12, // a Reason
    Page = 13,  // page, width, height, then width * height * 4 bytes of RGB32
};

// Why a document was not opened or drawn, as the pane tells the parent.
enum class Reason : quint8 {
    Damaged = 0,    // not a PDF the engine can read, or it took too long
    Unreadable = 1, // there, but the user may not read it
    Locked = 2,     // locked with a password
    Missing = 3,    // gone between the click and the opening
};

// A frame larger than this is a broken stream, not a page (a 4096 x 6000 page is 98 MB).
constexpr quint32 kMaxFrame = 128u * 1024u * 1024u;
// The largest page picture asked for, whatever the zoom; the pane scales beyond it.
constexpr int kMaxPageSide = 6000;
constexpr qint64 kMaxPagePixels = 4096LL * 6000LL;

inline QByteArray frame(const QByteArray &body)
{
    QByteArray out(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(body.size()), out.data());
    out += body;
    return out;
}

template <typename... Fields>
QByteArray encode(Kind kind, quint32 id, const Fields &...fields)
{
    QByteArray body;
    QDataStream s(&body, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s << quint8(kind) << id;
    (s << ... << fields);
    return frame(body);
}

// Takes every whole frame off the front of buffer; a length beyond kMaxFrame sets broken.
inline QList<QByteArray> takeFrames(QByteArray &buffer, bool &broken)
{
    QList<QByteArray> frames;
    qsizetype at = 0;
    while (buffer.size() - at >= 4) {
        const quint32 size = qFromLittleEndian<quint32>(buffer.constData() + at);
        if (size > kMaxFrame) {
            broken = true;
            break;
        }
        if (buffer.size() - at - 4 < qsizetype(size))
            break;
        frames << buffer.mid(at + 4, size);
        at += 4 + size;
    }
    buffer.remove(0, at);
    return frames;
}

inline QByteArray imageBytes(const QImage &image)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

inline QImage imageFrom(const QByteArray &bytes, int width, int height)
{
    if (width <= 0 || height <= 0 || qint64(width) * height > kMaxPagePixels
        || bytes.size() != qsizetype(width) * height * 4)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y)
        memcpy(image.scanLine(y), bytes.constData() + qsizetype(y) * width * 4, size_t(width) * 4);
    return image;
}

} // namespace DocumentWire
