// SPDX-FileCopyrightText: 2027 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/draw_ahead.h"

#include <QBackingStore>
#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif

void drawAheadOfExposure(QWidget *window)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    QBackingStore *store = handle ? window->backingStore() : nullptr;
    if (!store || handle->isExposed())
        return;
    // Made at the size the exposure asks for, so it is kept then.
    if (store->size() != window->size())
        store->resize(window->size());
    QPaintDevice *device = store->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        auto *buffer = static_cast<QImage *>(device);
        const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
        const auto bits = std::uintptr_t(buffer->bits());
        const std::uintptr_t start = (bits + page - 1) & ~(page - 1);
        const std::uintptr_t end = (bits + std::uintptr_t(buffer->sizeInBytes())) & ~(page - 1);
        // Faults the pages in without writing to them, so this may run while the window is
        // drawn; where the buffer is gone by then, the call fails and that is all.
        if (end > start)
            QThreadPool::globalInstance()->start([start, end] {
                ::madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
            });
    }
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.setDevicePixelRatio(window->devicePixelRatioF());
    window->render(&pixel);
}
