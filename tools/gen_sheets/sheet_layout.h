// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the practice rows of the letter sheets go. The generator draws by it and the sheet
// tests measure the printed pages against it, so both agree on every copy of every row.
#pragma once

#include "content/strokes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sheet {

// A4 at 300 dots per inch: every sheet is drawn in these dots.
constexpr int kDpi = 300;
constexpr qreal kMm = kDpi / 25.4;
constexpr int kPageW = 2480;
constexpr int kPageH = 3508;
constexpr int kMargin = 177; // 15 mm: inside many printers' 10 mm unprintable edge, with room
constexpr qreal kEdge = 10 * kMm;

// The header card with the letter, its picture and its key word.
constexpr qreal kHeaderTop = 250;
constexpr qreal kHeaderHeight = 700;

// Handwriting rows: the middle-line height, where the first base line sits and the row pitch.
constexpr qreal kRowXHeight = 80;
constexpr qreal kRowPitch = 318;
constexpr qreal kFirstBase = kHeaderTop + kHeaderHeight + 60 + strokes::kMarkTop * kRowXHeight / strokes::kXHeight;
constexpr qreal kTracePen = 6;  // the dotted line's width
constexpr qreal kModelPen = 9;  // the solid model's width

// What each handwriting row practises: the capital, the small letter, both joined, the key word.
inline QStringList rowTexts(const QString &capital, const QString &small, const QString &word)
{
    return {capital, capital, small, small, capital + small, word};
}

// One copy along a row: where its pen starts and how strong its dots are (the copies fade).
struct Copy {
    qreal x = 0;
    qreal strength = 1;
};

inline std::vector<Copy> copies(const strokes::Written &w)
{
    const qreal unit = kRowXHeight / strokes::kXHeight;
    const QRectF ink = strokes::slantedBounds(w);
    const qreal width = ink.width() * unit;
    const qreal gap = width < 12 * unit ? 7 * unit : 9 * unit;
    const qreal left = kMargin + 40 - ink.left() * unit;
    const qreal right = kPageW - kMargin - 30;
    std::vector<Copy> out;
    for (qreal x = left; x + ink.right() * unit <= right; x += width + gap)
        out.push_back({x, 1});
    // The first copies are dark, the later ones fade so the child does more alone.
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i)
        out[i].strength = n > 1 ? 1.0 - 0.7 * qreal(i) / qreal(n - 1) : 1.0;
    return out;
}

inline qreal rowBase(int row) { return kFirstBase + row * kRowPitch; }

} // namespace sheet
