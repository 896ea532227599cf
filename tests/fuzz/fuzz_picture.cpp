// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes through the picture decode step: a picture or a PictureError, never a crash.
#include "media/media.h"

#include <QGuiApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char arg0[] = "fuzz_picture";
    static char *argv[] = {arg0, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QImage img = decodePicture(bytes, QStringLiteral("IMAGE\\fuzz.jpg"));
        if (img.isNull())
            __builtin_trap(); // a success must carry a picture
    } catch (const PictureError &) {
    }
    return 0;
}
