// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules the copybook's hand keeps, measured on the stroke table: round closed ovals that no
// entry or exit cuts through, ə's bar inside its bowl, an s open at the base, one slant, and
// start marks that leave the letter's own ink and each other seen.
#include "content/handwriting_picture.h"
#include "content/strokes.h"

#include <QPainterPathStroker>
#include <QtTest>

#include <cmath>

namespace {

// Points along a path, about every `step` design units.
QList<QPointF> samples(const QPainterPath &path, qreal step = 0.1)
{
    QList<QPointF> out;
    const qreal length = path.length();
    for (qreal d = 0; d <= length; d += step)
        out << path.pointAtPercent(path.percentAtLength(d));
    return out;
}

// How far inside the ellipse `bowl` a point lies, in shares of its radii (0 at the outline,
// 1 at the centre, negative outside).
qreal depthIn(const QPainterPath &bowl, QPointF p)
{
    const QRectF b = bowl.boundingRect();
    const QPointF c = b.center();
    const qreal dx = (p.x() - c.x()) / (b.width() / 2), dy = (p.y() - c.y()) / (b.height() / 2);
    return 1 - std::hypot(dx, dy);
}

qreal distanceTo(const QList<QPointF> &line, QPointF p)
{
    qreal best = 1e9;
    for (const QPointF &q : line)
        best = std::min(best, QLineF(p, q).length());
    return best;
}

} // namespace

class TestStrokes : public QObject {
    Q_OBJECT

private slots:
    void ovalsAreClosedAndUncut_data()
    {
        QTest::addColumn<QString>("letter");
        for (const char *l : {"a", "d", "g", "ğ", "q", "o", "ö"})
            QTest::newRow(l) << QString::fromUtf8(l);
    }

    // The oval goes all the way round (every point of its outline is inked), and nothing else
    // of the letter, entry, stem, loop or exit, enters it.
    void ovalsAreClosedAndUncut()
    {
        QFETCH(QString, letter);
        const strokes::Glyph &g = strokes::glyph(letter);
        QVERIFY2(!g.bowl.isEmpty(), "the letter names its oval");
        QList<QPointF> ink;
        for (const strokes::Stroke &s : g.written())
            if (!s.dot())
                ink << samples(s.path);
        for (const QPointF &p : samples(g.bowl, 0.2))
            QVERIFY2(distanceTo(ink, p) < 0.35,
                     qPrintable(QStringLiteral("the oval is open at (%1, %2)").arg(p.x()).arg(p.y())));
        for (const QPointF &p : ink)
            QVERIFY2(depthIn(g.bowl, p) < 0.12,
                     qPrintable(QStringLiteral("a stroke cuts into the oval at (%1, %2)").arg(p.x()).arg(p.y())));
        // The oval is drawn counter-clockwise from its right, under the middle line.
        const QPointF start = g.strokes.front().start();
        QVERIFY2(start.x() > g.bowl.boundingRect().center().x() && start.y() > 7.5 && start.y() < strokes::kXHeight,
                 qPrintable(QStringLiteral("the oval starts at (%1, %2)").arg(start.x()).arg(start.y())));
        const QPointF dir = g.strokes.front().direction();
        QVERIFY2(dir.x() < 0 && dir.y() > -0.2, "the oval starts out to the left, counter-clockwise");
    }

    void schwaBarInsideBowl_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::newRow("ə") << QString::fromUtf8("ə");
    }

    // ə's bar runs across the inside of its bowl and stops at its side (a bar out of the right
    // side reads θ), and the bowl is open at the top left.
    void schwaBarInsideBowl()
    {
        QFETCH(QString, letter);
        const strokes::Glyph &g = strokes::glyph(letter);
        QVERIFY(!g.bowl.isEmpty());
        const QRectF b = g.bowl.boundingRect();
        const QList<QPointF> ink = samples(g.strokes.front().path);
        int bar = 0;
        for (const QPointF &p : ink) {
            if (std::abs(p.y() - b.center().y()) > 0.6)
                continue;
            ++bar;
            QVERIFY2(depthIn(g.bowl, p) > -0.04,
                     qPrintable(QStringLiteral("the bar leaves the bowl at (%1, %2)").arg(p.x()).arg(p.y())));
        }
        QVERIFY2(bar > 20, "the bar crosses the bowl");
        // open at the top left: no ink on the outline between its left and its top
        for (const QPointF &p : samples(g.bowl, 0.2)) {
            const qreal angle = std::atan2((p.y() - b.center().y()) / b.height(), (p.x() - b.center().x()) / b.width());
            if (angle > qDegreesToRadians(145.0) && angle < qDegreesToRadians(172.0))
                QVERIFY2(distanceTo(ink, p) > 0.5, qPrintable(QStringLiteral("closed at (%1, %2)").arg(p.x()).arg(p.y())));
        }
    }

    void sOpenAtTheBase_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::newRow("s") << QStringLiteral("s");
        QTest::newRow("ş") << QString::fromUtf8("ş");
    }

    // The belly of s comes round and ends short of the entry: an s closed at the base is a Δ.
    void sOpenAtTheBase()
    {
        QFETCH(QString, letter);
        const strokes::Glyph &g = strokes::glyph(letter);
        const QList<QPointF> entry = samples(g.entry);
        const QList<QPointF> body = samples(g.strokes.front().path);
        for (const QPointF &p : body)
            if (p.y() < 3)
                QVERIFY2(distanceTo(entry, p) > 1.5,
                         qPrintable(QStringLiteral("the belly meets the entry at (%1, %2)").arg(p.x()).arg(p.y())));
    }

    void oneSlant_data()
    {
        QTest::addColumn<QString>("letters");
        // the letters whose stems stand straight in the design: slanted, they all lean alike
        QTest::newRow("stems") << QString::fromUtf8("abdghıiklmnpqtuyBDFHKPRT");
    }

    // Every stem leans by the same angle: a long straight down stroke in the design is upright,
    // so the one slant of the placement leans them all alike.
    void oneSlant()
    {
        QFETCH(QString, letters);
        const QTransform shear = strokes::placement(QPointF(0, 0), strokes::kXHeight);
        for (const QChar c : letters) {
            int stems = 0;
            for (const strokes::Stroke &s : strokes::glyph(QString(c)).written()) {
                for (int i = 1; i < s.path.elementCount(); ++i) {
                    const QPainterPath::Element e = s.path.elementAt(i);
                    if (!e.isLineTo())
                        continue;
                    const QLineF seg(s.path.elementAt(i - 1), e);
                    if (seg.length() < 5 || std::abs(seg.dy()) < 4)
                        continue;
                    ++stems;
                    const QLineF page = shear.map(seg);
                    const qreal lean = std::abs(page.dx() / page.dy());
                    QVERIFY2(std::abs(lean - strokes::kSlant) < 0.02,
                             qPrintable(QStringLiteral("%1 leans %2").arg(c).arg(lean)));
                }
            }
            QVERIFY2(stems > 0, qPrintable(QStringLiteral("%1 has a stem").arg(c)));
        }
    }

    void marksLeaveInkSeen_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::newRow("dotted") << QString::fromUtf8("iİjöÖüÜ");
        QTest::newRow("marked") << QString::fromUtf8("ĞğçÇşŞ");
        QTest::newRow("many strokes") << QString::fromUtf8("ABDFHKPRtTxX");
        QTest::newRow("every letter") << strokes::alphabet();
    }

    // In the handwriting pictures, no start mark (dot, arrow or number) covers the letter's ink,
    // no two marks overlap, and each dot stays close to where its stroke starts.
    void marksLeaveInkSeen()
    {
        QFETCH(QString, letters);
        const strokes::PictureLayout l = strokes::pictureRules();
        const qreal designUnit = l.xHeight / strokes::kXHeight;
        for (const QChar c : letters) {
            const QString letter(c);
            const QTransform t = c.isUpper() ? l.capital() : l.small();
            const QPainterPath ink = strokes::pictureInk(letter, t, l.penWidth);
            const std::vector<strokes::StartMark> marks = strokes::startMarks(letter, t, l.unit);
            QCOMPARE(marks.size(), strokes::glyph(letter).written().size());
            for (size_t i = 0; i < marks.size(); ++i) {
                const QPainterPath area = marks[i].area(l.unit);
                QVERIFY2(!area.intersects(ink), qPrintable(QStringLiteral("%1: mark %2 covers ink").arg(letter).arg(i + 1)));
                // 3 design units where there is room; a bar across a stem (t) or a tail inside a
                // bowl (Q) sends the mark a little further
                QVERIFY2(QLineF(marks[i].dot, marks[i].start).length() <= 5.15 * designUnit,
                         qPrintable(QStringLiteral("%1: mark %2 is far from its stroke").arg(letter).arg(i + 1)));
                for (size_t j = 0; j < i; ++j)
                    QVERIFY2(!area.intersects(marks[j].area(l.unit)),
                             qPrintable(QStringLiteral("%1: marks %2 and %3 overlap").arg(letter).arg(j + 1).arg(i + 1)));
            }
        }
    }
};

QTEST_MAIN(TestStrokes)
#include "tst_strokes.moc"
