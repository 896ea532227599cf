// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <memory>

// The memory a document process hands its page pictures over in, so a page of a few megabytes
// is not copied through a pipe and read back in pieces by the window's process. The pane's side
// makes it (a memfd), seals it at its full size, so the process can neither shrink it under the
// pane's mapping (a read past its end would kill the program) nor grow it, and maps it read-only.
// The process is given the descriptor at its start and writes each picture to its beginning;
// it never maps the buffer, so the buffer costs nothing under the process's address-space cap.
class PageBuffer {
public:
    // Null, with why set, where the system gives no such memory.
    static std::unique_ptr<PageBuffer> create(QString *why = nullptr);
    ~PageBuffer();
    PageBuffer(const PageBuffer &) = delete;
    PageBuffer &operator=(const PageBuffer &) = delete;

    // For the process: inherited across its start.
    int descriptor() const { return m_fd; }
    // The picture the process has just written, of size; null for a size past the caps. The
    // buffer is written again for the next page, so the picture is the pane's own copy.
    QImage picture(QSize size) const;

private:
    PageBuffer(int fd, const uchar *map, size_t size) : m_fd(fd), m_map(map), m_size(size) {}
    int m_fd = -1;
    const uchar *m_map = nullptr;
    size_t m_size = 0;
};

// The process's side: writes the picture's rows, unpadded RGB32, to the start of the buffer
// behind fd. False when it cannot (no buffer, a picture past the caps, the buffer refused it).
bool writePagePicture(int fd, const QImage &image);
