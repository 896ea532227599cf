// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: what Qt itself costs for a window like the board. The same size, and 32 labels
// with the letters in the program's font, so the font database is loaded and text is drawn as
// on the board; nothing else.
#include "content/catalogue.h"
#include "controls/fonts.h"
#include "frame/start_trace.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installStartTrace({QStringLiteral("Bare")});
    QWidget w;
    w.setObjectName(QStringLiteral("Bare"));
    w.resize(900, 741);
    const QFont font = tahoma(49, true);
    int i = 0;
    for (const LetterEntry &letter : AlphabetCatalogue::all()) {
        auto *l = new QLabel(QString::fromUtf8(letter.tileCaption), &w);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(2 + 112 * (i % 8), 2 + 157 * (i / 8), 111, 59);
        ++i;
    }
    w.show();
    return app.exec();
}
