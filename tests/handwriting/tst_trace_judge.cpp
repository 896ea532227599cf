// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthetic traces judged against every stroke of every letter, capital and small, placed as the
// handwriting pictures place them.
#include "content/handwriting_picture.h"
#include "content/strokes.h"
#include "sections/handwriting/trace_judge.h"

#include <QRandomGenerator>
#include <QtMath>
#include <QtTest>

#include <functional>

using Trace::ModelLine;

namespace {

QPointF normalAt(const ModelLine &line, qreal s)
{
    const QPointF h = line.heading(s);
    return {-h.y(), h.x()};
}

// The model's own line, as the widget records it: one point every few pixels.
std::vector<QPointF> modelPath(const ModelLine &line, qreal from = 0, qreal to = 1)
{
    std::vector<QPointF> out;
    const qreal L = line.length();
    for (qreal s = from * L; s < to * L; s += 4)
        out.push_back(line.at(s));
    out.push_back(line.at(to * L));
    return out;
}

// The line moved sideways by offset pixels.
std::vector<QPointF> offsetPath(const ModelLine &line, qreal offset)
{
    std::vector<QPointF> out;
    const qreal L = line.length();
    for (qreal s = 0; s <= L; s += 2)
        out.push_back(line.at(s) + normalAt(line, s) * offset);
    return out;
}

// A four-year-old's hand on a mouse, sampled at 125 Hz: pressed a little beside the dot, speed
// changing from a crawl to a dash with stops, a slow sway and a quick tremble across the line,
// a few steps back, and a small overshoot at the end.
std::vector<QPointF> childPath(const ModelLine &line, qreal band, quint32 seed)
{
    QRandomGenerator rng(seed);
    const auto uniform = [&](qreal lo, qreal hi) { return lo + (hi - lo) * rng.generateDouble(); };
    const qreal L = line.length();
    const qreal swayLength = uniform(60, 110);
    const qreal phase = uniform(0, 2 * M_PI);
    std::vector<QPointF> out;
    const QPointF beside = QPointF(uniform(-1, 1), uniform(-1, 1)) * 6;
    out.push_back(line.start() + beside);
    qreal s = 0;
    qreal speed = uniform(80, 300); // px/s
    constexpr qreal dt = 0.008;
    while (s < L) {
        speed = std::clamp(speed + uniform(-60, 60), 40.0, 700.0);
        if (rng.bounded(40) == 0) { // a stop: the same point for a few frames
            for (int i = 0, n = int(rng.bounded(3, 10)); i < n; ++i)
                out.push_back(out.back());
            continue;
        }
        s += rng.bounded(25) == 0 ? -uniform(1, 4) : speed * dt;
        s = std::max<qreal>(s, 0);
        const qreal sway = 0.45 * band * std::sin(2 * M_PI * s / swayLength + phase);
        const QPointF tremble(uniform(-1.5, 1.5), uniform(-1.5, 1.5));
        out.push_back(line.at(std::min(s, L)) + normalAt(line, std::min(s, L)) * sway + tremble);
    }
    out.push_back(line.end() + line.heading(L) * 4);
    return out;
}

std::vector<QPointF> reversedPath(const ModelLine &line)
{
    auto p = modelPath(line);
    std::reverse(p.begin(), p.end());
    return p;
}

// A stroke that, walked the other way, never leaves its own band (a loop narrower than the band,
// a stroke run there and back) cannot be told from its reverse.
bool sameBothWays(const ModelLine &line, qreal band)
{
    const ModelLine r = line.reversed();
    for (qreal f = 0; f <= 1; f += 0.02)
        if (QLineF(line.at(f * line.length()), r.at(f * r.length())).length() > band)
            return false;
    return true;
}

enum class Expect { Accepted, WrongWay, OutsideBand, TooShort };

} // namespace

class TraceJudgeTest : public QObject {
    Q_OBJECT
private slots:
    void paths_data();
    void paths();
    void bandFollowsLetterHeight();
};

using PathMaker = std::function<std::vector<QPointF>(const ModelLine &, qreal band, int strokeIndex)>;
Q_DECLARE_METATYPE(PathMaker)
Q_DECLARE_METATYPE(Expect)

void TraceJudgeTest::paths_data()
{
    QTest::addColumn<PathMaker>("make");
    QTest::addColumn<Expect>("expect");
    QTest::newRow("the model's own path") << PathMaker([](const ModelLine &l, qreal, int) { return modelPath(l); })
                                          << Expect::Accepted;
    QTest::newRow("the same path reversed") << PathMaker([](const ModelLine &l, qreal, int) { return reversedPath(l); })
                                            << Expect::WrongWay;
    QTest::newRow("offset just inside the band")
        << PathMaker([](const ModelLine &l, qreal band, int) { return offsetPath(l, 0.85 * band); }) << Expect::Accepted;
    QTest::newRow("offset just inside the band, other side")
        << PathMaker([](const ModelLine &l, qreal band, int) { return offsetPath(l, -0.85 * band); }) << Expect::Accepted;
    QTest::newRow("offset just outside the band")
        << PathMaker([](const ModelLine &l, qreal band, int) { return offsetPath(l, 1.2 * band); }) << Expect::OutsideBand;
    QTest::newRow("offset just outside the band, other side")
        << PathMaker([](const ModelLine &l, qreal band, int) { return offsetPath(l, -1.2 * band); }) << Expect::OutsideBand;
    QTest::newRow("a small child's wobbly hand")
        << PathMaker([](const ModelLine &l, qreal band, int i) { return childPath(l, band, quint32(1000 + i)); })
        << Expect::Accepted;
    QTest::newRow("only the first half") << PathMaker([](const ModelLine &l, qreal, int) { return modelPath(l, 0, 0.5); })
                                         << Expect::TooShort;
    QTest::newRow("the start, then a jump to the end")
        << PathMaker([](const ModelLine &l, qreal, int) {
               auto p = modelPath(l, 0, 0.25);
               p.push_back(l.end());
               return p;
           })
        << Expect::TooShort;
}

void TraceJudgeTest::paths()
{
    QFETCH(PathMaker, make);
    QFETCH(Expect, expect);
    const QString letters = strokes::alphabet();
    const int half = int(letters.size()) / 2;
    QStringList wrong;
    int judged = 0;
    int strokeIndex = 0;
    for (int i = 0; i < half; ++i) {
        for (const Trace::Form &form : Trace::pictureForms(letters.mid(i, 1), letters.mid(half + i, 1))) {
            for (std::size_t k = 0; k < form.strokes.size(); ++k, ++strokeIndex) {
                const ModelLine &line = form.strokes[k];
                if (line.isDot())
                    continue;
                // A stroke that looks the same either way round cannot be traced the wrong way.
                if (expect == Expect::WrongWay && sameBothWays(line, form.band))
                    continue;
                // A mark shorter than two bands (a breve) folds over itself when moved aside by
                // more than a band, onto its own line.
                if (expect == Expect::OutsideBand && line.length() < 2 * form.band)
                    continue;
                // The jump row needs a stroke whose straight cut leaves most of it out.
                if (expect == Expect::TooShort && QLineF(line.start(), line.end()).length() > 0.4 * line.length()
                    && QString::fromUtf8(QTest::currentDataTag()).contains(QLatin1String("jump")))
                    continue;
                const Trace::Verdict v = Trace::judge(line, make(line, form.band, strokeIndex), form.band);
                ++judged;
                bool ok = false;
                switch (expect) {
                case Expect::Accepted: ok = v.accepted(); break;
                case Expect::WrongWay: ok = !v.accepted() && !v.followsDirection; break;
                case Expect::OutsideBand: ok = !v.accepted() && !v.withinBand; break;
                case Expect::TooShort: ok = !v.accepted() && !v.covers; break;
                }
                if (!ok)
                    wrong << QStringLiteral("%1 stroke %2: direction %3, outside %4, covered %5")
                                 .arg(form.letter).arg(k + 1).arg(v.followsDirection)
                                 .arg(v.outsideShare, 0, 'f', 2).arg(v.covered, 0, 'f', 2);
            }
        }
    }
    QVERIFY(judged > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
}

// The band is an eighth of the letter's height: a capital's about twice a short small letter's,
// and never below an eighth of the middle line's height.
void TraceJudgeTest::bandFollowsLetterHeight()
{
    const auto forms = Trace::pictureForms(QStringLiteral("B"), QStringLiteral("a"));
    const qreal xBand = strokes::pictureRules().xHeight / 8;
    QVERIFY2(forms[0].band > 1.8 * xBand, qPrintable(QString::number(forms[0].band)));
    QVERIFY2(forms[1].band >= xBand && forms[1].band < 1.25 * xBand, qPrintable(QString::number(forms[1].band)));
}

QTEST_GUILESS_MAIN(TraceJudgeTest)
#include "tst_trace_judge.moc"
