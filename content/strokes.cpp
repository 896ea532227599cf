// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/strokes.h"

#include <QHash>
#include <QPainterPathStroker>
#include <QtMath>

#include <cmath>
#include <stdexcept>

namespace strokes {

namespace {

// A pen that draws in design units, y up.
class Pen {
public:
    Pen &move(qreal x, qreal y)
    {
        m_path.moveTo(x, y);
        return *this;
    }
    Pen &line(qreal x, qreal y)
    {
        m_path.lineTo(x, y);
        return *this;
    }
    Pen &curve(qreal x1, qreal y1, qreal x2, qreal y2, qreal x, qreal y)
    {
        m_path.cubicTo(x1, y1, x2, y2, x, y);
        return *this;
    }
    // An elliptic arc around (cx, cy); angles in degrees, counter-clockwise as seen on the page.
    Pen &arc(qreal cx, qreal cy, qreal rx, qreal ry, qreal startDeg, qreal sweepDeg)
    {
        const auto at = [&](qreal t) { return QPointF(cx + rx * std::cos(t), cy + ry * std::sin(t)); };
        const auto tangent = [&](qreal t) { return QPointF(-rx * std::sin(t), ry * std::cos(t)); };
        const int n = std::max(1, int(std::ceil(std::abs(sweepDeg) / 90.0 - 1e-9)));
        const qreal step = qDegreesToRadians(sweepDeg) / n;
        const qreal k = 4.0 / 3.0 * std::tan(step / 4);
        qreal t = qDegreesToRadians(startDeg);
        if (m_path.elementCount() == 0)
            m_path.moveTo(at(t));
        else if (QLineF(m_path.currentPosition(), at(t)).length() > 1e-6)
            m_path.lineTo(at(t));
        for (int i = 0; i < n; ++i) {
            const qreal t2 = t + step;
            m_path.cubicTo(at(t) + tangent(t) * k, at(t2) - tangent(t2) * k, at(t2));
            t = t2;
        }
        return *this;
    }
    // The exit from the foot of a stem at x: round at the base line, then rising to the right
    // to where the next letter's entry starts.
    Pen &tail(qreal x)
    {
        const QPointF here = m_path.currentPosition();
        if (here.y() > 2.6)
            m_path.lineTo(x, 2.5);
        m_path.cubicTo(x, 0.8, x + 0.5, 0, x + 1.3, 0);
        m_path.cubicTo(x + 2, 0, x + 2.6, 0.9, x + 3, 2);
        return *this;
    }
    QPainterPath path() const { return m_path; }

private:
    QPainterPath m_path;
};

Stroke stroke(const Pen &p) { return Stroke{p.path()}; }

Stroke dot(qreal x, qreal y)
{
    QPainterPath p;
    p.moveTo(x, y);
    return Stroke{p};
}

// The rising joining stroke from the base line to where the letter's body starts.
QPainterPath up(qreal x, qreal y)
{
    QPainterPath p;
    p.moveTo(0, 2);
    p.cubicTo(0.9, 3.7, x - 0.4 * (y - 2) * 0.35, y - 2.2, x, y);
    return p;
}

// The cedilla of ç ş Ç Ş, hanging from the foot of the letter at x.
Stroke cedilla(qreal x)
{
    return stroke(Pen().move(x, -0.2).line(x + 0.5, -1.3).curve(x + 2.2, -1.6, x + 2.0, -3.6, x - 0.2, -3.6));
}

Stroke breve(qreal x, qreal y)
{
    return stroke(Pen().move(x - 1.6, y + 1.6).curve(x - 1.1, y - 0.2, x + 1.1, y - 0.2, x + 1.6, y + 1.6));
}

// The loop of the tall letters b, h, k, l: up from the entry to the ascender line and back down
// the stem at x.
Pen loopUp(qreal x)
{
    return Pen().move(x + 2.5, 17).curve(x + 2.9, 19.5, x + 2.0, 20.5, x + 1.1, 20).curve(x + 0.3, 19.5, x, 17, x, 14);
}

// The oval of a, d, g, q, o: centre, radii and where the pen meets it.
constexpr qreal kOvalX = 5.2, kOvalY = 5, kOvalRx = 2.8, kOvalRy = 5;

Pen ovalFrom(qreal startDeg, qreal sweepDeg)
{
    return Pen().arc(kOvalX, kOvalY, kOvalRx, kOvalRy, startDeg, sweepDeg);
}

QPointF ovalPoint(qreal deg)
{
    const qreal t = qDegreesToRadians(deg);
    return {kOvalX + kOvalRx * std::cos(t), kOvalY + kOvalRy * std::sin(t)};
}

struct Table {
    QHash<QString, Glyph> glyphs;
    QString order;

    void small(const char *utf8, QPainterPath entry, std::vector<Stroke> s, qreal advance)
    {
        add(utf8, std::move(entry), std::move(s), advance, 0);
    }
    void capital(const char *utf8, std::vector<Stroke> s, qreal advance, int exitStroke)
    {
        add(utf8, QPainterPath(), std::move(s), advance, exitStroke);
    }
    void add(const char *utf8, QPainterPath entry, std::vector<Stroke> s, qreal advance, int exitStroke)
    {
        const QString letter = QString::fromUtf8(utf8);
        glyphs.insert(letter, Glyph{letter, std::move(entry), std::move(s), advance, exitStroke, {}});
        order += letter;
    }
    void bowl(const char *utf8, QPointF centre, qreal rx, qreal ry)
    {
        QPainterPath p;
        p.addEllipse(centre, rx, ry);
        glyphs[QString::fromUtf8(utf8)].bowl = p;
    }
};

Table build()
{
    Table t;
    const qreal r = kOvalX + kOvalRx; // the right side of the oval, where the stems of a d g q stand

    // ---- capitals ----
    t.capital("A", {stroke(Pen().move(1, 0).line(6, 20).line(11, 2.5).tail(11)), stroke(Pen().move(3.4, 8.5).line(9.3, 8.5))},
              14, 0);
    t.capital("B",
              {stroke(Pen().move(2.5, 20).line(2.5, 0)),
               stroke(Pen().move(2.5, 20).curve(7, 20.5, 9.5, 19, 9.5, 15.5).curve(9.5, 12, 6.5, 10.5, 3.2, 10.5)
                          .curve(7.5, 10.5, 10.8, 8.8, 10.8, 5).curve(10.8, 1, 7, -0.2, 2.5, 0))},
              13, -1);
    const auto cShape = [] {
        return Pen().move(11, 17).curve(10, 19.5, 8, 20, 6.5, 20).curve(3, 20, 1, 15, 1, 10).curve(1, 4, 3.5, 0, 7, 0)
            .curve(9, 0, 10.5, 1, 11.5, 2.5);
    };
    t.capital("C", {stroke(cShape())}, 11.5, 0);
    t.capital("Ç", {stroke(cShape()), cedilla(6.6)}, 11.5, 0);
    t.capital("D",
              {stroke(Pen().move(3, 20).line(3, 0)),
               stroke(Pen().move(3, 20).curve(9.5, 20.5, 12.5, 16, 12.5, 10).curve(12.5, 3.5, 9, -0.3, 3, 0))},
              14, -1);
    t.capital("E",
              {stroke(Pen().move(10, 17.5).curve(9, 19.5, 7.5, 20, 6, 20).curve(3.5, 20, 2, 18.5, 2, 15.5)
                          .curve(2, 12.5, 4, 10.5, 7, 10.5).curve(3.5, 10.5, 1, 8.5, 1, 5).curve(1, 1.5, 3.5, 0, 6.5, 0)
                          .curve(8.5, 0, 10.5, 1, 11.5, 2.5))},
              11.5, 0);
    t.capital("Ə",
              {stroke(Pen().move(1.5, 15).curve(2, 18.5, 4, 20, 6.5, 20).curve(10, 20, 12, 15.5, 12, 10)
                          .curve(12, 4, 9.5, 0, 6.5, 0).curve(3, 0, 1, 3, 1, 6.5).curve(1, 8.5, 2, 10, 4, 10).line(12, 10))},
              12, 0);
    t.capital("F",
              {stroke(Pen().move(1.5, 18.5).curve(4, 20.5, 8, 19.3, 12, 20)),
               stroke(Pen().move(6.5, 20).line(6.5, 3).curve(6.5, 0.5, 4.5, -0.5, 2.5, 0.8)),
               stroke(Pen().move(3.5, 10).line(9.5, 10))},
              13, -1);
    // G as the copybook writes it: a hook at the top right, the round back, and up the right
    // side into a stem that goes on below the base line in a loop, one stroke.
    const auto gShape = [] {
        return Pen().move(11.5, 16.5).curve(10.8, 19.3, 8.8, 20.2, 7.0, 20).curve(3.2, 19.6, 1, 15, 1, 10)
            .curve(1, 4, 3.5, 0, 7, 0).curve(9.6, 0, 11.2, 2.2, 11.4, 5.5).line(11.4, 9.5).line(11.4, -5)
            .curve(11.4, -8.8, 8.6, -10.2, 7.2, -9.4).curve(5.8, -8.5, 7.8, -3.6, 11.4, -1.2)
            .curve(12.4, -0.5, 13.2, 0.8, 13.8, 2);
    };
    t.capital("G", {stroke(gShape())}, 13.8, 0);
    t.capital("Ğ", {stroke(gShape()), breve(6.2, 22.3)}, 13.8, 0);
    t.capital("H", {stroke(Pen().move(2, 20).line(2, 0)), stroke(Pen().move(10, 20).line(10, 2.5).tail(10)),
                    stroke(Pen().move(2, 10).line(10, 10))},
              13, 1);
    t.capital("X",
              {stroke(Pen().move(1.5, 19).curve(3, 20.5, 4.5, 18, 6, 10).curve(7.5, 2, 9, -0.3, 11, 0.3)
                          .curve(11.6, 0.6, 12, 1.3, 12.5, 2)),
               stroke(Pen().move(11, 19.5).curve(9.5, 20.5, 8, 18.5, 6, 10).curve(4, 1.5, 2.5, -0.5, 0.8, 0.8))},
              12.5, 0);
    // I: a small cane at the top, the stem, and a loop at the foot that crosses it and leads on.
    const auto iShape = [] {
        return Pen().move(1.0, 16.5).curve(1.8, 19.2, 3.6, 20.4, 4.8, 20.2).curve(5.6, 20.0, 5.8, 19.0, 5.8, 17.5)
            .line(5.8, 3).curve(5.8, 0.6, 4.6, -0.2, 3.4, 0.1).curve(2.0, 0.5, 2.0, 2.3, 3.6, 2.4)
            .curve(5.4, 2.5, 7.6, 1.6, 9.2, 2.2);
    };
    t.capital("I", {stroke(iShape())}, 9.2, 0);
    t.capital("İ", {stroke(iShape()), dot(4.3, 23.5)}, 9.2, 0);
    t.capital("J",
              {stroke(Pen().move(5.5, 18.5).curve(6.5, 20, 8, 20.5, 9, 20).line(9, -5).curve(9, -9, 6, -10.5, 4, -9.5)
                          .curve(2.5, -8.7, 2.3, -7, 3.3, -6))},
              11, -1);
    t.capital("K",
              {stroke(Pen().move(2, 20).line(2, 0)),
               stroke(Pen().move(10.5, 20).curve(7, 15, 4, 11, 2.3, 10).curve(5, 9.5, 7, 6, 8.5, 2.5)
                          .curve(9, 1, 9.8, 0, 10.8, 0.3).curve(11.5, 0.6, 12, 1.3, 12.5, 2))},
              12.5, 1);
    t.capital("Q", {stroke(Pen().arc(6.5, 10, 5.5, 10, 90, 360)), stroke(Pen().move(7, 3).curve(8.5, 1, 10, -1, 12.5, -1.5))},
              13, -1);
    t.capital("L",
              {stroke(Pen().move(7, 17.5).curve(7.5, 19.5, 9, 20.5, 9.5, 19.5).curve(10, 18, 7, 15, 6, 10)
                          .curve(5, 5, 4, 1, 2.5, 0.5).curve(1.2, 0, 1, 1.5, 2.5, 1.8).curve(5, 2.2, 8, -0.5, 10, 0.3)
                          .curve(11, 0.7, 11.6, 1.3, 12, 2))},
              12, 0);
    // M and N: a cane at the top, the stem, and round arches as in m and n, with the exit.
    const auto capArch = [](Pen p, qreal from, qreal to) {
        const qreal mid = (from + to) / 2;
        return p.curve(from + 0.3, 14, from + 1.3, 20, mid + 0.2, 20).curve(to - 0.9, 20, to, 18, to, 15);
    };
    const auto cane = [] {
        return Pen().move(0.3, 16.5).curve(0.9, 19.4, 2.6, 20.6, 3.1, 19.2).curve(3.3, 18.5, 3.2, 17, 3.2, 15).line(3.2, 0);
    };
    {
        Pen m = capArch(cane(), 3.2, 8.6);
        m.line(8.6, 0);
        m = capArch(m, 8.6, 14.0);
        t.capital("M", {stroke(m.line(14.0, 2.5).tail(14.0))}, 17, 0);
        Pen n = capArch(cane(), 3.2, 9.2);
        t.capital("N", {stroke(n.line(9.2, 2.5).tail(9.2))}, 12.2, 0);
    }
    t.capital("O", {stroke(Pen().arc(6.5, 10, 5.5, 10, 90, 360))}, 13, -1);
    t.capital("Ö", {stroke(Pen().arc(6.5, 10, 5.5, 10, 90, 360)), dot(4.5, 23.5), dot(8.5, 23.5)}, 13, -1);
    const auto pBowl = [] {
        return Pen().move(2.5, 20).curve(8, 20.5, 11, 19, 11, 15).curve(11, 11, 8, 9.5, 2.5, 10);
    };
    t.capital("P", {stroke(Pen().move(2.5, 20).line(2.5, 0)), stroke(pBowl())}, 12, -1);
    t.capital("R",
              {stroke(Pen().move(2.5, 20).line(2.5, 0)),
               stroke(pBowl().curve(6, 9.5, 8, 6, 9, 2.5).curve(9.4, 1, 10, 0, 11, 0.3).curve(11.6, 0.6, 12, 1.3, 12.5, 2))},
              12.5, 1);
    const auto sShape = [] {
        return Pen().move(11, 17.5).curve(10, 19.5, 8.5, 20, 6.5, 20).curve(3.5, 20, 2, 18, 2, 15.5)
            .curve(2, 12, 11, 10, 11, 5).curve(11, 1.5, 8.5, 0, 6, 0).curve(3, 0, 1.2, 1.5, 1, 3.5);
    };
    t.capital("S", {stroke(sShape())}, 12, -1);
    t.capital("Ş", {stroke(sShape()), cedilla(6)}, 12, -1);
    t.capital("T",
              {stroke(Pen().move(1, 19).curve(3, 20.5, 5, 19.3, 7, 19.8).curve(9, 20.3, 11, 20.5, 13, 19.5)),
               stroke(Pen().move(7, 19.8).line(7, 3).curve(7, 0.5, 5, -0.5, 3, 0.8))},
              13.5, -1);
    const auto uShape = [] {
        return Pen().move(1.5, 20).line(1.5, 6).curve(1.5, 2, 3.5, 0, 6, 0).curve(8.5, 0, 10.5, 2, 10.5, 6).line(10.5, 20)
            .line(10.5, 2.5).tail(10.5);
    };
    t.capital("U", {stroke(uShape())}, 13.5, 0);
    t.capital("Ü", {stroke(uShape()), dot(4.5, 23.5), dot(8.5, 23.5)}, 13.5, 0);
    t.capital("V", {stroke(Pen().move(0.5, 19).curve(1.5, 20.5, 2.5, 20, 3, 18).line(6.5, 0).line(11, 20))}, 12, -1);
    t.capital("Y",
              {stroke(Pen().move(1.5, 20).line(1.5, 8).curve(1.5, 4, 3.5, 2.5, 6, 2.5).curve(8.5, 2.5, 10.5, 4, 10.5, 8)
                          .line(10.5, 20).line(10.5, -5).curve(10.5, -9, 7.5, -10.5, 6, -9.5).curve(4.5, -8.5, 7, -3, 10.5, -1)
                          .curve(11.5, -0.3, 12.5, 0.8, 13.5, 2))},
              13.5, 0);
    t.capital("Z",
              {stroke(Pen().move(1.5, 18).curve(2.5, 20, 4, 20, 6, 20).line(11, 20).line(1, 0).curve(4, 1, 8, -0.5, 11, 0.3)
                          .curve(11.7, 0.6, 12.2, 1.3, 12.5, 2))},
              12.5, 0);

    // ---- small letters: each starts with its entry from the base line and ends in its exit ----
    // The oval letters a d g q: the oval begins at the right, just under the middle line, and goes
    // round counter-clockwise, closed; the stem stands against its right side. The entry rises
    // left of the oval and comes over its top to that start, so it never cuts through the bowl.
    const QPointF a60 = ovalPoint(60);
    const auto overTheTop = [](QPointF start, qreal left) {
        QPainterPath p;
        p.moveTo(0, 2);
        p.cubicTo(0.9, 4.4, left - 1.4, 9.0, left, 10.25);
        p.cubicTo(left + 1.2, 11.0, start.x() - 0.2, 10.9, start.x(), start.y());
        return p;
    };
    const QPainterPath ovalEntry = overTheTop(a60, kOvalX - 1.5);
    const auto ovalStem = [&](qreal top) { return ovalFrom(60, 360).line(r, 10).line(r, top); };
    const auto markBowl = [&](const char *letter) {
        t.bowl(letter, QPointF(kOvalX, kOvalY), kOvalRx, kOvalRy);
    };
    t.small("a", ovalEntry, {stroke(ovalStem(10).line(r, 2.5).tail(r))}, r + 3);
    markBowl("a");
    t.small("b", up(5, 17), {stroke(loopUp(2.5).line(2.5, 3).curve(2.5, 1, 3.5, 0, 5, 0).curve(6.8, 0, 7.6, 2.5, 7.6, 5)
                                         .curve(7.6, 8, 6.5, 10, 5.2, 9.5).curve(6.5, 8.5, 8, 8.3, 9.5, 8.5))},
            9.5);
    // c: the entry rises behind the letter and over its top to a hook at the right, where the
    // pen turns back; the bowl stays open and nothing crosses it.
    const auto cEntry = [] {
        QPainterPath p;
        p.moveTo(0, 2);
        p.cubicTo(0.8, 4.6, 1.8, 10.2, 3.8, 11.2);
        p.cubicTo(5.4, 12.0, 7.2, 11.4, 7.0, 9.9);
        p.cubicTo(6.95, 9.4, 6.8, 9.0, 6.5, 8.7);
        return p;
    };
    const auto cBody = [] {
        return Pen().move(6.5, 8.7).curve(6.2, 9.6, 5.4, 10, 4.6, 10).curve(2.8, 10, 2.0, 7.5, 2.0, 5)
            .curve(2.0, 1.8, 3.6, 0, 5.2, 0).curve(6.8, 0, 8, 1, 9.2, 2);
    };
    t.small("c", cEntry(), {stroke(cBody())}, 9.2);
    t.small("ç", cEntry(), {stroke(cBody()), cedilla(4.9)}, 9.2);
    t.small("d", ovalEntry, {stroke(ovalStem(20).line(r, 2.5).tail(r))}, r + 3);
    markBowl("d");
    t.small("e", up(7, 6.5),
            {stroke(Pen().move(7, 6.5).curve(7.8, 8.5, 6.5, 10, 5, 10).curve(2.5, 10, 1.8, 7, 1.8, 5)
                        .curve(1.8, 1.8, 3.5, 0, 5.2, 0).curve(6.8, 0, 8, 1, 9, 2))},
            9);
    // ə is e turned round: in from the left to the top of its bowl, over the top, down the right
    // side and round, then the bar across the inside of the bowl to its right side. The entry
    // keeps well left of the bowl, so its top left stays open.
    {
        constexpr qreal cx = 6.6, rx = 2.9, ry = 5.0, bar = 4.8;
        const qreal barRight = cx + rx * std::sqrt(1 - std::pow((bar - 5) / ry, 2)) - 0.2;
        QPainterPath entry;
        entry.moveTo(0, 2);
        entry.cubicTo(0.7, 4.6, 1.8, 7.9, 3.2, 8.3);
        entry.cubicTo(3.9, 8.5, 4.4, 8.4, 4.8, 8.2);
        t.small("ə", entry,
                {stroke(Pen().move(4.8, 8.2).curve(5.3, 9.7, 6.0, 10, 6.8, 10).curve(8.6, 10, 9.5, 7.6, 9.5, 5)
                            .curve(9.5, 1.8, 8.2, 0, 6.5, 0).curve(4.8, 0, 3.7, 1.6, 3.7, 3.4)
                            .curve(3.7, 4.2, 4.1, bar, 4.9, bar).line(barRight, bar))},
                barRight + 1.6);
        t.bowl("ə", QPointF(cx, 5), rx, ry);
    }
    t.small("f", up(5.5, 17),
            {stroke(Pen().move(5.5, 17).curve(6.3, 19.5, 5.5, 20.3, 4.8, 20).curve(4, 19.6, 4, 17, 4, 14).line(4, -7)
                        .curve(4, -9.5, 3, -10.2, 2.4, -9.6).curve(1.8, -9, 3, -5, 4.2, -1).curve(5, 1, 6.5, 1.5, 8, 2.5))},
            8);
    // g: the stem goes on below the oval into a loop that crosses it under the base line, clear
    // of the bowl.
    const auto gBody = [&] {
        return ovalStem(10).line(r, -6).curve(r, -9.5, 6.2, -10.5, 4.8, -9.6).curve(3.4, -8.6, 5, -3.5, r, -1.4)
            .curve(r + 1, -0.7, r + 2, 0.6, r + 2.8, 2);
    };
    t.small("g", ovalEntry, {stroke(gBody())}, r + 2.8);
    markBowl("g");
    t.small("ğ", ovalEntry, {stroke(gBody()), breve(4.9, 12.2)}, r + 2.8);
    markBowl("ğ");
    t.small("h", up(5, 17),
            {stroke(loopUp(2.5).line(2.5, 0).curve(2.7, 6, 4.5, 10, 6, 10).curve(7.5, 10, 8, 8.5, 8, 6.5).line(8, 2.5).tail(8))},
            11);
    t.small("x", up(2.5, 9.8),
            {stroke(Pen().move(2.5, 9.8).curve(3.5, 9.8, 4, 8, 5, 5).curve(6, 2, 6.8, 0, 8, 0).curve(8.8, 0, 9.4, 1, 10, 2)),
             stroke(Pen().move(8.3, 9.3).curve(7.5, 10.2, 6.5, 9.5, 5, 5).curve(3.5, 0.5, 2.5, -0.3, 1.5, 0.3))},
            10);
    t.small("ı", up(3, 10), {stroke(Pen().move(3, 10).line(3, 2.5).tail(3))}, 6);
    t.small("i", up(3, 10), {stroke(Pen().move(3, 10).line(3, 2.5).tail(3)), dot(3, 14)}, 6);
    t.small("j", up(3, 10),
            {stroke(Pen().move(3, 10).line(3, -6).curve(3, -9.5, 1, -10.5, 0, -9.5).curve(-1, -8.5, 1.5, -4, 3, -2)
                        .curve(4.5, -0.5, 5.5, 0.8, 6.5, 2)),
             dot(3, 14)},
            6.5);
    t.small("k", up(5, 17),
            {stroke(loopUp(2.5).line(2.5, 0).curve(2.7, 5, 4.5, 9.5, 6.5, 9.5).curve(8, 9.5, 8, 7, 6.5, 6)
                        .curve(5.5, 5.4, 4, 5, 3.5, 5).curve(5.5, 4.5, 6.5, 3, 7, 1.5).curve(7.4, 0.3, 8, 0, 8.8, 0.4)
                        .curve(9.3, 0.7, 9.7, 1.3, 10, 2))},
            10);
    // q: a straight stem down to the descender line and a loop that turns up on its right, so
    // the exit crosses nothing.
    t.small("q", ovalEntry,
            {stroke(ovalStem(10).line(r, -7).curve(r, -9.6, r + 2.4, -10.2, r + 2.6, -7.4).curve(r + 2.8, -4.6, r + 2.2, -1.6, r + 2.6, 0.2)
                        .curve(r + 2.8, 1, r + 3.2, 1.5, r + 3.8, 2))},
            r + 3.8);
    markBowl("q");
    t.small("l", up(5, 17), {stroke(loopUp(2.5).line(2.5, 2.5).tail(2.5))}, 5.5);
    const auto arch = [](Pen p, qreal from, qreal to) {
        const qreal mid = (from + to) / 2;
        return p.curve(from + 0.2, 6, from + 1.2, 10, mid + 0.3, 10).curve(to - 0.6, 10, to, 8.5, to, 6.5);
    };
    {
        Pen m = Pen().move(2, 10).line(2, 0);
        m = arch(m, 2, 6.2);
        m.line(6.2, 0);
        m = arch(m, 6.2, 10.4);
        t.small("m", up(2, 10), {stroke(m.line(10.4, 2.5).tail(10.4))}, 13.4);
        Pen n = Pen().move(2, 10).line(2, 0);
        n = arch(n, 2, 6.2);
        t.small("n", up(2, 10), {stroke(n.line(6.2, 2.5).tail(6.2))}, 9.2);
    }
    // o: the same round oval, a little smaller, and at its top a small loop that leads out to
    // the next letter along the middle line.
    {
        constexpr qreal cx = 5.0, cy = 4.7, rx = 2.7, ry = 4.7;
        const auto at = [&](qreal deg) {
            const qreal a = qDegreesToRadians(deg);
            return QPointF(cx + rx * std::cos(a), cy + ry * std::sin(a));
        };
        const QPointF start = at(60);
        const QPainterPath entry = overTheTop(start, cx - 1.5);
        const auto oBody = [&] {
            return Pen().arc(cx, cy, rx, ry, 60, 405).curve(3.6, 9.4, 3.7, 11.0, 4.9, 11.0)
                .curve(5.9, 11.0, 6.0, 9.6, 6.8, 9.2).curve(7.4, 8.9, 8.2, 9.0, 9.2, 9.4);
        };
        t.small("o", entry, {stroke(oBody())}, 9.2);
        t.small("ö", entry, {stroke(oBody()), dot(3.7, 13.4), dot(6.3, 13.4)}, 9.2);
        t.bowl("o", QPointF(cx, cy), rx, ry);
        t.bowl("ö", QPointF(cx, cy), rx, ry);
    }
    t.small("p", up(2, 10),
            {stroke(Pen().move(2, 10).line(2, -10).line(2, 4).curve(2.5, 8, 3.8, 10, 5.2, 10).curve(7, 10, 7.8, 8, 7.8, 5)
                        .curve(7.8, 1.5, 6, 0, 4.5, 0).curve(3.3, 0, 2.5, 0.6, 2.2, 1.2).curve(4.5, -0.3, 7.5, 0, 10, 2))},
            10);
    t.small("r", up(2, 10),
            {stroke(Pen().move(2, 10).line(2, 0).curve(2.2, 6, 3.5, 9.5, 5, 9.8).curve(6, 10, 6.8, 9.5, 7.5, 8.5))}, 7.5);
    // s: the entry rises to a small turn at the top, the belly comes round on the right and ends
    // short of the entry, open; the exit leaves along the base line.
    const auto sEntry = [] {
        QPainterPath p;
        p.moveTo(0, 2);
        p.cubicTo(1.4, 3.6, 3.0, 7.4, 4.3, 10);
        return p;
    };
    const auto sBody = [] {
        return Pen().move(4.3, 10).curve(4.9, 10.6, 6.0, 10.2, 5.4, 9.0).curve(7.6, 7.4, 8.6, 5.4, 8.4, 3.2)
            .curve(8.2, 1.0, 6.6, 0, 5.2, 0).curve(4.2, 0, 3.4, 0.4, 3.0, 1.2)
            .curve(4.4, 0.1, 7.6, 0.2, 10.4, 2);
    };
    t.small("s", sEntry(), {stroke(sBody())}, 10.4);
    t.small("ş", sEntry(), {stroke(sBody()), cedilla(5.4)}, 10.4);
    t.small("t", up(3, 15), {stroke(Pen().move(3, 15).line(3, 2.5).tail(3)), stroke(Pen().move(0.8, 10).line(6, 10))}, 6);
    const auto uBody = [] {
        return Pen().move(2, 10).line(2, 3).curve(2, 0.8, 3, 0, 4.5, 0).curve(6, 0, 7, 2, 7, 5).line(7, 10).line(7, 2.5).tail(7);
    };
    t.small("u", up(2, 10), {stroke(uBody())}, 10);
    t.small("ü", up(2, 10), {stroke(uBody()), dot(2.8, 13.5), dot(6.2, 13.5)}, 10);
    t.small("v", up(2.2, 10),
            {stroke(Pen().move(2.2, 10).curve(2.8, 10.4, 3, 9, 3.5, 6).curve(4, 2, 4.5, 0, 5.2, 0).curve(6, 0, 7, 3, 7.5, 10)
                        .curve(7.6, 9, 8.4, 8.3, 9.5, 8.5))},
            9.5);
    t.small("y", up(2, 10),
            {stroke(Pen().move(2, 10).line(2, 3).curve(2, 0.8, 3, 0, 4.5, 0).curve(6, 0, 7, 2, 7, 5).line(7, 10).line(7, -6)
                        .curve(7, -9.5, 4.5, -10.5, 3.2, -9.5).curve(2, -8.5, 4, -4, 7, -1.5).curve(8, -0.8, 9, 0.5, 10, 2))},
            10);
    t.small("z", up(2, 9.5),
            {stroke(Pen().move(2, 9.5).curve(3, 10.3, 5.5, 10.2, 7, 10).curve(5.5, 6.5, 4, 3, 2, 0).curve(4, 0.5, 6, 0.3, 7.5, 0)
                        .curve(8.3, 0, 9, 1, 9.8, 2))},
            9.8);
    return t;
}

const Table &table()
{
    static const Table t = build();
    return t;
}

// Appends src to dst as one pen movement: a gap between them is bridged by a straight line.
void append(QPainterPath &dst, const QPainterPath &src)
{
    for (int i = 0; i < src.elementCount(); ++i) {
        const QPainterPath::Element e = src.elementAt(i);
        if (e.isMoveTo()) {
            if (dst.elementCount() == 0)
                dst.moveTo(e);
            else if (QLineF(dst.currentPosition(), e).length() > 1e-6)
                dst.lineTo(e);
        } else if (e.isLineTo()) {
            dst.lineTo(e);
        } else if (e.isCurveTo()) {
            dst.cubicTo(e, src.elementAt(i + 1), src.elementAt(i + 2));
            i += 2;
        }
    }
}

QPainterPath translated(const QPainterPath &p, qreal dx) { return p.translated(dx, 0); }

} // namespace

QPointF Stroke::direction() const
{
    const QPointF s = start();
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPointF d = QPointF(path.elementAt(i)) - s;
        const qreal len = std::hypot(d.x(), d.y());
        if (len > 1e-6)
            return d / len;
    }
    return {};
}

std::vector<Stroke> Glyph::written() const
{
    std::vector<Stroke> out = strokes;
    if (!entry.isEmpty() && !out.empty()) {
        QPainterPath joined = entry;
        append(joined, out.front().path);
        out.front().path = joined;
    }
    return out;
}

const Glyph &glyph(const QString &letter)
{
    const auto it = table().glyphs.constFind(letter);
    if (it == table().glyphs.constEnd())
        throw std::out_of_range("no handwriting form for " + letter.toStdString());
    return *it;
}

bool has(const QString &letter) { return table().glyphs.contains(letter); }

QString alphabet() { return table().order; }

QTransform placement(QPointF pen, qreal xHeight)
{
    const qreal s = xHeight / kXHeight;
    // x' = pen.x + s * (x + slant * y), y' = pen.y - s * y
    return QTransform(s, 0, s * kSlant, -s, pen.x(), pen.y());
}

Written write(const QString &word)
{
    Written w;
    qreal pen = 0;
    int open = -1; // index in w.strokes of the stroke the next letter may run on from
    int index = -1;
    for (const QChar ch : word) {
        ++index;
        const QString letter(ch);
        if (ch.isSpace()) {
            pen += 6;
            open = -1;
            continue;
        }
        const Glyph &g = glyph(letter);
        std::vector<Stroke> parts = g.strokes;
        for (Stroke &s : parts)
            s.path = translated(s.path, pen);
        const QPainterPath entry = translated(g.entry, pen);
        bool ranOn = false;
        if (open >= 0 && !parts.empty()) {
            QPainterPath &run = w.strokes[size_t(open)].path;
            if (run.currentPosition().y() < 5 && !entry.isEmpty()) {
                append(run, entry);
            } else {
                // A high exit (o, b, v, r) goes straight over to where the letter's body begins.
                const QPointF from = run.currentPosition();
                const QPointF to = parts.front().start();
                run.cubicTo(from + QPointF(1.2, 0.3), to - QPointF(1.2, 0), to);
            }
            append(run, parts.front().path);
            ranOn = true;
        } else if (!entry.isEmpty()) {
            QPainterPath joined = entry;
            append(joined, parts.front().path);
            parts.front().path = joined;
        }
        const size_t first = w.strokes.size();
        for (size_t i = ranOn ? 1 : 0; i < parts.size(); ++i) {
            w.strokes.push_back(parts[i]);
            w.letterOf.push_back(index);
        }
        if (g.exitStroke < 0)
            open = -1;
        else if (g.exitStroke == 0 && ranOn)
            ; // the run goes on in the same stroke
        else
            open = int(first + size_t(g.exitStroke) - (ranOn ? 1 : 0));
        pen += g.advance;
    }
    w.advance = pen;
    return w;
}

QRectF slantedBounds(const Written &w)
{
    QRectF box;
    const QTransform shear(1, 0, kSlant, 1, 0, 0);
    for (const Stroke &s : w.strokes) {
        const QRectF b = shear.map(s.path).boundingRect();
        box = box.isNull() ? b : box.united(b);
        if (s.dot())
            box = box.united(QRectF(shear.map(s.start()), QSizeF(0, 0)));
    }
    return box;
}

namespace {

QPainterPath disc(QPointF c, qreal r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// The written ink as the marks must keep clear of it: a little wider than any pen that draws it.
QPainterPath keepClear(const Written &w, const QTransform &t)
{
    const qreal scale = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).length();
    QPainterPathStroker stroker;
    stroker.setWidth(1.5 * scale);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath ink;
    ink.setFillRule(Qt::WindingFill);
    for (const Stroke &s : w.strokes)
        ink.addPath(s.dot() ? disc(t.map(s.start()), 1.0 * scale) : stroker.createStroke(t.map(s.path)));
    return ink;
}

} // namespace

QPainterPath StartMark::area(qreal unit) const
{
    QPainterPath a = disc(dot, (kMarkDot + 0.15) * unit);
    a.addPath(disc(label, kMarkLabel * unit));
    if (arrow()) {
        QPainterPath line;
        line.moveTo(arrowFrom);
        line.lineTo(arrowTo);
        QPainterPathStroker stroker;
        stroker.setWidth(1.5 * unit);
        stroker.setCapStyle(Qt::FlatCap);
        a.addPath(stroker.createStroke(line));
    }
    a.setFillRule(Qt::WindingFill);
    return a;
}

std::vector<StartMark> startMarks(const Written &w, const QTransform &t, qreal unit)
{
    const qreal scale = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).length();
    const QPainterPath ink = keepClear(w, t);
    const QPointF middle = ink.boundingRect().center();
    const qreal reach = 3 * scale; // how far from its stroke's start a mark's dot may go
    const qreal arrowLen = 3.2 * unit;
    const qreal dotGap = (kMarkDot + 0.35) * unit;
    const qreal labelGap = (kMarkDot + kMarkLabel + 0.3) * unit;
    QPainterPath taken;
    taken.setFillRule(Qt::WindingFill);
    std::vector<StartMark> out;
    int number = 0;
    for (size_t k = 0; k < w.strokes.size(); ++k) {
        if (w.letterOf[k] != 0)
            continue;
        const Stroke &s = w.strokes[k];
        StartMark m;
        m.number = ++number;
        m.stroke = int(k);
        m.start = t.map(s.start());
        const auto clear = [&](const StartMark &c) {
            const QPainterPath a = c.area(unit);
            return !a.intersects(ink) && !a.intersects(taken);
        };
        std::vector<std::pair<qreal, StartMark>> candidates;
        if (s.dot()) {
            // A dot's mark stands beside it, to the right first, then above, then to the left.
            for (const qreal r : {1.8, 2.3, 2.8})
                for (int step = 0; step < 16; ++step) {
                    const qreal angle = qDegreesToRadians(-22.5 * step); // page y is down: -90 is up
                    StartMark c = m;
                    c.dot = m.start + QPointF(std::cos(angle), std::sin(angle)) * r * scale;
                    c.arrowFrom = c.arrowTo = c.dot;
                    const QPointF away = (c.dot - m.start) / (r * scale);
                    c.label = c.dot + away * labelGap;
                    candidates.push_back({r + 0.02 * std::min(step, 16 - step), c});
                }
        } else {
            const QPointF d0 = t.map(s.start() + s.direction()) - m.start;
            const QPointF d = d0 / std::hypot(d0.x(), d0.y());
            QPointF n(-d.y(), d.x());
            const QPointF outwards = m.start - middle;
            if (n.x() * outwards.x() + n.y() * outwards.y() < 0)
                n = -n;
            for (const qreal o : {1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.1, 3.6, 4.1})
                for (const qreal side : {1.0, -1.0})
                    for (const qreal along : {0.0, 0.8, -0.8, 1.6, -1.6, 2.4, -2.4, -3.2, -4.0}) {
                        StartMark c = m;
                        c.arrowFrom = m.start + n * side * o * scale + d * along * scale + d * dotGap;
                        c.arrowTo = c.arrowFrom + d * arrowLen;
                        c.dot = c.arrowFrom - d * dotGap;
                        // the number beside the dot, away from the stroke, or behind the dot
                        for (const QPointF at : {c.dot + n * side * labelGap, c.dot - d * labelGap, c.dot - n * side * labelGap}) {
                            c.label = at;
                            candidates.push_back({o + (side > 0 ? 0 : 0.45) + std::abs(along) * 0.3, c});
                        }
                    }
        }
        std::stable_sort(candidates.begin(), candidates.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        bool placed = false;
        // Close to the start first; where a bar or a crossing leaves no room there (t, F, Q), a
        // little further out.
        for (const qreal within : {reach, 1.7 * reach}) {
            for (const auto &[cost, c] : candidates) {
                if (QLineF(c.dot, m.start).length() > within + 1e-6 || !clear(c))
                    continue;
                m = c;
                placed = true;
                break;
            }
            if (placed)
                break;
        }
        if (!placed && !candidates.empty())
            m = candidates.front().second; // crowded: the nearest place, which the tests report
        taken.addPath(m.area(unit));
        out.push_back(m);
    }
    return out;
}

std::vector<StartMark> startMarks(const QString &letter, const QTransform &t, qreal unit)
{
    return startMarks(write(letter), t, unit);
}

} // namespace strokes
