// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the print sheets section's documents and button faces:
//   <pdf dir>/<code>.pdf for the 32 letters, DuzOtur.pdf, AZ_Elifba.pdf, Bos.pdf (A4 portrait)
//   <faces dir>/DuzOtur.png, AZ_Elifba_Ox.png, SpeedButtonBos.png, ELyazma.png (92 × 50, alpha),
//   each also at double size (DuzOtur@2x.png, 184 × 100)
// Usage: gen_sheets <pdf dir> <faces dir>
#include "common/emoji.h"
#include "common/key_art.h"
#include "common/toolkit.h"
#include "content/catalogue.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPdfWriter>
#include <QTextStream>

#include "sheet_layout.h"
#include "content/strokes.h"
#include "strokes/draw.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The forms, the kind and the key word of each letter come from the program's catalogue, so a
// sheet cannot name another word than the board; the key word's picture is the board's too.
QString keyWordOf(const LetterEntry &l) { return QString::fromUtf8(l.keyWord).trimmed(); }

using sheet::kDpi;
using sheet::kMargin;
using sheet::kPageH;
using sheet::kPageW;

// Picture sizes embedded into the sheets: large enough to print well, small enough to keep
// each PDF light.
constexpr int kSheetPicturePx = 300;
constexpr int kAlphabetPicturePx = 200;

const QColor kVowelInk(205, 0, 50);     // crimson, as the letter buttons
const QColor kConsonantInk(50, 80, 140); // dark blue
const QColor kVowelCard(253, 232, 236);
const QColor kConsonantCard(228, 236, 250);
const QColor kRuleLine(120, 160, 215);
const QColor kBaseLine(215, 90, 100);
const QColor kText(60, 60, 70);
const QColor kTraceInk(95, 105, 145);

QString u(const char *s) { return QString::fromUtf8(s); }

QFont font(const QString &family, qreal pixels, bool bold = false, bool italic = false)
{
    QFont f = gen::font(family, pixels, bold, italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Andika sized so that its capitals are exactly capHeight tall, which puts them on the rules.
QFont andikaForCapHeight(qreal capHeight, bool bold = false)
{
    QFont probe = font(QStringLiteral("Andika"), 1000, bold);
    const qreal ratio = QFontMetricsF(probe).capHeight() / 1000.0;
    return font(QStringLiteral("Andika"), capHeight / ratio, bold);
}

// The key word's picture in a square box: the hand-drawn tea glass and pomegranate as vectors,
// the emoji as a picture with transparency, so nothing but the drawing itself reaches the paper.
void drawKeyPicture(QPainter &p, const LetterEntry &l, const QRectF &box, int px)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (qstrcmp(l.code, "CC") == 0)
        gen::drawTeaGlass(p, box);
    else if (qstrcmp(l.code, "N") == 0)
        gen::drawPomegranate(p, box);
    else
        gen::drawFitted(p, gen::keyArt(l).scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation), box);
    p.restore();
}

// Three-line writing rules: capital line, dashed middle line, base line.
void drawRules(QPainter &p, qreal left, qreal right, qreal baseline, qreal capHeight, qreal xHeight)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRuleLine, 4));
    p.drawLine(QPointF(left, baseline - capHeight), QPointF(right, baseline - capHeight));
    QPen dashed(kRuleLine, 3, Qt::CustomDashLine);
    dashed.setDashPattern({6, 4});
    p.setPen(dashed);
    p.drawLine(QPointF(left, baseline - xHeight), QPointF(right, baseline - xHeight));
    p.setPen(QPen(kBaseLine, 5));
    p.drawLine(QPointF(left, baseline), QPointF(right, baseline));
    p.restore();
}

// Some glyphs are built of overlapping contours (Andika's N, M): filled even-odd they get holes,
// and their outline shows the inner seams. Those are merged into one outline; the rest keep their
// curves, since merging flattens them into many short lines and bloats the PDF.
bool overlapsItself(const QPainterPath &path)
{
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return false;
    const int side = 200;
    QImage images[2];
    const Qt::FillRule rules[2] = {Qt::OddEvenFill, Qt::WindingFill};
    for (int i = 0; i < 2; ++i) {
        images[i] = QImage(side, side, QImage::Format_Grayscale8);
        images[i].fill(0);
        QPainter p(&images[i]);
        p.scale(side / box.width(), side / box.height());
        p.translate(-box.topLeft());
        QPainterPath filled = path;
        filled.setFillRule(rules[i]);
        p.fillPath(filled, Qt::white);
    }
    int differing = 0;
    for (int y = 0; y < side; ++y) {
        const uchar *a = images[0].constScanLine(y);
        const uchar *b = images[1].constScanLine(y);
        for (int x = 0; x < side; ++x)
            differing += std::abs(a[x] - b[x]) > 128;
    }
    return differing > 20;
}

QPainterPath glyphOutline(const QFont &f, const QString &text)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), f, text);
    if (!overlapsItself(path))
        return path;
    // Merged at a quarter of the size and scaled back: the merge flattens curves at a fixed step,
    // and a coarser step is still smooth at print size but far lighter.
    constexpr qreal shrink = 4;
    QFont small = f;
    small.setPixelSize(qMax(1, qRound(f.pixelSize() / shrink)));
    QPainterPath reduced;
    reduced.addText(QPointF(0, 0), small, text);
    reduced.setFillRule(Qt::WindingFill);
    const qreal scale = qreal(f.pixelSize()) / small.pixelSize();
    return QTransform::fromScale(scale, scale).map(reduced.simplified());
}

void drawSolid(QPainter &p, qreal x, qreal baseline, const QFont &f, const QString &text, const QColor &ink)
{
    const QPainterPath path = glyphOutline(f, text).translated(x, baseline);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
    p.restore();
}

// The copybook's slanted guide lines between the descender and the capital line, at the slant of
// the handwriting model.
void drawSlantGuides(QPainter &p, qreal left, qreal right, qreal baseline, qreal xHeight)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(214, 226, 246), 2));
    const qreal rise = 2 * xHeight;
    // Each line starts and ends inside the rules, so none reaches past the margin.
    for (qreal x = left; x + rise * strokes::kSlant <= right; x += xHeight * 1.5)
        p.drawLine(QPointF(x, baseline), QPointF(x + rise * strokes::kSlant, baseline - rise));
    p.restore();
}

void drawHandwritingRules(QPainter &p, qreal left, qreal right, qreal baseline, qreal xHeight)
{
    drawSlantGuides(p, left, right, baseline, xHeight);
    drawRules(p, left, right, baseline, 2 * xHeight, xHeight);
}

// A word to trace: one dotted line along each stroke's centre.
void drawTraced(QPainter &p, const strokes::Written &w, const QTransform &t, qreal strength)
{
    // Faded towards the paper rather than made transparent: an opaque dashed pen stays one
    // dashed line in the PDF, where a translucent one is cut into a shape per dot.
    const QColor ink = QColor::fromRgbF(1 - (1 - kTraceInk.redF()) * strength, 1 - (1 - kTraceInk.greenF()) * strength,
                                        1 - (1 - kTraceInk.blueF()) * strength);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen dots(ink, sheet::kTracePen, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    dots.setDashPattern({0.01, sheet::kTraceGap});
    for (const strokes::Stroke &s : w.strokes) {
        if (s.dot()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(t.map(s.start()), sheet::kTracePen * 0.9, sheet::kTracePen * 0.9);
        } else {
            p.setPen(dots);
            p.setBrush(Qt::NoBrush);
            p.drawPath(t.map(s.path));
        }
    }
    p.restore();
}

// One handwriting row: the rules, then copies of the word to trace, the first with its start
// marks, the later ones fading.
void drawTraceRow(QPainter &p, qreal baseline, const QString &text)
{
    const qreal left = kMargin;
    const qreal right = kPageW - kMargin;
    drawHandwritingRules(p, left, right, baseline, sheet::kRowXHeight);
    const strokes::Written w = strokes::write(text);
    const std::vector<sheet::Copy> copies = sheet::copies(w);
    for (size_t i = 0; i < copies.size(); ++i) {
        const QTransform t = strokes::placement(QPointF(copies[i].x, baseline), sheet::kRowXHeight);
        drawTraced(p, w, t, copies[i].strength);
        if (i == 0)
            strokes::drawStartMarks(p, w, t, 1.6 * sheet::kRowUnit);
    }
}

void drawNameLine(QPainter &p, qreal top)
{
    p.save();
    p.setFont(font(QStringLiteral("Andika"), 46));
    p.setPen(kText);
    const QFontMetricsF fm(p.font());
    const qreal base = top + fm.ascent();
    const QString name = QStringLiteral("Ad: ");
    const QString date = QStringLiteral("Tarix: ");
    p.drawText(QPointF(kMargin, base), name);
    const qreal nameEnd = kMargin + fm.horizontalAdvance(name);
    p.setPen(QPen(kText, 3));
    p.drawLine(QPointF(nameEnd, base + 6), QPointF(kPageW * 0.58, base + 6));
    const qreal dateX = kPageW * 0.64;
    p.drawText(QPointF(dateX, base), date);
    p.drawLine(QPointF(dateX + fm.horizontalAdvance(date), base + 6), QPointF(kPageW - kMargin, base + 6));
    p.restore();
}

// The footer's last line of ink stays a good way above the 10 mm edge.
void drawFooter(QPainter &p, const QString &text)
{
    p.save();
    p.setFont(font(QStringLiteral("Andika"), 34));
    p.setPen(QColor(150, 150, 160));
    p.drawText(QRectF(kMargin, kPageH - kMargin - 60, kPageW - 2 * kMargin, 60), Qt::AlignCenter, text);
    p.restore();
}

struct Pdf {
    explicit Pdf(const QString &path, const QString &title) : writer(path)
    {
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(kDpi);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QARVEL gen_sheets"));
    }
    QPdfWriter writer;
};

// The word with every copy of the sheet's letter in the letter's colour.
void drawKeyWord(QPainter &p, const QRectF &box, const QFont &f, const QString &word, const QString &small,
                 const QColor &ink)
{
    const QFontMetricsF fm(f);
    const qreal width = fm.horizontalAdvance(word);
    const qreal x0 = box.center().x() - width / 2;
    const qreal base = box.center().y() + (fm.ascent() - fm.descent()) / 2;
    p.save();
    p.setFont(f);
    for (int i = 0; i < word.size(); ++i) {
        const QString ch = word.mid(i, 1);
        p.setPen(ch == small ? ink : kText);
        p.drawText(QPointF(x0 + fm.horizontalAdvance(word.left(i)), base), ch);
    }
    p.restore();
}

bool writeLetterSheet(const QString &dir, const LetterEntry &l)
{
    const QString capital = u(l.capital);
    const QString small = u(l.small);
    const QString word = keyWordOf(l);
    const QColor ink = l.isVowel() ? kVowelInk : kConsonantInk;
    const QColor card = l.isVowel() ? kVowelCard : kConsonantCard;

    Pdf pdf(dir + QLatin1Char('/') + QLatin1String(l.code) + QStringLiteral(".pdf"), capital + QLatin1Char(' ') + small);
    QPainter p(&pdf.writer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    drawNameLine(p, kMargin - 40);

    // Header card: the letter pair as it is written, with its start marks, and below it the
    // printed pair to read; the key picture and word on the right.
    const QRectF header(kMargin, sheet::kHeaderTop, kPageW - 2 * kMargin, sheet::kHeaderHeight);
    p.setPen(QPen(ink.lighter(160), 6));
    p.setBrush(card);
    p.drawRoundedRect(header, 60, 60);

    const QRectF letterArea(header.left() + 60, header.top() + 30, header.width() * 0.52 - 60, 340);
    const strokes::Written capWritten = strokes::write(capital);
    const strokes::Written smallWritten = strokes::write(small);
    const qreal space = 7;
    const QRectF capInk = strokes::slantedBounds(capWritten);
    const QRectF smallInk = strokes::slantedBounds(smallWritten);
    const qreal smallShift = capInk.right() + space - smallInk.left();
    const QRectF pairInk = capInk.united(smallInk.translated(smallShift, 0));
    // From the marks above the capitals down to the descenders, whatever this letter has.
    const qreal designH = strokes::kMarkTop + strokes::kDescender + 1;
    const qreal xh = std::min(letterArea.height() / designH, (letterArea.width() - 60) / pairInk.width()) * strokes::kXHeight;
    const qreal unit = xh / strokes::kXHeight;
    const qreal pairBase = letterArea.top() + (strokes::kMarkTop + 0.5) * unit;
    const qreal pairLeft = letterArea.center().x() - pairInk.center().x() * unit;
    const QTransform pairAt = strokes::placement(QPointF(pairLeft, pairBase), xh);
    const QTransform smallAt = strokes::placement(QPointF(pairLeft + smallShift * unit, pairBase), xh);
    strokes::drawInk(p, capWritten, pairAt, unit * 1.1, ink);
    strokes::drawInk(p, smallWritten, smallAt, unit * 1.1, ink);
    strokes::drawStartMarks(p, capWritten, pairAt, unit * 2);
    strokes::drawStartMarks(p, smallWritten, smallAt, unit * 2);

    const QFont printFont = andikaForCapHeight(85, true);
    const QString printed = capital + QStringLiteral("  ") + small;
    const qreal printedW = QFontMetricsF(printFont).horizontalAdvance(printed);
    drawSolid(p, letterArea.center().x() - printedW / 2, header.bottom() - 75, printFont, printed, ink);

    const qreal picSide = 290;
    const QRectF picBox(header.left() + header.width() * 0.75 - picSide / 2, header.top() + 40, picSide, picSide);
    drawKeyPicture(p, l, picBox, kSheetPicturePx);
    const QRectF wordBox(header.left() + header.width() * 0.53, picBox.bottom() + 5, header.width() * 0.44, 150);
    drawKeyWord(p, wordBox, andikaForCapHeight(100), word, small, ink);

    // Handwriting rows, then a blank one where the child writes the word alone.
    const QStringList rows = sheet::rowTexts(capital, small, word);
    for (int i = 0; i < rows.size(); ++i)
        drawTraceRow(p, sheet::rowBase(i), rows[i]);
    drawHandwritingRules(p, kMargin, kPageW - kMargin, sheet::rowBase(rows.size()), sheet::kRowXHeight);

    drawFooter(p, QStringLiteral("QARVEL · ") + capital + QLatin1Char(' ') + small);
    return p.end();
}

bool writeBlankSheet(const QString &dir)
{
    Pdf pdf(dir + QStringLiteral("/Bos.pdf"), QStringLiteral("boş"));
    QPainter p(&pdf.writer);
    p.setRenderHint(QPainter::Antialiasing);
    drawNameLine(p, kMargin - 40);
    const qreal top = kMargin + 120 + strokes::kMarkTop * sheet::kRowXHeight / strokes::kXHeight;
    for (qreal base = top; base + strokes::kDescender * sheet::kRowXHeight / strokes::kXHeight < kPageH - kMargin - 90;
         base += sheet::kRowPitch)
        drawHandwritingRules(p, kMargin, kPageW - kMargin, base, sheet::kRowXHeight);
    drawFooter(p, QStringLiteral("QARVEL · boş vərəq"));
    return p.end();
}

bool writeAlphabetSheet(const QString &dir)
{
    Pdf pdf(dir + QStringLiteral("/AZ_Elifba.pdf"), QStringLiteral("AZ əlifba"));
    QPainter p(&pdf.writer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QString title = QStringLiteral("Azərbaycan əlifbası");
    const QFont titleFont = andikaForCapHeight(110, true);
    p.setFont(titleFont);
    p.setPen(kConsonantInk);
    p.drawText(QRectF(0, 100, kPageW, 200), Qt::AlignCenter, title);

    // legend: the two card colours
    const QFont legend = font(QStringLiteral("Andika"), 52);
    const QFontMetricsF lfm(legend);
    p.setFont(legend);
    const struct {
        QString text;
        QColor card, ink;
    } keys[] = {{QStringLiteral("saitlər"), kVowelCard, kVowelInk}, {QStringLiteral("samitlər"), kConsonantCard, kConsonantInk}};
    qreal lx = kPageW / 2 - 420;
    for (const auto &k : keys) {
        p.setPen(QPen(k.ink.lighter(150), 4));
        p.setBrush(k.card);
        p.drawRoundedRect(QRectF(lx, 310, 80, 60), 14, 14);
        p.setPen(k.ink);
        p.drawText(QPointF(lx + 110, 340 + (lfm.ascent() - lfm.descent()) / 2), k.text);
        lx += 460;
    }

    constexpr int cols = 4;
    constexpr int rows = 8;
    static_assert(cols * rows == 32, "one card per letter");
    const QRectF grid(130, 420, kPageW - 260, kPageH - 420 - kMargin - 80); // clear of the footer
    const qreal cw = grid.width() / cols;
    const qreal ch = grid.height() / rows;
    const QFont pairFont = andikaForCapHeight(90, true);
    const QFont wordFont = andikaForCapHeight(46);
    for (int i = 0; i < 32; ++i) {
        const LetterEntry &l = AlphabetCatalogue::all()[size_t(i)];
        const QColor ink = l.isVowel() ? kVowelInk : kConsonantInk;
        const QColor cardColour = l.isVowel() ? kVowelCard : kConsonantCard;
        const QRectF card = QRectF(grid.left() + (i % cols) * cw, grid.top() + (i / cols) * ch, cw, ch).adjusted(14, 14, -14, -14);
        p.setPen(QPen(ink.lighter(160), 4));
        p.setBrush(cardColour);
        p.drawRoundedRect(card, 34, 34);

        const QString pair = u(l.capital) + QLatin1Char(' ') + u(l.small);
        const qreal side = std::min(card.height() - 80, card.width() * 0.44);
        // wide pairs (M m) shrink so they keep clear of the picture
        const qreal room = card.width() - side - 34 - 40;
        const qreal pairWidth = QFontMetricsF(pairFont).horizontalAdvance(pair);
        const QFont fitted = pairWidth > room ? andikaForCapHeight(90 * room / pairWidth, true) : pairFont;
        drawSolid(p, card.left() + 34, card.top() + 150, fitted, pair, ink);
        const QRectF pic(card.right() - side - 24, card.center().y() - side / 2, side, side);
        drawKeyPicture(p, l, pic, kAlphabetPicturePx);
        const QRectF wordBox(card.left() + 10, card.top() + 190, card.width() - side - 50, 110);
        drawKeyWord(p, wordBox, wordFont, keyWordOf(l), u(l.small), ink);
    }
    drawFooter(p, QStringLiteral("QARVEL · 32 hərf"));
    return p.end();
}

// Side view of a child writing at a desk, in a 1000 × 800 design box: straight back, feet flat
// on the floor, elbows on the desk, a lamp shining on the notebook.
struct SittingParts {
    QPointF back, feet, notebook, lamp, eyes, elbow;
};

SittingParts drawSittingChild(QPainter &p, const QRectF &box, bool detailed)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 1000.0, box.height() / 800.0);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor wood(196, 140, 90), woodDark(150, 100, 60);
    const QColor skin(255, 214, 175), skinLine(205, 150, 110);
    const QColor shirt(110, 170, 235), trousers(60, 80, 150), hair(90, 55, 35);
    const QPen line(QColor(70, 60, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // floor
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 225, 205));
    p.drawRoundedRect(QRectF(40, 752, 920, 36), 18, 18);

    // light from the lamp onto the notebook
    if (detailed) {
        QPainterPath beam;
        beam.moveTo(800, 205);
        beam.lineTo(560, 398);
        beam.lineTo(720, 398);
        beam.lineTo(840, 215);
        beam.closeSubpath();
        QLinearGradient g(820, 210, 640, 398);
        g.setColorAt(0, QColor(255, 235, 120, 200));
        g.setColorAt(1, QColor(255, 245, 170, 60));
        p.setBrush(g);
        p.drawPath(beam);
    }

    // chair: back rest, seat, legs
    p.setPen(line);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(150, 230, 30, 300), 12, 12);
    p.drawRoundedRect(QRectF(150, 470, 260, 34), 12, 12);
    p.setBrush(woodDark);
    p.drawRect(QRectF(160, 504, 22, 250));
    p.drawRect(QRectF(380, 504, 22, 250));

    // desk: top and far leg; lamp on the far end
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(430, 398, 500, 28), 10, 10);
    p.setBrush(woodDark);
    p.drawRect(QRectF(880, 426, 26, 328));
    p.setBrush(QColor(240, 120, 100));
    p.drawRoundedRect(QRectF(820, 380, 80, 20), 8, 8);
    p.setPen(QPen(QColor(90, 90, 100), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(860, 382), QPointF(890, 260));
    p.drawLine(QPointF(890, 260), QPointF(835, 200));
    p.setPen(line);
    p.setBrush(QColor(240, 120, 100));
    QPainterPath shade;
    shade.moveTo(850, 180);
    shade.lineTo(775, 200);
    shade.lineTo(815, 245);
    shade.closeSubpath();
    p.drawPath(shade);

    // notebook on the desk, a little raised at the far edge
    p.setBrush(Qt::white);
    QPainterPath book;
    book.moveTo(560, 398);
    book.lineTo(720, 390);
    book.lineTo(722, 382);
    book.lineTo(562, 390);
    book.closeSubpath();
    p.drawPath(book);

    // legs: thigh on the seat, shin straight down, foot flat on the floor
    p.setBrush(trousers);
    p.drawRoundedRect(QRectF(250, 420, 250, 56), 26, 26);
    p.drawRoundedRect(QRectF(450, 440, 52, 290), 22, 22);
    p.setBrush(QColor(230, 90, 80));
    p.drawRoundedRect(QRectF(440, 720, 110, 34), 16, 16);

    // body: straight back
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(230, 230, 110, 250), 45, 45);

    // arm: shoulder to elbow resting on the desk, forearm forward to the pencil
    p.setBrush(shirt);
    QPainterPath upper;
    upper.moveTo(275, 260);
    upper.lineTo(310, 250);
    upper.lineTo(470, 380);
    upper.lineTo(440, 400);
    upper.closeSubpath();
    p.drawPath(upper);
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(440, 366, 170, 30), 14, 14);
    p.drawEllipse(QRectF(590, 356, 44, 40));
    // pencil
    p.setPen(QPen(QColor(230, 170, 30), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(600, 345), QPointF(640, 386));
    p.setPen(line);

    // head: up and looking at the notebook
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(268, 190, 44, 50), 10, 10); // neck
    p.drawEllipse(QRectF(220, 70, 150, 150));
    p.setBrush(hair);
    QPainterPath hairCap;
    hairCap.moveTo(222, 150);
    hairCap.cubicTo(205, 60, 330, 30, 370, 110);
    hairCap.cubicTo(330, 95, 280, 100, 262, 150);
    hairCap.closeSubpath();
    p.drawPath(hairCap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 40));
    p.drawEllipse(QRectF(333, 128, 14, 16)); // eye
    p.setBrush(QColor(255, 160, 160, 160));
    p.drawEllipse(QRectF(320, 160, 26, 16)); // cheek
    p.setPen(QPen(skinLine, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(330, 170, 30, 20), 200 * 16, 120 * 16); // smile

    if (detailed) {
        // dotted line of sight from eye to notebook
        QPen sight(QColor(120, 120, 140), 4, Qt::CustomDashLine, Qt::RoundCap);
        sight.setDashPattern({0.01, 3});
        p.setPen(sight);
        p.drawLine(QPointF(350, 140), QPointF(620, 385));
    }
    p.restore();

    const auto at = [&box](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width() / 1000.0, box.top() + y * box.height() / 800.0);
    };
    return {at(232, 330), at(500, 740), at(640, 390), at(830, 210), at(485, 262), at(450, 395)};
}

// The notebook seen from above, turned a little, with the writing hand below it.
void drawTiltedNotebook(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRuleLine.darker(130), 5));
    p.setBrush(QColor(250, 245, 230));
    p.drawRoundedRect(box, 40, 40);
    p.translate(box.center());
    p.rotate(-20);
    const QRectF sheet(-box.width() * 0.28, -box.height() * 0.36, box.width() * 0.56, box.height() * 0.72);
    p.setPen(QPen(QColor(150, 150, 170), 4));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(kRuleLine, 3));
    for (qreal y = sheet.top() + 50; y < sheet.bottom() - 20; y += 45)
        p.drawLine(QPointF(sheet.left() + 20, y), QPointF(sheet.right() - 20, y));
    p.setPen(QPen(kBaseLine, 3));
    p.drawLine(QPointF(sheet.left() + 60, sheet.top() + 10), QPointF(sheet.left() + 60, sheet.bottom() - 10));
    p.rotate(20);
    // the axis of the desk, to show the turn
    QPen axis(QColor(160, 160, 170), 3, Qt::DashLine);
    p.setPen(axis);
    p.drawLine(QPointF(0, -box.height() * 0.45), QPointF(0, box.height() * 0.45));
    p.restore();
}

void drawCaption(QPainter &p, const QPointF &labelAt, const QPointF &target, const QString &text, Qt::Alignment side)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = andikaForCapHeight(52, true);
    const QFontMetricsF fm(f);
    const qreal w = fm.horizontalAdvance(text) + 60;
    const qreal h = 110;
    const QRectF bubble(side & Qt::AlignRight ? labelAt.x() - w : labelAt.x(), labelAt.y() - h / 2, w, h);
    QPointF from = bubble.center();
    from.setX(side & Qt::AlignRight ? bubble.right() : bubble.left());
    p.setPen(QPen(QColor(230, 120, 60), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, target);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 120, 60));
    p.drawEllipse(target, 14, 14);
    p.setPen(QPen(QColor(230, 120, 60), 5));
    p.setBrush(QColor(255, 246, 225));
    p.drawRoundedRect(bubble, 40, 40);
    p.setFont(f);
    p.setPen(kConsonantInk);
    p.drawText(bubble, Qt::AlignCenter, text);
    p.restore();
}

bool writeSittingSheet(const QString &dir)
{
    Pdf pdf(dir + QStringLiteral("/DuzOtur.pdf"), QStringLiteral("düz otur"));
    QPainter p(&pdf.writer);
    p.setRenderHint(QPainter::Antialiasing);

    p.setFont(andikaForCapHeight(130, true));
    p.setPen(kVowelInk);
    p.drawText(QRectF(0, 110, kPageW, 260), Qt::AlignCenter, QStringLiteral("Düz otur!"));
    p.setFont(font(QStringLiteral("Andika"), 64));
    p.setPen(kText);
    p.drawText(QRectF(0, 360, kPageW, 100), Qt::AlignCenter, QStringLiteral("Yazanda belə otur:"));

    const QRectF scene(kMargin + 240, 560, 1760, 1408);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 246, 255));
    p.drawRoundedRect(scene.adjusted(-160, -60, 160, 40), 80, 80);
    const SittingParts parts = drawSittingChild(p, scene, true);

    drawCaption(p, QPointF(kMargin, 760), parts.back, QStringLiteral("Kürək düz"), Qt::AlignLeft);
    drawCaption(p, QPointF(kMargin, 1780), parts.feet, QStringLiteral("Ayaqlar yerdə"), Qt::AlignLeft);
    drawCaption(p, QPointF(kPageW - kMargin, 620), parts.lamp, QStringLiteral("Yaxşı işıq"), Qt::AlignRight);
    drawCaption(p, QPointF(kPageW - kMargin, 1180), parts.notebook, QStringLiteral("Göz dəftərdən 30 sm"), Qt::AlignRight);
    drawCaption(p, QPointF(kMargin, 1330), parts.elbow, QStringLiteral("Dirsəklər masada"), Qt::AlignLeft);

    // the notebook from above, turned a little
    const QRectF top(kPageW / 2 - 560, 2160, 1120, 860);
    drawTiltedNotebook(p, top);
    drawCaption(p, QPointF(kMargin, 2300), QPointF(top.left() + 230, top.top() + 330), QStringLiteral("Dəftər bir az əyri"),
                Qt::AlignLeft);

    p.setFont(font(QStringLiteral("Andika"), 60));
    p.setPen(kText);
    p.drawText(QRectF(kMargin, 3080, kPageW - 2 * kMargin, 240), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Qələmi yüngül tut. Yoruldunsa, bir az dincəl."));
    drawFooter(p, QStringLiteral("QARVEL · düz otur"));
    return p.end();
}

// ---- button faces, 92 × 50 with alpha: drawn four times larger, then scaled down ----

constexpr int kFaceW = 92;
constexpr int kFaceH = 50;
constexpr int kFaceScale = 4;

QImage faceCanvas(const QColor &background)
{
    QImage img(kFaceW * kFaceScale, kFaceH * kFaceScale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(background.darker(125), 6));
    p.setBrush(background);
    p.drawRoundedRect(QRectF(3, 3, img.width() - 6, img.height() - 6), 36, 36);
    return img;
}

// Scales down and writes the caption at its final size, so it stays crisp.
// Each face at its designed size and at double size beside it ("name@2x.png"), the caption drawn
// through the image's pixel ratio, for screens of a device pixel ratio of 2.
bool finishFace(const QImage &big, const QString &caption, const QString &path)
{
    for (const int ratio : {1, 2}) {
        QImage face = big.scaled(kFaceW * ratio, kFaceH * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32);
        face.setDevicePixelRatio(ratio);
        QPainter p(&face);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(40, 50, 100));
        p.drawText(QRectF(0, kFaceH - 15, kFaceW, 13), Qt::AlignCenter, caption);
        p.end();
        gen::savePng(face, ratio == 1 ? path : gen::doubleSizePath(path));
    }
    return true;
}

bool writeFaces(const QString &dir)
{
    bool ok = true;
    const QRectF art(0, 0, kFaceW * kFaceScale, (kFaceH - 14) * kFaceScale); // above the caption

    { // sitting straight
        QImage img = faceCanvas(QColor(220, 238, 255));
        QPainter p(&img);
        drawSittingChild(p, QRectF(art.center().x() - 95, art.top() + 10, 190, 134), false);
        p.end();
        ok &= finishFace(img, QStringLiteral("düz otur"), dir + QStringLiteral("/DuzOtur.png"));
    }
    { // the alphabet: three letter tiles
        QImage img = faceCanvas(QColor(255, 240, 210));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const char *letters[] = {"A", "B", "C"};
        const QColor inks[] = {kVowelInk, kConsonantInk, kConsonantInk};
        const QColor cards[] = {kVowelCard, kConsonantCard, kConsonantCard};
        const QFont f = andikaForCapHeight(70, true);
        for (int i = 0; i < 3; ++i) {
            const QRectF tile(art.center().x() - 165 + i * 112, art.top() + 22, 100, 110);
            p.setPen(QPen(inks[i].lighter(140), 5));
            p.setBrush(cards[i]);
            p.drawRoundedRect(tile, 18, 18);
            p.setFont(f);
            p.setPen(inks[i]);
            p.drawText(tile, Qt::AlignCenter, QString::fromLatin1(letters[i]));
        }
        p.end();
        ok &= finishFace(img, QStringLiteral("AZ əlifba"), dir + QStringLiteral("/AZ_Elifba_Ox.png"));
    }
    { // a blank page with writing rules
        QImage img = faceCanvas(QColor(230, 245, 225));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF page(art.center().x() - 70, art.top() + 14, 140, 128);
        p.setPen(QPen(QColor(150, 150, 170), 4));
        p.setBrush(Qt::white);
        p.drawRect(page);
        for (int r = 0; r < 3; ++r) {
            const qreal base = page.top() + 42 + r * 36;
            drawRules(p, page.left() + 12, page.right() - 12, base, 26, 14);
        }
        p.end();
        ok &= finishFace(img, QStringLiteral("boş"), dir + QStringLiteral("/SpeedButtonBos.png"));
    }
    { // handwriting: a pencil writing a line
        QImage img = faceCanvas(QColor(255, 230, 235));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(font(QStringLiteral("Andika"), 110, false, true));
        p.setPen(kConsonantInk);
        p.drawText(QRectF(art.left() + 30, art.top(), 200, art.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Aa"));
        p.translate(art.center().x() + 78, art.center().y() + 10);
        p.rotate(-45);
        p.scale(0.85, 0.85);
        // pencil lying with its tip at the left, eraser at the right
        p.setPen(QPen(QColor(120, 80, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tip;
        tip.moveTo(-95, 0);
        tip.lineTo(-60, -16);
        tip.lineTo(-60, 16);
        tip.closeSubpath();
        p.setBrush(QColor(245, 215, 170));
        p.drawPath(tip);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(-90, 0), 6, 4);
        p.setBrush(QColor(250, 195, 40));
        p.drawRect(QRectF(-60, -16, 120, 32));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(60, -16, 14, 32));
        p.setBrush(QColor(245, 140, 160));
        p.drawRoundedRect(QRectF(74, -16, 24, 32), 8, 8);
        p.end();
        ok &= finishFace(img, QStringLiteral("əlyazma"), dir + QStringLiteral("/ELyazma.png"));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: gen_sheets <pdf dir> <faces dir>\n";
        return 2;
    }
    const QString pdfDir = QString::fromLocal8Bit(argv[1]);
    const QString faceDir = QString::fromLocal8Bit(argv[2]);
    gen::requireFonts({"Andika", "Noto Color Emoji", "DejaVu Sans"});
    bool ok = true;
    for (const LetterEntry &l : AlphabetCatalogue::all())
        ok &= writeLetterSheet(pdfDir, l);
    ok &= writeSittingSheet(pdfDir);
    ok &= writeAlphabetSheet(pdfDir);
    ok &= writeBlankSheet(pdfDir);
    ok &= writeFaces(faceDir);
    if (!ok) {
        err << "writing failed\n";
        return 1;
    }
    return 0;
}
