// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>

// Small PDFs made here, byte by byte, that a sheet or the rhyme could be replaced with: each one
// holds a PDF engine far longer than a child waits (or for ever). Written with a correct
// cross-reference table, so the engine takes them as they are instead of repairing them.
namespace DamagedPdf {

enum class Kind {
    SelfListingTree, // the page tree lists itself as its own kid
    DeepTree,        // page tree nodes nested 20,000 deep
    ManyPages,       // 200,000 pages
    HeavyPage,       // one page of two million path operations, compressed
};

QByteArray make(Kind kind);
QString name(Kind kind);

// A one-page sheet locked with a password, encrypted as PDF writers do (RC4, 40 bits): the
// engine cannot open it without the password.
QByteArray lockedSheet(const QByteArray &userPassword);

// A healthy sheet that keeps the engine drawing for a while: blue lines corner to corner, each a
// stroke of its own (some thousands take a good part of a second).
QByteArray busySheet(int lines);

// A plain one-page A4 sheet with the given text on it, to show after a damaged one.
QByteArray goodSheet(const QString &text);

} // namespace DamagedPdf
