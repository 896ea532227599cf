// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/engine.h"
#include "document/page_buffer.h"
#include "document/protocol.h"

#include <QPdfDocument>
#include <QPainter>

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

DocumentEngine::DocumentEngine() : m_document(std::make_unique<QPdfDocument>()) {}
DocumentEngine::~DocumentEngine() = default;

bool DocumentEngine::load(const QString &path, DocumentWire::Reason *why)
{
    using DocumentWire::Reason;
    auto fail = [why](Reason reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (m_pages > 0 && path == m_path)
        return true;
    close();
    // The engine calls every file it cannot open damaged; the system says first whether the file
    // may be read at all.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return fail(error == EACCES || error == EPERM ? Reason::Unreadable
                        : error == ENOENT || error == ENOTDIR ? Reason::Missing
                                                              : Reason::Damaged);
    }
    ::close(fd);
    switch (m_document->load(path)) {
    case QPdfDocument::Error::None: break;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme: return fail(Reason::Locked);
    default: return fail(Reason::Damaged);
    }
    const int pages = m_document->pageCount();
    if (pages < 1 || pages > kMaxPages) {
        close();
        return fail(Reason::Damaged);
    }
    m_pages = pages;
    m_path = path;
    return true;
}

void DocumentEngine::close()
{
    m_document->close();
    m_pages = 0;
    m_path.clear();
}

int DocumentEngine::pageCount() const { return m_pages; }

QList<QSizeF> DocumentEngine::pageSizes() const
{
    QList<QSizeF> sizes;
    for (int k = 0; k < m_pages; ++k)
        sizes << m_document->pagePointSize(k);
    return sizes;
}

QImage DocumentEngine::render(int page, QSize size) const
{
    if (page < 0 || page >= m_pages || !DocumentWire::pageSizeAllowed(size))
        return QImage();
    QImage drawn = m_document->render(page, size);
    if (drawn.isNull())
        return drawn;
    // Paper is white; a page without a background must not show the pane's colour through. Laid
    // on white where it lies, since under the address-space cap a second page-sized picture may
    // not fit.
    const bool premultiplied = drawn.format() == QImage::Format_ARGB32_Premultiplied;
    if (!premultiplied && drawn.format() != QImage::Format_ARGB32)
        drawn.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(drawn.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 255)
                continue;
            const int white = 255 - a;
            line[x] = premultiplied ? qRgb(qRed(p) + white, qGreen(p) + white, qBlue(p) + white)
                                    : qRgb((qRed(p) * a) / 255 + white, (qGreen(p) * a) / 255 + white, (qBlue(p) * a) / 255 + white);
        }
    }
    drawn.reinterpretAsFormat(QImage::Format_RGB32);
    return drawn;
}

namespace {

bool readAll(int fd, char *to, size_t n)
{
    while (n > 0) {
        const ssize_t got = ::read(fd, to, n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        n -= size_t(got);
    }
    return true;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *from = bytes.constData();
    size_t n = size_t(bytes.size());
    while (n > 0) {
        const ssize_t put = ::write(fd, from, n);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        from += put;
        n -= size_t(put);
    }
    return true;
}

} // namespace

int runDocumentProcess(int in, int out, int pages)
{
    using namespace DocumentWire;
    DocumentEngine engine;
    // The picture goes into the page buffer from where it lies: a copy of a page at the largest
    // size would not fit under the address-space cap beside the page.
    auto drawn = [&](quint32 id, int page, QSize size) -> Message {
        const QImage image = engine.render(page, size);
        if (!image.isNull() && writePagePicture(pages, image))
            return Page{id, page, image.size()};
        return Failed{id, Reason::Damaged};
    };
    for (;;) {
        char head[4];
        if (!readAll(in, head, 4))
            return 0; // the pane has gone
        const quint32 size = qFromLittleEndian<quint32>(head);
        if (size > kMaxFrame)
            return 2;
        QByteArray body(qsizetype(size), Qt::Uninitialized);
        if (!readAll(in, body.data(), size))
            return 0;
        const std::optional<Message> request = decode(body);
        if (!request)
            return 2;
        Message answer = Failed{idOf(*request), Reason::Damaged};
        if (const auto *load = std::get_if<LoadRequest>(&*request)) {
            // A load reads the file again: it may have changed since it was last opened.
            engine.close();
            Reason why = Reason::Damaged;
            if (!engine.load(load->path, &why)) {
                answer = Failed{load->id, why};
            } else {
                const QList<QSizeF> sizes = engine.pageSizes();
                if (!writeAll(out, encode(Loaded{load->id, sizes})))
                    return 0;
                if (load->room.isEmpty())
                    continue;
                // The first page goes on at once, at the size the pane lays it out at: the pane
                // would ask for it as soon as it has the sizes.
                const QSize size = pixelSize(sizes.value(0), fittedScale(sizes, load->room, load->wholePage));
                if (!pageSizeAllowed(size))
                    continue;
                answer = drawn(load->id, 0, size);
            }
        } else if (const auto *render = std::get_if<RenderRequest>(&*request)) {
            Reason why = Reason::Damaged;
            answer = engine.load(render->path, &why) ? drawn(render->id, render->page, render->size) : Failed{render->id, why};
        } else {
            return 2; // an answer sent as a request: not the pane on the other end
        }
        if (!writeAll(out, encode(answer)))
            return 0;
    }
}
