// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QString>
#include <future>

// A carried picture decoded on a pool thread while the user-interface thread builds the windows.
// The first paint takes it with get(), which waits only if the decoding is not yet done, so what
// is drawn is the same picture, in the same frame.
std::shared_future<QImage> decodeAhead(const QString &resource);
