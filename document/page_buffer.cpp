// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/page_buffer.h"
#include "document/protocol.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

// The order is fixed: the full size must be set before the grow seal, which would refuse the
// ftruncate. The finished object owns descriptor and mapping; until it exists, each failure closes
// the descriptor here.
std::unique_ptr<PageBuffer> PageBuffer::create(QString *why)
{
    auto fail = [why](const char *what) {
        if (why)
            *why = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    };
    const size_t size = size_t(DocumentWire::kMaxPageBytes);
    const int fd = memfd_create("qarvel-page", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return fail("memfd_create");
    // Its full size at once: memory is taken only where the process writes.
    if (ftruncate(fd, off_t(size)) != 0 || fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        // close() may change errno, and fail() builds its text from errno.
        const int error = errno;
        ::close(fd);
        errno = error;
        return fail("sealing the page buffer");
    }
    // Shared, so that what the process writes through its descriptor shows up in this mapping.
    void *map = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return fail("mmap");
    }
    return std::unique_ptr<PageBuffer>(new PageBuffer(fd, static_cast<const uchar *>(map), size));
}

PageBuffer::~PageBuffer()
{
    munmap(const_cast<uchar *>(m_map), m_size);
    ::close(m_fd);
}

// Reads height rows of width * 4 bytes without consulting m_size, so the caps in pageSizeAllowed()
// must keep that total within kMaxPageBytes.
QImage PageBuffer::picture(QSize size) const
{
    if (!DocumentWire::pageSizeAllowed(size))
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const size_t row = size_t(size.width()) * 4;
    if (size_t(image.bytesPerLine()) == row) {
        std::memcpy(image.bits(), m_map, row * size_t(size.height()));
    } else {
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(image.scanLine(y), m_map + row * size_t(y), row);
    }
    return image;
}

namespace {
// Resumes after a short write: if 300 of 1000 bytes are taken, the next call sends 700 at offset
// at + 300. The descriptor's own position is not used, so every picture can start at 0.
bool writeAt(int fd, const uchar *from, size_t n, off_t at)
{
    while (n > 0) {
        const ssize_t put = pwrite(fd, from, n, at);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        from += put;
        at += put;
        n -= size_t(put);
    }
    return true;
}
} // namespace

// Packs the rows as picture() reads them: at width 3, row 2 starts at byte 24 whatever the image's
// padding. A failure midway leaves earlier rows in the buffer, and runDocumentProcess() then
// answers Failed, not Page.
bool writePagePicture(int fd, const QImage &image)
{
    if (fd < 0 || !DocumentWire::pageSizeAllowed(image.size()) || image.depth() != 32)
        return false;
    const size_t row = size_t(image.width()) * 4;
    if (size_t(image.bytesPerLine()) == row)
        return writeAt(fd, image.constBits(), row * size_t(image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        if (!writeAt(fd, image.constScanLine(y), row, off_t(row * size_t(y))))
            return false;
    return true;
}
