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
constexpr qreal kHeaderHeight = 540;

// Handwriting rows: the middle-line height (9 mm, a first grader's size), where the first base
// line sits and the row pitch, which leaves room for a descender above the marks of a capital.
constexpr qreal kRowXHeight = 9 * kMm;
constexpr qreal kRowUnit = kRowXHeight / strokes::kXHeight;
constexpr qreal kRowPitch = (strokes::kMarkTop + strokes::kDescender) * kRowUnit;
constexpr qreal kFirstBase = kHeaderTop + kHeaderHeight + 30 + strokes::kMarkTop * kRowUnit;
constexpr qreal kTracePen = 5;   // the dotted line's width
constexpr qreal kTraceGap = 2.0; // the dots' pitch, in pen widths: 0.85 mm, so a letter's parts stay apart
constexpr qreal kModelPen = 9;   // the solid model's width

// What each handwriting row practises: the capital, the small letter, both joined, the key word.
// A blank ruled row follows, where the child writes the word alone.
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
    const qreal unit = kRowUnit;
    const QRectF ink = strokes::slantedBounds(w);
    const qreal width = ink.width() * unit;
    const qreal gap = width < 12 * unit ? 7 * unit : 9 * unit;
    const qreal left = kMargin + 40 - ink.left() * unit;
    const qreal right = kPageW - kMargin - 30;
    std::vector<Copy> out;
    for (qreal x = left; x + ink.right() * unit <= right; x += width + gap)
        out.push_back({x, 1});
    // The first copies are dark, the later ones fade so the child does more alone; a word keeps
    // enough ink to be read as its word at arm's length.
    const size_t n = out.size();
    const qreal fade = w.letterOf.empty() || w.letterOf.back() == 0 ? 0.65 : 0.45;
    for (size_t i = 0; i < n; ++i)
        out[i].strength = n > 1 ? 1.0 - fade * qreal(i) / qreal(n - 1) : 1.0;
    return out;
}

inline qreal rowBase(int row) { return kFirstBase + row * kRowPitch; }

} // namespace sheet
