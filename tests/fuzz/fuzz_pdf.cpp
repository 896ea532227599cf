// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a sheet in the document process's engine: pages or a refusal, never a crash.
#include "document/engine.h"

#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char arg0[] = "fuzz_pdf";
    static char *argv[] = {arg0, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    static QTemporaryDir dir;
    static DocumentEngine engine;
    (void)app;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    engine.close();
    if (engine.load(path)) {
        if (engine.pageCount() < 1 || engine.pageCount() > DocumentEngine::kMaxPages)
            __builtin_trap(); // a loaded document always has a page to show
        engine.render(0, QSize(120, 170));
    }
    return 0;
}
