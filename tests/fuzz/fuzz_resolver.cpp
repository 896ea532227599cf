// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text as a table path: the resolver never leaves its two roots and never crashes.
#include "content/asset_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>

// Feeds arbitrary text to the resolver against a small directory tree and traps if it finds
// something outside the drive folder. The tree and the roots are static, built on the first call
// and reused for later inputs. The file under outside lies beside the drive folder, giving an
// escaping path something real to hit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir *tmp = [] {
        auto *t = new QTemporaryDir;
        QDir root(t->path());
        root.mkpath(QStringLiteral("drive/Qarvel20/IMAGE"));
        root.mkpath(QStringLiteral("drive/Qarvel20/PDF"));
        root.mkpath(QStringLiteral("outside"));
        QFile(root.filePath(QStringLiteral("drive/Qarvel20/IMAGE/A.JPG"))).open(QIODevice::WriteOnly);
        QFile(root.filePath(QStringLiteral("drive/Qarvel20/PDF/A.pdf"))).open(QIODevice::WriteOnly);
        QFile(root.filePath(QStringLiteral("outside/secret"))).open(QIODevice::WriteOnly);
        return t;
    }();
    static const AssetRoots roots = AssetRoots::at(tmp->filePath(QStringLiteral("drive/Qarvel20")), tmp->filePath(QStringLiteral("drive")));
    const QString tablePath = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString real = AssetResolver::resolve(tablePath, roots);
    const QFileInfo found(real);
    if (found.exists()) {
        // Both sides are made canonical, so parent steps and symbolic links, even in the temporary
        // directory's own path, are resolved before the prefixes are compared.
        const QString drive = QFileInfo(tmp->path() + QStringLiteral("/drive")).canonicalFilePath();
        if (!found.canonicalFilePath().startsWith(drive))
            __builtin_trap(); // an existing result outside the drive root
    }
    return 0;
}
