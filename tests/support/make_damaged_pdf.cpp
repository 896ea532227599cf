// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// make_damaged_pdf <self-listing|deep|many-pages|heavy-page|locked> <file>: one damaged (or
// password-locked) document from the generator, for the end-to-end scripts.
#include "tests/support/damaged_pdf.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QHash<QString, DamagedPdf::Kind> kinds{{QStringLiteral("self-listing"), DamagedPdf::Kind::SelfListingTree},
                                                 {QStringLiteral("deep"), DamagedPdf::Kind::DeepTree},
                                                 {QStringLiteral("many-pages"), DamagedPdf::Kind::ManyPages},
                                                 {QStringLiteral("heavy-page"), DamagedPdf::Kind::HeavyPage}};
    const bool locked = args.size() == 3 && args[1] == QLatin1String("locked");
    if (args.size() != 3 || (!kinds.contains(args[1]) && !locked)) {
        std::fprintf(stderr, "usage: make_damaged_pdf <self-listing|deep|many-pages|heavy-page|locked> <file>\n");
        return 2;
    }
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const QByteArray bytes = locked ? DamagedPdf::lockedSheet("qarvel") : DamagedPdf::make(kinds.value(args[1]));
    return out.write(bytes) == bytes.size() ? 0 : 1;
}
