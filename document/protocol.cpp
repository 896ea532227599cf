// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/protocol.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cmath>

namespace DocumentWire {
namespace {

// Fixes the byte layout whichever Qt is running. encode() and decode() must both set it, or the
// two ends could read the same bytes differently.
constexpr QDataStream::Version kVersion = QDataStream::Qt_6_0;

// Joins one lambda per message type into a single visitor, so a type added to Message without its
// own case in encode() fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A page size in points as a real sheet has it: finite, positive, not absurd.
bool plausiblePoints(QSizeF s)
{
    constexpr qreal kMaxPoints = 14400; // 200 inches, the PDF format's own largest page
    return std::isfinite(s.width()) && std::isfinite(s.height()) && s.width() > 0 && s.height() > 0
        && s.width() <= kMaxPoints && s.height() <= kMaxPoints;
}

} // namespace

// The one size rule for the engine, the page buffer and decode(). The product is taken in 64 bits,
// so it cannot overflow before it is compared.
bool pageSizeAllowed(QSize size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxPageSide && size.height() <= kMaxPageSide
        && qint64(size.width()) * size.height() <= kMaxPagePixels;
}

// One scale serves all pages, so the widest and the tallest may be different pages. For 600x800
// and 500x1000 points in a 900x500 room, the width gives 900 / 600 = 1.5; with wholePage the
// height gives 500 / 1000 = 0.5, and the smaller wins.
qreal fittedScale(const QList<QSizeF> &pointSizes, QSize room, bool wholePage)
{
    if (pointSizes.isEmpty())
        return 1.0;
    // Starting at 1 keeps both divisors from being zero.
    qreal widest = 1, tallest = 1;
    for (const QSizeF &p : pointSizes) {
        widest = qMax(widest, p.width());
        tallest = qMax(tallest, p.height());
    }
    // The floor wins over the fit: a 600 point page in a 10 pixel room gets 0.05, not 0.017, and
    // comes out 30 pixels wide.
    qreal s = qMax<qreal>(0.05, room.width() / widest);
    if (wholePage)
        s = qMin(s, qMax<qreal>(0.05, room.height() / tallest));
    return s;
}

// Rounds each side to the nearest pixel, at least 1: 595x842 points at 1.5 become 893x1263. There
// is no upper limit here, so the caller checks pageSizeAllowed() before drawing.
QSize pixelSize(QSizeF points, qreal scale)
{
    const QSizeF px = points * scale;
    return QSize(qMax(1, qRound(px.width())), qMax(1, qRound(px.height())));
}

quint32 idOf(const Message &message)
{
    return std::visit([](const auto &m) { return m.id; }, message);
}

// Writes kind, id and then the fields, in exactly the order decode() reads them; change both
// together. The length in front does not count its own 4 bytes: a Failed body of 6 bytes makes a
// frame of 10.
QByteArray encode(const Message &message)
{
    QByteArray body;
    {
        QDataStream s(&body, QIODevice::WriteOnly);
        s.setVersion(kVersion);
        std::visit(Overloaded{
                       [&](const LoadRequest &m) {
                           s << quint8(Kind::Load) << m.id << m.path << qint32(m.room.width()) << qint32(m.room.height())
                             << m.wholePage;
                       },
                       [&](const RenderRequest &m) {
                           s << quint8(Kind::Render) << m.id << m.path << m.page << qint32(m.size.width())
                             << qint32(m.size.height());
                       },
                       [&](const Loaded &m) {
                           s << quint8(Kind::Loaded) << m.id << qint32(m.pageSizes.size());
                           for (const QSizeF &p : m.pageSizes)
                               s << p.width() << p.height();
                       },
                       [&](const Failed &m) { s << quint8(Kind::Failed) << m.id << quint8(m.why); },
                       [&](const Page &m) {
                           s << quint8(Kind::Page) << m.id << m.page << qint32(m.size.width()) << qint32(m.size.height());
                       },
                   },
                   message);
    }
    QByteArray out(4, Qt::Uninitialized);
    // Little-endian, as takeFrames() and runDocumentProcess() read it, while QDataStream writes
    // the body big-endian by default.
    qToLittleEndian<quint32>(quint32(body.size()), out.data());
    return out + body;
}

// Takes a body without its length prefix. A read past the end does not stop the function but marks
// the stream as failed, so the check after the switch catches a body cut short in any field.
std::optional<Message> decode(const QByteArray &body)
{
    QDataStream s(body);
    s.setVersion(kVersion);
    quint8 kind = 0;
    quint32 id = 0;
    s >> kind >> id;
    std::optional<Message> message;
    switch (Kind(kind)) {
    case Kind::Load: {
        LoadRequest m{id, {}, {}, false};
        qint32 width = 0, height = 0;
        s >> m.path >> width >> height >> m.wholePage;
        m.room = QSize(width, height);
        message = m;
        break;
    }
    // Page and size are not checked here: DocumentEngine::render() refuses bad ones with a null
    // picture, which goes back as Failed.
    case Kind::Render: {
        RenderRequest m{id, {}, 0, {}};
        qint32 width = 0, height = 0;
        s >> m.path >> m.page >> width >> height;
        m.size = QSize(width, height);
        message = m;
        break;
    }
    case Kind::Loaded: {
        // The count is checked before anything is made of it: a list read by QDataStream would
        // reserve whatever count a broken frame claims.
        qint32 pages = 0;
        s >> pages;
        if (pages < 1 || pages > kMaxPages)
            return std::nullopt;
        Loaded m{id, {}};
        m.pageSizes.reserve(pages);
        for (qint32 k = 0; k < pages && s.status() == QDataStream::Ok; ++k) {
            qreal width = 0, height = 0;
            s >> width >> height;
            // Also ends a list shorter than its count: a failed read leaves 0, which is not a
            // plausible side.
            if (!plausiblePoints(QSizeF(width, height)))
                return std::nullopt;
            m.pageSizes << QSizeF(width, height);
        }
        message = m;
        break;
    }
    case Kind::Failed: {
        quint8 why = 0;
        s >> why;
        // Missing stands for the highest Reason; a value placed after it would be refused until
        // this bound moves.
        if (why > quint8(Reason::Missing))
            return std::nullopt;
        message = Failed{id, Reason(why)};
        break;
    }
    case Kind::Page: {
        Page m{id, 0, {}};
        qint32 width = 0, height = 0;
        s >> m.page >> width >> height;
        m.size = QSize(width, height);
        if (m.page < 0 || m.page >= kMaxPages || !pageSizeAllowed(m.size))
            return std::nullopt;
        message = m;
        break;
    }
    default: return std::nullopt;
    }
    // Cut short, or more than the message holds: not a frame this side ever wrote.
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return std::nullopt;
    return message;
}

// Cuts whole frames off the front and leaves an unfinished one for the next call: with a 10 byte
// frame and 12 bytes of a 24 byte one, it returns one body and keeps 12 bytes. broken is only ever
// set, so the caller must start it as false. Frames ahead of a bad length are still returned.
QList<QByteArray> takeFrames(QByteArray &buffer, bool &broken)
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
    // Removed once after the loop, so the remaining bytes are not moved for every frame.
    buffer.remove(0, at);
    return frames;
}

} // namespace DocumentWire
