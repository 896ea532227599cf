// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Judging a traced stroke against the handwriting model. Everything here is in the pixels of the
// handwriting picture (900 x 335), the space the model is placed in; the widget maps the pointer
// into it. A four-year-old's hand wobbles, slips and stops, so the judgement asks only for the
// three things a teacher looks at: the way the pen went, whether it kept near the line, and
// whether it went most of the way.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <vector>

namespace Trace {

// Every tolerance of tracing, in one place. Lengths are picture pixels unless said otherwise.
struct Tolerances {
    // Half-width of the band around the centre line, as a share of the letter's height.
    qreal bandOfHeight = 1.0 / 8;
    // The letter's height counted for the band is never below the middle line's height, so the
    // band of a short letter (a, o) stays as wide as a child's hand needs.
    qreal minHeightOfXHeight = 1.0;
    // Share of the traced length that may lie outside the band: a slip, a start beside the dot.
    qreal slipShare = 0.15;
    // Share of the stroke's length the trace must have followed inside the band.
    qreal coverage = 0.8;
    // A press this near the next stroke's start begins tracing it (a child's fingertip on a mouse).
    qreal startRadius = 34;
    // A pointer that moved less than this between press and release made a click, not a stroke.
    qreal clickSlop = 6;
    // How far back along the line, in bands, a trace may wander and still count as on its way.
    qreal backBands = 1.0;
    // How far ahead along the line, in bands, one step of the trace is looked for.
    qreal aheadBands = 1.0;
    // A trace is the wrong way round when, walked from the stroke's end, it scores this much
    // better (share followed less share beside the band) than walked from its start.
    qreal wrongWayMargin = 0.1;
    // Misses on one stroke before its start dot and arrow show the way along it.
    int missesBeforeGuide = 2;
};
const Tolerances &tolerances();

// One model stroke as a line of closely spaced points with the length walked to each.
class ModelLine {
public:
    ModelLine() = default;
    // The stroke's centre line in design units, mapped into the picture by t.
    ModelLine(const QPainterPath &designPath, const QTransform &t);
    explicit ModelLine(std::vector<QPointF> points);

    const std::vector<QPointF> &points() const { return m_points; }
    qreal length() const { return m_along.empty() ? 0 : m_along.back(); }
    bool isDot() const { return m_points.size() == 1; }
    QPointF start() const { return m_points.front(); }
    QPointF end() const { return m_points.back(); }
    // The point and the heading (unit vector) at length s along the line.
    QPointF at(qreal s) const;
    QPointF heading(qreal s) const;
    // The same line walked the other way.
    ModelLine reversed() const;
    // Index of the first point at or beyond length s.
    std::size_t indexAt(qreal s) const;
    qreal alongAt(std::size_t i) const { return m_along[i]; }

private:
    std::vector<QPointF> m_points;
    std::vector<qreal> m_along;
};

// The verdict on one trace, criterion by criterion.
struct Verdict {
    bool followsDirection = false;
    bool withinBand = false;
    bool covers = false;
    qreal outsideShare = 1; // of the traced length, outside the band
    qreal covered = 0;      // of the stroke's length, followed inside the band
    bool accepted() const { return followsDirection && withinBand && covers; }
};

// Judges the pointer's path (picture pixels, in the order it was drawn) against the line, with
// band the half-width of the band around it.
Verdict judge(const ModelLine &line, const std::vector<QPointF> &path, qreal band,
              const Tolerances &tol = tolerances());

// The band for a letter whose ink, placed in the picture, is height pixels tall, with the
// picture's middle line xHeight pixels high.
qreal bandFor(qreal height, qreal xHeight, const Tolerances &tol = tolerances());

// One form of the letter (the capital or the small letter) as the picture places it.
struct Form {
    QString letter;
    std::vector<ModelLine> strokes;
    // Where the picture prints each stroke's start dot, a little beside the stroke's own start.
    std::vector<QPointF> startDots;
    qreal band = 0;
};
// The capital (0) and small letter (1) of the picture of this pair, placed as the picture does.
std::vector<Form> pictureForms(const QString &capital, const QString &small);

} // namespace Trace
