// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/handwriting/trace_judge.h"
#include "content/handwriting_picture.h"
#include "content/strokes.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Trace {

namespace {

// Points along a model line and along a trace lie this close, so neither a long straight piece
// of the model nor a fast flick of the mouse leaves a gap the judgement would jump.
constexpr qreal kSpacing = 1.5;

qreal distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

std::vector<QPointF> densify(const std::vector<QPointF> &in)
{
    std::vector<QPointF> out;
    for (const QPointF &p : in) {
        if (out.empty()) {
            out.push_back(p);
            continue;
        }
        const QPointF from = out.back();
        const qreal d = distance(from, p);
        if (d < 1e-9)
            continue;
        const int n = int(std::ceil(d / kSpacing));
        for (int i = 1; i <= n; ++i)
            out.push_back(from + (p - from) * (qreal(i) / n));
    }
    return out;
}

struct Walk {
    qreal outside = 0; // traced length outside the band
    qreal traced = 0;  // traced length
    qreal covered = 0; // model length followed inside the band
};

// Follows the trace along the line with a cursor that only moves on: each traced point is matched
// with the nearest model point a little behind or ahead of the cursor. A stroke that runs back
// over itself (down a stem and up again) is so matched with the part the pen is on now.
Walk walk(const ModelLine &line, const std::vector<QPointF> &trace, qreal band, const Tolerances &tol)
{
    Walk w;
    const auto &pts = line.points();
    qreal s = 0;
    std::vector<char> followed(pts.size(), 0);
    qreal offLine = 0; // traced length since the trace was last inside the band
    const qreal back = tol.backBands * band;
    for (std::size_t k = 0; k < trace.size(); ++k) {
        const qreal step = k == 0 ? 0 : distance(trace[k - 1], trace[k]);
        w.traced += step;
        // Ahead, the cursor may catch up with the pen as far as the pen went beside the line.
        const qreal ahead = tol.aheadBands * band + offLine;
        const std::size_t lo = line.indexAt(s - back);
        const std::size_t hi = std::min(pts.size() - 1, line.indexAt(s + ahead));
        std::size_t best = lo;
        qreal bestCost = 1e18, bestDist = 1e18, nearest = 1e18;
        for (std::size_t i = lo; i <= hi; ++i) {
            const qreal d = distance(trace[k], pts[i]);
            nearest = std::min(nearest, d);
            // Going back costs a little, so where the line meets itself the way on is taken.
            const qreal cost = d + 0.5 * std::max<qreal>(0, s - line.alongAt(i));
            if (cost < bestCost) {
                bestCost = cost;
                bestDist = d;
                best = i;
            }
        }
        if (nearest > band) {
            w.outside += step;
            offLine += step;
            continue;
        }
        offLine = 0;
        const qreal there = line.alongAt(best);
        if (bestDist <= band && there > s) {
            // Of the stretch the cursor moves on, only what lies near the pen is followed: a
            // jump over part of the line follows none of it.
            for (std::size_t i = line.indexAt(s); i <= best; ++i)
                if (!followed[i] && distance(trace[k], pts[i]) <= band)
                    followed[i] = 1;
            s = there;
        }
    }
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (followed[i] && followed[i - 1])
            w.covered += line.alongAt(i) - line.alongAt(i - 1);
    return w;
}

} // namespace

const Tolerances &tolerances()
{
    static const Tolerances t;
    return t;
}

ModelLine::ModelLine(const QPainterPath &designPath, const QTransform &t)
{
    std::vector<QPointF> raw;
    if (designPath.elementCount() == 1) {
        raw.push_back(t.map(QPointF(designPath.elementAt(0))));
    } else {
        for (const QPolygonF &poly : designPath.toSubpathPolygons(t))
            for (const QPointF &p : poly)
                raw.push_back(p);
    }
    *this = ModelLine(std::move(raw));
}

ModelLine::ModelLine(std::vector<QPointF> points)
{
    m_points = points.size() <= 1 ? std::move(points) : densify(points);
    if (m_points.empty())
        return;
    m_along.reserve(m_points.size());
    m_along.push_back(0);
    for (std::size_t i = 1; i < m_points.size(); ++i)
        m_along.push_back(m_along.back() + distance(m_points[i - 1], m_points[i]));
}

std::size_t ModelLine::indexAt(qreal s) const
{
    const auto it = std::lower_bound(m_along.begin(), m_along.end(), s);
    return std::min<std::size_t>(std::size_t(it - m_along.begin()), m_points.size() - 1);
}

QPointF ModelLine::at(qreal s) const
{
    if (m_points.size() == 1 || s <= 0)
        return m_points.front();
    const std::size_t i = indexAt(s);
    if (i == 0)
        return m_points.front();
    const qreal span = m_along[i] - m_along[i - 1];
    const qreal f = span > 0 ? std::clamp((s - m_along[i - 1]) / span, 0.0, 1.0) : 1.0;
    return m_points[i - 1] + (m_points[i] - m_points[i - 1]) * f;
}

QPointF ModelLine::heading(qreal s) const
{
    if (m_points.size() < 2)
        return {};
    std::size_t i = std::max<std::size_t>(1, indexAt(s));
    const QPointF d = m_points[i] - m_points[i - 1];
    const qreal len = std::hypot(d.x(), d.y());
    return len > 0 ? d / len : QPointF();
}

ModelLine ModelLine::reversed() const
{
    std::vector<QPointF> r(m_points.rbegin(), m_points.rend());
    return ModelLine(std::move(r));
}

Verdict judge(const ModelLine &line, const std::vector<QPointF> &path, qreal band, const Tolerances &tol)
{
    Verdict v;
    if (line.points().empty() || path.empty())
        return v;
    const std::vector<QPointF> trace = densify(path);
    if (line.isDot()) {
        // A dot is a tap on it: nothing to follow, only to stay near.
        qreal far = 0;
        for (const QPointF &p : trace)
            far = std::max(far, distance(p, line.start()));
        v.followsDirection = true;
        v.covers = true;
        v.covered = 1;
        v.withinBand = far <= std::max(band, tol.startRadius);
        v.outsideShare = v.withinBand ? 0 : 1;
        return v;
    }
    const Walk forward = walk(line, trace, band, tol);
    const Walk backward = walk(line.reversed(), trace, band, tol);
    const qreal length = line.length();
    v.outsideShare = forward.traced > 0 ? forward.outside / forward.traced : 1;
    v.covered = length > 0 ? std::min<qreal>(1, forward.covered / length) : 0;
    v.withinBand = forward.traced > 0 && v.outsideShare <= tol.slipShare;
    v.covers = v.covered >= tol.coverage;
    // The wrong way round is told apart from a poor trace: walked from the other end, the same
    // trace follows the line clearly further, or as far with clearly less beside it. A mark that
    // looks alike both ways (a breve) is never refused for its way.
    const auto score = [length](const Walk &w) {
        return (length > 0 ? w.covered / length : 0) - (w.traced > 0 ? w.outside / w.traced : 1);
    };
    v.followsDirection = score(backward) - score(forward) <= tol.wrongWayMargin;
    return v;
}

qreal bandFor(qreal height, qreal xHeight, const Tolerances &tol)
{
    return tol.bandOfHeight * std::max(height, tol.minHeightOfXHeight * xHeight);
}

std::vector<Form> pictureForms(const QString &capital, const QString &small)
{
    const strokes::PictureLayout layout = strokes::pictureLayout(capital, small);
    std::vector<Form> forms;
    for (int i = 0; i < 2; ++i) {
        Form f;
        f.letter = i == 0 ? capital : small;
        const QTransform t = i == 0 ? layout.capital() : layout.small();
        QRectF box;
        for (const strokes::Stroke &s : strokes::glyph(f.letter).written()) {
            f.strokes.emplace_back(s.path, t);
            const QRectF b = t.map(s.path).boundingRect();
            box = box.isNull() ? b : box.united(b);
        }
        f.band = bandFor(box.height(), layout.xHeight);
        for (const Trace::ModelLine &line : f.strokes)
            f.startDots.push_back(line.start());
        for (const strokes::StartMark &m : strokes::startMarks(f.letter, t, layout.unit))
            if (m.stroke >= 0 && std::size_t(m.stroke) < f.startDots.size())
                f.startDots[std::size_t(m.stroke)] = m.dot;
        forms.push_back(std::move(f));
    }
    return forms;
}

} // namespace Trace
