// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/decode_ahead.h"
#include "controls/carried.h"
#include "content/picture_format.h"

#include <QThreadPool>
#include <memory>

// Picks the file and its pixel ratio on the calling thread, queues the decoding on the global pool
// and returns a future at once. A double-size picture that does not decode gives way to the
// designed one, left at its own ratio.
std::shared_future<QImage> decodeAhead(const QString &resource)
{
    qreal ratio = 1.0;
    const QString file = carriedFile(resource, &ratio); // the screens are asked here, not on the pool
    auto task = std::make_shared<std::packaged_task<QImage()>>([resource, file, ratio] {
        QImage picture = readImageFile(file);
        if (picture.isNull() && ratio > 1.0)
            return readImageFile(resource);
        picture.setDevicePixelRatio(ratio);
        return picture;
    });
    std::shared_future<QImage> result = task->get_future().share();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return result;
}
