// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The handwriting model: joined school cursive as first-grade copybooks teach it, one table of
// centre-line strokes for every capital and small letter of the alphabet. The handwriting
// pictures and the practice sheets both draw from it, so the child practises one form.
//
// Design units: the base line is y = 0, the middle (x-height) line y = 10, the capital and
// ascender line y = 20, the descender line y = -10; y grows upwards. Letters are designed
// upright and slanted when placed, so the stems all lean by the same angle.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

namespace strokes {

constexpr qreal kXHeight = 10;
constexpr qreal kCapHeight = 20;
constexpr qreal kDescender = 10;
// The copybooks' slant: stems lean 67 degrees from the base line (tan 23 degrees = 0.42).
constexpr qreal kSlant = 0.42;
// The marks above capitals (the breve of Ğ, the dots of İ Ö Ü) reach this high.
constexpr qreal kMarkTop = 24.5;

// One pen stroke in writing order. A dot (the point of i, the two of ü) is a path of one point.
struct Stroke {
    QPainterPath path; // design units, upright
    bool dot() const { return path.elementCount() == 1; }
    QPointF start() const { return path.elementAt(0); }
    QPointF end() const { return path.currentPosition(); }
    // Unit vector of the direction the pen first moves (design units, upright); null for a dot.
    QPointF direction() const;
};

struct Glyph {
    QString letter;
    // The rising stroke from the base line that joins a small letter to the one before; the
    // first stroke goes on from where it ends. Empty for capitals.
    QPainterPath entry;
    std::vector<Stroke> strokes;
    qreal advance = 0;  // where the next letter's pen goes
    int exitStroke = 0; // the stroke whose end joins the next letter; -1: the letter stands alone
    // The round, closed oval of a d g q o ö and the bowl of ə (design units, upright): their
    // strokes run round it and nothing else enters it. Empty for other letters.
    QPainterPath bowl;
    // The strokes as a child writes the single letter: the entry joined to the first stroke.
    std::vector<Stroke> written() const;
};

// The glyph of one letter (a single character, capital or small); throws std::out_of_range
// for a character the model has no form for.
const Glyph &glyph(const QString &letter);
bool has(const QString &letter);

// Every letter the model writes, capitals then small letters, in alphabet order.
QString alphabet();

// Maps design units onto a page (y down): pen is where the letter's origin lands on the base
// line, xHeight the page length of the middle line's height; the slant is applied here.
QTransform placement(QPointF pen, qreal xHeight);

// A word as it is written, joined: each stroke in writing order, in design units, with pen at 0.
// Letters that join run on in one stroke; dots, bars and marks are strokes of their own.
struct Written {
    std::vector<Stroke> strokes;
    std::vector<int> letterOf; // for each stroke, the index in the word of the letter it begins in
    qreal advance = 0;
};
Written write(const QString &word);

// The ink's box in design units (y up) once slanted, pen at 0: left/right include the slant.
QRectF slantedBounds(const Written &w);

// Where the numbered start mark of one stroke goes, in the coordinates `t` maps onto: a dot
// beside the stroke's start (never on it, so the letter's own dots and marks stay seen), an
// arrow beside the stroke the way the pen first moves, and the stroke's number. `unit` sets the
// marks' size: the dot's radius is kMarkDot units, the number's room kMarkLabel units round label.
// A dot stroke (the point of i) has no arrow: arrowFrom == arrowTo.
constexpr qreal kMarkDot = 0.8;
constexpr qreal kMarkLabel = 0.75;
constexpr qreal kMarkArrowWidth = 0.42;
struct StartMark {
    int number = 0;
    int stroke = 0;     // the index of the stroke it marks
    QPointF start;      // where the stroke itself starts
    QPointF dot;
    QPointF arrowFrom;
    QPointF arrowTo;
    QPointF label;      // the number's centre
    bool arrow() const { return arrowFrom != arrowTo; }
    // What the mark covers: the dot, the arrow with its head, the number.
    QPainterPath area(qreal unit) const;
};
// The marks of the strokes of the first letter of `w`, each clear of all of w's ink and of the
// marks before it.
std::vector<StartMark> startMarks(const Written &w, const QTransform &t, qreal unit);
// The marks of one letter as it is written alone.
std::vector<StartMark> startMarks(const QString &letter, const QTransform &t, qreal unit);

} // namespace strokes
