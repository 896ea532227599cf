// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// make_damaged_pdf <self-listing|deep|many-pages|heavy-page|locked|busy> <file>: one damaged (or
// password-locked, or healthy but slow to draw) document from the generator, for the e2e scripts.
#include "tests/support/damaged_pdf.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

// A healthy sheet drawn in about a third of a second here: long enough to be caught mid-draw.
constexpr int kBusyLines = 4000;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QHash<QString, DamagedPdf::Kind> kinds{{QStringLiteral("self-listing"), DamagedPdf::Kind::SelfListingTree},
                                                 {QStringLiteral("deep"), DamagedPdf::Kind::DeepTree},
                                                 {QStringLiteral("many-pages"), DamagedPdf::Kind::ManyPages},
                                                 {QStringLiteral("heavy-page"), DamagedPdf::Kind::HeavyPage}};
    const bool locked = args.size() == 3 && args[1] == QLatin1String("locked");
    const bool busy = args.size() == 3 && args[1] == QLatin1String("busy");
    if (args.size() != 3 || (!kinds.contains(args[1]) && !locked && !busy)) {
        std::fprintf(stderr, "usage: make_damaged_pdf <self-listing|deep|many-pages|heavy-page|locked|busy> <file>\n");
        return 2;
    }
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const QByteArray bytes = locked ? DamagedPdf::lockedSheet("qarvel")
        : busy                      ? DamagedPdf::busySheet(kBusyLines)
                                    : DamagedPdf::make(kinds.value(args[1]));
    return out.write(bytes) == bytes.size() ? 0 : 1;
}
