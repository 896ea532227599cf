// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The messages the document pane and its document process exchange over the process's pipes,
// encoded and decoded here and nowhere else. Every frame is a 32-bit little-endian length
// followed by that many bytes of QDataStream data: the kind, the request number the answer
// belongs to, then the message's own fields. A page's pixels do not travel in the frame: the
// process writes them into the page buffer it was given at its start (page_buffer.h).
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <variant>

namespace DocumentWire {

enum class Kind : quint8 {
    Load = 1,    // request: path, the first page's room  answer: Loaded or Failed; with a room, then
                 //          the first page fitted into it: Page or Failed
    Render = 2,  // request: path, page, width, height  answer: Page or Failed (opens path first when
                 //          another document is open, as after a restart)
    Loaded = 11, // page count, then each page's size in points
    Failed = 12, // a Reason
    Page = 13,   // page, width, height; the pixels are in the page buffer
};

// Why a document was not opened or drawn, as the pane tells the parent.
enum class Reason : quint8 {
    Damaged = 0,    // not a PDF the engine can read, or it took too long
    Unreadable = 1, // there, but the user may not read it
    Locked = 2,     // locked with a password
    Missing = 3,    // gone between the click and the opening
};

// A frame larger than this is a broken stream: no message comes near it.
constexpr quint32 kMaxFrame = 1024u * 1024u;
// More pages than a sheet or a rhyme could have: such a file is treated as damaged.
constexpr int kMaxPages = 500;
// The largest page picture asked for, whatever the zoom; the pane scales beyond it.
constexpr int kMaxPageSide = 6000;
constexpr qint64 kMaxPagePixels = 4096LL * 6000LL;
// A page picture is RGB32 rows without padding.
constexpr qint64 kMaxPageBytes = kMaxPagePixels * 4;

// Whether a page picture of this size may be asked for and handed over.
bool pageSizeAllowed(QSize size);

// Pixels per point for a document fitted into room: as wide as the widest page, or, for
// wholePage, with the tallest page whole as well. The pane lays its pages out by it, and the
// process draws an opening document's first page by it before it is asked to.
qreal fittedScale(const QList<QSizeF> &pointSizes, QSize room, bool wholePage);
// A page's picture size at scale, at least a pixel each way.
QSize pixelSize(QSizeF points, qreal scale);

struct LoadRequest {
    quint32 id = 0;
    QString path;
    // Where the first page will be shown, so it is drawn with the opening; empty: it is not.
    QSize room;
    bool wholePage = false;
    friend bool operator==(const LoadRequest &, const LoadRequest &) = default;
};

struct RenderRequest {
    quint32 id = 0;
    QString path;
    qint32 page = 0;
    QSize size;
    friend bool operator==(const RenderRequest &, const RenderRequest &) = default;
};

struct Loaded {
    quint32 id = 0;
    QList<QSizeF> pageSizes; // in points, 1..kMaxPages of them
    friend bool operator==(const Loaded &, const Loaded &) = default;
};

struct Failed {
    quint32 id = 0;
    Reason why = Reason::Damaged;
    friend bool operator==(const Failed &, const Failed &) = default;
};

struct Page {
    quint32 id = 0;
    qint32 page = 0;
    QSize size; // of the picture in the page buffer
    friend bool operator==(const Page &, const Page &) = default;
};

using Message = std::variant<LoadRequest, RenderRequest, Loaded, Failed, Page>;

quint32 idOf(const Message &message);

// The whole frame, length first.
QByteArray encode(const Message &message);
// One frame's body (without its length). Nothing for a body that is cut short, carries more than
// its message, names an unknown kind or holds a value out of range: the sender is then broken.
std::optional<Message> decode(const QByteArray &body);

// Takes every whole frame's body off the front of buffer; a length beyond kMaxFrame sets broken.
QList<QByteArray> takeFrames(QByteArray &buffer, bool &broken);

} // namespace DocumentWire
