// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 36 print sheets, each page rendered the way a print system would (poppler's pdftoppm) and
// measured: nothing in the printer's unprintable edge, the letter inside its header card, and
// tracing rows that are one dotted line along the handwriting model's centre line. And the
// handwriting pictures, which write from the same model: nothing of a letter is cut off.
#include "sheet_layout.h"
#include "content/strokes.h"

#include "tests/support/fixtures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kRenderDpi = 150;
constexpr qreal kScale = qreal(kRenderDpi) / sheet::kDpi; // design dots to rendered pixels

struct LetterSheet {
    const char *code;
    const char *capital;
    const char *small;
    const char *keyWord;
    bool vowel;
};

const LetterSheet kLetterSheets[] = {
    {"A", "A", "a", "ayı", true},        {"B", "B", "b", "balıq", false},    {"C", "C", "c", "cücə", false},
    {"CC", "Ç", "ç", "çay", false},      {"D", "D", "d", "dəvə", false},     {"E", "E", "e", "ev", true},
    {"EE", "Ə", "ə", "əlcək", true},     {"F", "F", "f", "fil", false},      {"G", "G", "g", "gül", false},
    {"GG", "Ğ", "ğ", "soğan", false},    {"H", "H", "h", "hulu", false},     {"X", "X", "x", "xoruz", false},
    {"II", "I", "ı", "qarpız", true},    {"I", "İ", "i", "it", true},        {"J", "J", "j", "jaket", false},
    {"K", "K", "k", "kəpənək", false},   {"Q", "Q", "q", "qurd", false},     {"L", "L", "l", "lalə", false},
    {"M", "M", "m", "meşə", false},      {"N", "N", "n", "nar", false},      {"O", "O", "o", "od", true},
    {"OO", "Ö", "ö", "ördək", true},     {"P", "P", "p", "pəncərə", false},  {"R", "R", "r", "radio", false},
    {"S", "S", "s", "saat", false},      {"SS", "Ş", "ş", "şir", false},     {"T", "T", "t", "tısbağa", false},
    {"U", "U", "u", "uşaq", true},       {"UU", "Ü", "ü", "üzüm", true},     {"V", "V", "v", "divar", false},
    {"Y", "Y", "y", "yarpaq", false},    {"Z", "Z", "z", "zürafə", false},
};
const char *const kOtherSheets[] = {"DuzOtur", "AZ_Elifba", "Bos", "Tulku"};

// The sheets' own colours: the letter's ink and its card.
const QColor kVowelInk(205, 0, 50);
const QColor kConsonantInk(50, 80, 140);

bool near(QRgb c, const QColor &want, int tolerance)
{
    return std::abs(qRed(c) - want.red()) <= tolerance && std::abs(qGreen(c) - want.green()) <= tolerance
        && std::abs(qBlue(c) - want.blue()) <= tolerance;
}

// The dotted tracing line at full strength: a dark grey-blue. Rules, guides, marks and the
// letters' own ink all fall outside it.
bool traceInk(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return r < 165 && std::abs(g - r) < 25 && b - r >= 20 && b - r <= 80;
}

} // namespace

class TestSheets : public QObject {
    Q_OBJECT

    QTemporaryDir m_out;
    QHash<QString, QList<QImage>> m_pages;

    static QString pdfPath(const QString &name)
    {
        return AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/PDF/") + name + QStringLiteral(".pdf");
    }

    const QList<QImage> &pages(const QString &name)
    {
        auto it = m_pages.find(name);
        if (it != m_pages.end())
            return *it;
        const QString prefix = m_out.filePath(name);
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-png"), pdfPath(name), prefix});
        QList<QImage> images;
        if (pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0) {
            QDir dir(m_out.path());
            for (const QString &f : dir.entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
                images << QImage(dir.filePath(f)).convertToFormat(QImage::Format_RGB32);
        }
        return *m_pages.insert(name, images);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_out.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm (poppler-utils) renders the sheets for these checks");
    }

    void marginOnEveryPage_data()
    {
        QTest::addColumn<QString>("sheet");
        for (const LetterSheet &l : kLetterSheets)
            QTest::newRow(l.code) << QString::fromLatin1(l.code);
        for (const char *name : kOtherSheets)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Many printers cannot print the outer 10 mm of a sheet: nothing may be drawn there.
    void marginOnEveryPage()
    {
        QFETCH(QString, sheet);
        const QList<QImage> &rendered = pages(sheet);
        QVERIFY2(!rendered.isEmpty(), qPrintable(sheet + QStringLiteral(" does not render")));
        const int edge = qFloor(10.0 * kRenderDpi / 25.4) - 1; // one pixel for the rendering's rounding
        for (int n = 0; n < rendered.size(); ++n) {
            const QImage &page = rendered[n];
            // A4, to poppler's rounding of a page in points
            QVERIFY(std::abs(page.width() - 210 / 25.4 * kRenderDpi) < 1.5);
            QVERIFY(std::abs(page.height() - 297 / 25.4 * kRenderDpi) < 1.5);
            for (int y = 0; y < page.height(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
                const bool band = y < edge || y >= page.height() - edge;
                for (int x = 0; x < page.width(); ++x) {
                    if (!band && x >= edge && x < page.width() - edge)
                        continue;
                    if (qGray(line[x]) < 250)
                        QFAIL(qPrintable(QStringLiteral("page %1: ink at (%2, %3), %4 mm from the edge")
                                             .arg(n + 1)
                                             .arg(x)
                                             .arg(y)
                                             .arg(std::min({x, y, page.width() - 1 - x, page.height() - 1 - y}) * 25.4 / kRenderDpi,
                                                  0, 'f', 1)));
                }
            }
        }
    }

    void headerCardHoldsItsLetter_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QColor>("ink");
        for (const LetterSheet &l : kLetterSheets)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << (l.vowel ? kVowelInk : kConsonantInk);
    }

    // The letter and every mark above or below it (the breve of Ğ, the dots of İ Ö Ü, the
    // cedillas) lie inside the card, clear of its border.
    void headerCardHoldsItsLetter()
    {
        QFETCH(QString, sheet);
        QFETCH(QColor, ink);
        const QList<QImage> &rendered = pages(sheet);
        QVERIFY(!rendered.isEmpty());
        const QImage &page = rendered.first();
        // The card's border, drawn in a lighter shade of the ink, gives the card's box.
        const QColor border = ink.lighter(160);
        QRect card;
        for (int y = 0; y < page.height() / 3; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (near(page.pixel(x, y), border, 12))
                    card |= QRect(x, y, 1, 1);
        QVERIFY2(card.height() > page.height() / 8, "the header card is drawn");
        const QRect inside = card.adjusted(6, 6, -6, -6);
        int letterInk = 0;
        for (int y = 0; y < card.bottom() + 40; ++y)
            for (int x = 0; x < page.width(); ++x) {
                if (!near(page.pixel(x, y), ink, 30))
                    continue;
                if (!inside.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("letter ink at (%1, %2), outside the card (%3, %4)-(%5, %6)")
                                         .arg(x).arg(y).arg(card.left()).arg(card.top()).arg(card.right()).arg(card.bottom())));
                letterInk += x < card.center().x();
            }
        QVERIFY2(letterInk > 2000, "the letter pair is in the card's left half");
    }

    void handwritingPictureHoldsItsLetters_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("ink");
        for (const LetterSheet &l : kLetterSheets)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << (l.vowel ? kVowelInk : kConsonantInk);
    }

    // The letters, the breve of Ğ, the dots of İ Ö Ü, the descenders and every start mark stay
    // clear of the picture's edges.
    void handwritingPictureHoldsItsLetters()
    {
        QFETCH(QString, code);
        QFETCH(QColor, ink);
        const QImage picture(AssetFixture::sourceDir() + QStringLiteral("/dist/Qarvel20/IMAGE/") + code + QStringLiteral(".JPG"));
        QCOMPARE(picture.size(), QSize(900, 335));
        const QColor marker(0, 145, 75);
        const int band = 6;
        int letterInk = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                const bool drawn = near(c, ink, 45) || near(c, marker, 45);
                if (!drawn)
                    continue;
                ++letterInk;
                if (y < band || y >= picture.height() - band || x < band || x >= picture.width() - band)
                    QFAIL(qPrintable(QStringLiteral("ink at (%1, %2), at the picture's edge").arg(x).arg(y)));
            }
        QVERIFY2(letterInk > 3000, "the letters are drawn");
    }

    void rowsForAFirstGrader_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("rows");
        // a narrow letter, one with a descender and one with a word of many letters
        for (const LetterSheet &l : kLetterSheets)
            if (QByteArrayList{"I", "GG", "K"}.contains(l.code))
                QTest::newRow(l.code) << QString::fromLatin1(l.code)
                                      << sheet::rowTexts(QString::fromUtf8(l.capital), QString::fromUtf8(l.small),
                                                         QString::fromUtf8(l.keyWord));
    }

    // Measured on the printed page: the middle-line height of every row is at least 9 mm, the
    // tracing dots follow each other at most 1 mm apart (fine enough that a letter's parts stay
    // apart), and after the traced rows comes one blank ruled row for the word alone.
    void rowsForAFirstGrader()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, rows);
        const QList<QImage> &rendered = pages(sheet);
        QVERIFY(!rendered.isEmpty());
        const QImage &page = rendered.first();
        const int left = qCeil(sheet::kMargin * kScale) + 4, right = qFloor((sheet::kPageW - sheet::kMargin) * kScale) - 4;
        // A rule is a row of pixels of its colour nearly all across the sheet, below the header
        // card (whose pink border a vowel's card shares with the base lines).
        const auto ruleRows = [&](const QColor &colour) {
            QList<int> lines;
            for (int y = qCeil((sheet::kHeaderTop + sheet::kHeaderHeight) * kScale) + 4; y < page.height(); ++y) {
                int hits = 0;
                for (int x = left; x < right; ++x)
                    hits += near(page.pixel(x, y), colour, 40);
                if (hits > (right - left) * 0.8 && (lines.isEmpty() || y > lines.last() + 3))
                    lines << y;
            }
            return lines;
        };
        const QList<int> bases = ruleRows(QColor(215, 90, 100));
        const QList<int> tops = ruleRows(QColor(120, 160, 215));
        QVERIFY2(bases.size() == rows.size() + 1, qPrintable(QStringLiteral("base lines at %1").arg([&] { QStringList l; for (int y : bases) l << QString::number(y); return l.join(QLatin1Char(' ')); }())));
        for (int i = 0; i < bases.size(); ++i) {
            int cap = -1;
            for (int y : tops)
                if (y < bases[i])
                    cap = y;
            QVERIFY(cap > 0);
            const qreal xHeightMm = (bases[i] - cap) / 2.0 * 25.4 / kRenderDpi;
            QVERIFY2(xHeightMm >= 8.9, qPrintable(QStringLiteral("row %1: the middle line is %2 mm high").arg(i + 1).arg(xHeightMm)));
            if (i == rows.size()) { // the blank row
                int traced = 0;
                for (int y = cap; y < bases[i]; ++y)
                    for (int x = left; x < right; ++x)
                        traced += traceInk(page.pixel(x, y));
                QVERIFY2(traced == 0, "the last row is left blank");
            }
        }
        // The dots' pitch, counted along the centre line of the small letter's first copy: each
        // dot the line passes is one dark run.
        const int row = 2;
        const strokes::Written w = strokes::write(rows[row]);
        const QTransform t = strokes::placement(QPointF(sheet::copies(w)[0].x, sheet::rowBase(row)), sheet::kRowXHeight)
            * QTransform::fromScale(kScale, kScale);
        qreal length = 0;
        int dots = 0;
        for (const strokes::Stroke &s : w.strokes) {
            if (s.dot())
                continue;
            const QPainterPath line = t.map(s.path);
            bool inDot = false;
            for (qreal d = 0; d < line.length(); d += 0.25) {
                const QPoint at = line.pointAtPercent(line.percentAtLength(d)).toPoint();
                const bool dark = page.rect().contains(at) && qGray(page.pixel(at)) < 200;
                dots += dark && !inDot;
                inDot = dark;
            }
            length += line.length();
        }
        QVERIFY(dots > 10);
        const qreal pitchMm = length / dots * 25.4 / kRenderDpi;
        QVERIFY2(pitchMm <= 1.0, qPrintable(QStringLiteral("the dots are %1 mm apart").arg(pitchMm)));
    }

    void joinedWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("strokes");
        // small letters run on in one stroke; dots, bars and marks are strokes of their own
        QTest::newRow("ayı") << "ayı" << 1;
        QTest::newRow("cücə: two dots") << "cücə" << 3;
        QTest::newRow("it: dot and bar") << "it" << 3;
        QTest::newRow("od: a high exit joins too") << "od" << 1;
        QTest::newRow("şir: cedilla and dot") << "şir" << 3;
        // A and G join the letter after them; O stands alone
        QTest::newRow("Aa") << "Aa" << 2;
        QTest::newRow("Ğğ: two breves") << "Ğğ" << 3;
        QTest::newRow("Oo") << "Oo" << 2;
    }

    // Every stroke is one pen movement: a single path from where the pen goes down to where it
    // lifts, however many letters it runs through.
    void joinedWords()
    {
        QFETCH(QString, word);
        QFETCH(int, strokes);
        const strokes::Written w = strokes::write(word);
        QCOMPARE(int(w.strokes.size()), strokes);
        QCOMPARE(w.letterOf.size(), w.strokes.size());
        for (const strokes::Stroke &s : w.strokes) {
            int lifts = 0;
            for (int i = 0; i < s.path.elementCount(); ++i)
                lifts += s.path.elementAt(i).isMoveTo();
            QCOMPARE(lifts, 1);
        }
    }

    void everyLetterIsWritten_data()
    {
        QTest::addColumn<QString>("letter");
        for (const QChar c : QString::fromUtf8("AaBbCcÇçDdEeƏəFfGgĞğHhXxIıİiJjKkQqLlMmNnOoÖöPpRrSsŞşTtUuÜüVvYyZz"))
            QTest::newRow(QString(c).toUtf8().constData()) << QString(c);
    }

    // Each letter has its form, every stroke one pen movement that starts with a direction, and
    // the ink stays between the marks' line and the descender line the sheets leave room for.
    void everyLetterIsWritten()
    {
        QFETCH(QString, letter);
        QVERIFY(strokes::has(letter));
        const strokes::Glyph &g = strokes::glyph(letter);
        const std::vector<strokes::Stroke> written = g.written();
        QVERIFY(!written.empty());
        QVERIFY(!written.front().dot());
        for (const strokes::Stroke &s : written) {
            int lifts = 0;
            for (int i = 0; i < s.path.elementCount(); ++i)
                lifts += s.path.elementAt(i).isMoveTo();
            QCOMPARE(lifts, 1);
            QVERIFY(s.dot() || !s.direction().isNull());
        }
        const QRectF ink = strokes::slantedBounds(strokes::write(letter));
        QVERIFY2(ink.bottom() <= strokes::kMarkTop && ink.top() >= -strokes::kDescender - 0.6,
                 qPrintable(QStringLiteral("from %1 to %2").arg(ink.top()).arg(ink.bottom())));
        if (letter.at(0).isLower())
            QVERIFY2(!g.entry.isEmpty(), "a small letter joins the one before");
    }

    void tracingRowsAreSingleStrokes_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("rows");
        for (const LetterSheet &l : kLetterSheets)
            QTest::newRow(l.code) << QString::fromLatin1(l.code)
                                  << sheet::rowTexts(QString::fromUtf8(l.capital), QString::fromUtf8(l.small),
                                                     QString::fromUtf8(l.keyWord));
    }

    // The first copy of each row, at full strength, is one dotted line along the model's centre
    // line: no dot lies off it (a hollow outline would put its dots on both sides of every stem)
    // and the dots run all along it.
    void tracingRowsAreSingleStrokes()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, rows);
        const QList<QImage> &rendered = pages(sheet);
        QVERIFY(!rendered.isEmpty());
        const QImage &page = rendered.first();
        const qreal tolerance = (sheet::kTracePen / 2 + 5) * kScale;
        for (int row = 0; row < rows.size(); ++row) {
            const strokes::Written w = strokes::write(rows[row]);
            const std::vector<sheet::Copy> copies = sheet::copies(w);
            QVERIFY(copies.size() >= 2);
            const QTransform t = strokes::placement(QPointF(copies[0].x, sheet::rowBase(row)), sheet::kRowXHeight)
                * QTransform::fromScale(kScale, kScale);
            QPainterPath centre;
            for (const strokes::Stroke &s : w.strokes)
                if (!s.dot())
                    centre.addPath(t.map(s.path));
            // Pixels within the tolerance of the centre line.
            QImage nearLine(page.size(), QImage::Format_Grayscale8);
            nearLine.fill(0);
            {
                QPainter p(&nearLine);
                p.setPen(QPen(Qt::white, 2 * tolerance, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(centre);
                for (const strokes::Stroke &s : w.strokes)
                    if (s.dot())
                        p.drawPoint(t.map(s.start()));
            }
            // The copy's own stretch of the row: from the marks above the capitals to the
            // descenders, and no further right than where the second copy begins.
            const qreal unit = sheet::kRowXHeight / strokes::kXHeight * kScale;
            const QRect area = QRectF(QPointF(copies[0].x * kScale - 2 * unit, sheet::rowBase(row) * kScale - strokes::kMarkTop * unit),
                                      QPointF(copies[1].x * kScale + strokes::slantedBounds(w).left() * unit - 2 * tolerance,
                                              sheet::rowBase(row) * kScale + (strokes::kDescender + 1) * unit))
                                   .toAlignedRect()
                                   .intersected(page.rect());
            int off = 0, on = 0;
            QPoint firstOff;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (!traceInk(page.pixel(x, y)))
                        continue;
                    if (nearLine.pixelColor(x, y).value() > 0) {
                        ++on;
                    } else {
                        if (off++ == 0)
                            firstOff = QPoint(x, y);
                    }
                }
            // A few pixels where the start marks' edges cross the dots are let through (the
            // dotted capitals' rows are short, so those few weigh more); a hollow outline puts
            // half the dots off the line.
            QVERIFY2(off * 12 <= on,
                     qPrintable(QStringLiteral("row %1 (%2): %3 of %4 tracing pixels off the centre line, first at (%5, %6)")
                                    .arg(row + 1).arg(rows[row]).arg(off).arg(off + on).arg(firstOff.x()).arg(firstOff.y())));
            // Along the centre line, the dots follow at their spacing: no stretch goes untraced.
            int samples = 0, covered = 0;
            const qreal length = centre.length();
            for (qreal d = 0; d < length; d += 2) {
                const QPointF at = centre.pointAtPercent(centre.percentAtLength(d));
                ++samples;
                bool found = false;
                const int reach = qCeil(sheet::kTracePen * 1.4 * kScale);
                for (int dy = -reach; dy <= reach && !found; ++dy)
                    for (int dx = -reach; dx <= reach && !found; ++dx) {
                        const QPoint q = at.toPoint() + QPoint(dx, dy);
                        found = page.rect().contains(q) && traceInk(page.pixel(q));
                    }
                covered += found;
            }
            QVERIFY2(covered >= samples * 0.85,
                     qPrintable(QStringLiteral("row %1 (%2): only %3 of %4 points along the line are traced")
                                    .arg(row + 1).arg(rows[row]).arg(covered).arg(samples)));
        }
    }
};

QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"
