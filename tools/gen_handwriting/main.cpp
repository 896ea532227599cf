// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the handwriting section's pictures:
//   <image dir>/<CODE>.JPG     the 32 handwriting pictures, capital and small letter in joined
//                              school cursive on the slanted rules of a first-grade notebook, with
//                              a numbered dot and arrow where each stroke starts (900 x 335,
//                              progressive JPEG);
//   <image dir>/Qramatika.JPG  vowels (back and front) and consonants (900 x 335);
//   <asset dir>/list1_*.png, list2_*.png, list3_*.png   the button faces (96 x 96, transparent),
//                              each also at double size (list1_0@2x.png, 192 x 192);
//   <docs dir>/handwriting.png the contact sheet: every letter form, the 32 key words joined, and
//                              a line of words, on copybook rules.
// Usage: gen_handwriting <dist/Qarvel20/IMAGE dir> <assets/handwriting dir> [<docs dir>]
// The letters' strokes and their place in the picture come from content/, which the print
// sheets and the handwriting section's tracing share.
#include "common/toolkit.h"
#include "content/catalogue.h"
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "content/handwriting_picture.h"
#include "strokes/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kPictureW = strokes::kPictureWidth;
constexpr int kPictureH = strokes::kPictureHeight;
constexpr int kFace = 96;
constexpr int kJpegQuality = 88;

using gen::fail;
using gen::font;
using gen::require;
using gen::saveJpeg;
using gen::savePng;

struct Letter {
    const char *code;
    bool vowel;
    const char *capital; // UTF-8, one letter each
    const char *small;
};

// The 32 letters in alphabet order; their strokes come from the shared handwriting model.
constexpr std::array<Letter, 32> kLetters{{
    {"A", true, "A", "a"},    {"B", false, "B", "b"},   {"C", false, "C", "c"},   {"CC", false, "Ç", "ç"},
    {"D", false, "D", "d"},   {"E", true, "E", "e"},    {"EE", true, "Ə", "ə"},   {"F", false, "F", "f"},
    {"G", false, "G", "g"},   {"GG", false, "Ğ", "ğ"},  {"H", false, "H", "h"},   {"X", false, "X", "x"},
    {"II", true, "I", "ı"},   {"I", true, "İ", "i"},    {"J", false, "J", "j"},   {"K", false, "K", "k"},
    {"Q", false, "Q", "q"},   {"L", false, "L", "l"},   {"M", false, "M", "m"},   {"N", false, "N", "n"},
    {"O", true, "O", "o"},    {"OO", true, "Ö", "ö"},   {"P", false, "P", "p"},   {"R", false, "R", "r"},
    {"S", false, "S", "s"},   {"SS", false, "Ş", "ş"},  {"T", false, "T", "t"},   {"U", true, "U", "u"},
    {"UU", true, "Ü", "ü"},   {"V", false, "V", "v"},   {"Y", false, "Y", "y"},   {"Z", false, "Z", "z"},
}};
static_assert(kLetters.size() == AlphabetCatalogue::count);

// Button faces: list1 holds the vowels in the button table's order, list2 the consonants.
constexpr std::array<const char *, 9> kVowelFaces{"A", "O", "U", "II", "E", "EE", "I", "OO", "UU"};
constexpr std::array<const char *, 23> kConsonantFaces{"B", "C", "CC", "D", "F", "G", "GG", "H",
                                                       "J", "K", "L", "M", "N", "P", "Q", "R",
                                                       "S", "SS", "T", "V", "X", "Y", "Z"};
static_assert(kVowelFaces.size() + kConsonantFaces.size() == kLetters.size());

// The board's two letter colours (0x00BBGGRR 3277005 and 9195570) and the front vowels' red (255).
const QColor kCrimson(205, 0, 50);
const QColor kDarkBlue(50, 80, 140);
const QColor kRed(255, 0, 0);
const QColor kPaper(255, 253, 246);
const QColor kRuleBlue(110, 150, 215);
const QColor kMargin(235, 120, 130);

const Letter &letter(const char *code)
{
    for (const Letter &l : kLetters)
        if (qstrcmp(l.code, code) == 0)
            return l;
    fail(QStringLiteral("no letter %1").arg(QString::fromLatin1(code)));
}

// ---------------------------------------------------------------------------------------------
// Handwriting pictures

using Rules = strokes::PictureRules;

void drawNotebook(QPainter &p, const Rules &r, qreal slant)
{
    p.fillRect(QRect(0, 0, kPictureW, kPictureH), kPaper);
    // Slanted guide lines of the first-grade notebook, between the top and the base rule.
    p.setPen(QPen(QColor(190, 210, 240), 1));
    const qreal rise = r.descLine - r.capLine + 20;
    for (qreal x = -200; x < kPictureW + 200; x += 38)
        p.drawLine(QPointF(x, r.descLine + 10), QPointF(x + rise * slant, r.capLine - 10));
    // The three writing rules and the line below for the long letters.
    p.setPen(QPen(kRuleBlue, 2.2));
    p.drawLine(QPointF(0, r.capLine), QPointF(kPictureW, r.capLine));
    p.drawLine(QPointF(0, r.baseLine), QPointF(kPictureW, r.baseLine));
    p.setPen(QPen(kRuleBlue, 1.8, Qt::DashLine));
    p.drawLine(QPointF(0, r.midLine), QPointF(kPictureW, r.midLine));
    p.setPen(QPen(QColor(165, 190, 230), 1.4));
    p.drawLine(QPointF(0, r.descLine), QPointF(kPictureW, r.descLine));
    p.setPen(QPen(kMargin, 2));
    p.drawLine(QPointF(46, 0), QPointF(46, kPictureH));
}

QImage handwritingPicture(const Letter &l)
{
    const QString cap = QString::fromUtf8(l.capital);
    const QString small = QString::fromUtf8(l.small);
    const strokes::PictureLayout g = strokes::pictureLayout(cap, small);
    QImage img(kPictureW, kPictureH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawNotebook(p, g.rules, strokes::kSlant);

    const QColor ink = l.vowel ? kCrimson : kDarkBlue;
    for (const auto &[letter, t] : {std::pair{cap, g.capital()}, std::pair{small, g.small()}}) {
        p.fillPath(strokes::pictureInk(letter, t, g.penWidth), ink);
        strokes::drawStartMarks(p, strokes::write(letter), t, g.unit);
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------------
// Contact sheet: the whole model at a glance, for the README and for anyone who reviews the hand

// One line of copybook rules across the sheet.
void drawContactRules(QPainter &p, qreal left, qreal right, qreal base, qreal xh)
{
    p.setPen(QPen(QColor(214, 226, 246), 1));
    for (qreal x = left; x + 2 * xh * strokes::kSlant <= right; x += xh * 1.2)
        p.drawLine(QPointF(x, base), QPointF(x + 2 * xh * strokes::kSlant, base - 2 * xh));
    p.setPen(QPen(kRuleBlue, 1.4));
    p.drawLine(QPointF(left, base - 2 * xh), QPointF(right, base - 2 * xh));
    p.drawLine(QPointF(left, base), QPointF(right, base));
    p.setPen(QPen(kRuleBlue, 1.2, Qt::DashLine));
    p.drawLine(QPointF(left, base - xh), QPointF(right, base - xh));
}

// Writes the texts one after the other along the line, `space` design units apart.
void writeAlong(QPainter &p, const QStringList &texts, qreal left, qreal base, qreal xh, qreal space, const QColor &ink)
{
    const qreal unit = xh / strokes::kXHeight;
    qreal x = left;
    for (const QString &text : texts) {
        const strokes::Written w = strokes::write(text);
        const QRectF box = strokes::slantedBounds(w);
        const QTransform t = strokes::placement(QPointF(x - box.left() * unit, base), xh);
        strokes::drawInk(p, w, t, 0.11 * xh, ink);
        x += (box.width() + space) * unit;
    }
}

QImage contactSheet()
{
    constexpr int width = 1600;
    constexpr qreal xh = 32;
    constexpr qreal pitch = 3.9 * xh;
    constexpr qreal left = 40, right = width - 40;
    QStringList pairs;
    const QString all = strokes::alphabet();
    const int half = int(all.size() / 2);
    for (int i = 0; i < half; ++i)
        pairs << all.mid(i, 1) + QLatin1Char(' ') + all.mid(half + i, 1);
    QStringList words;
    for (const LetterEntry &e : AlphabetCatalogue::all())
        words << QString::fromUtf8(e.keyWord).trimmed();
    const QList<QStringList> lines = {pairs.mid(0, 11), pairs.mid(11, 11), pairs.mid(22),
                                      words.mid(0, 8), words.mid(8, 8), words.mid(16, 8), words.mid(24),
                                      {QString::fromUtf8("dəvə ördək soğan qarpız şir")}};
    const int height = int(40 + lines.size() * pitch);
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), kPaper);
    qreal base = 40 + 2.5 * xh;
    for (const QStringList &line : lines) {
        drawContactRules(p, left, right, base, xh);
        writeAlong(p, line, left + 20, base, xh, line.size() > 8 ? 6 : 7, kDarkBlue);
        base += pitch;
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------------
// Grammar picture

void drawTile(QPainter &p, const QRectF &r, const QColor &fill, const QColor &edge)
{
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, r.height() * 0.22, r.height() * 0.22);
}

void drawCentred(QPainter &p, const QRectF &r, const QString &text, const QFont &f, const QColor &c)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawLetterRow(QPainter &p, QPointF topLeft, qreal size, qreal step, const QStringList &letters,
                   const QColor &fill, const QColor &edge, const QColor &ink)
{
    const QFont f = font("Andika", size * 0.62, true);
    for (int i = 0; i < letters.size(); ++i) {
        const QRectF r(topLeft + QPointF(i * step, 0), QSizeF(size, size));
        drawTile(p, r, fill, edge);
        drawCentred(p, r.translated(0, -size * 0.04), letters[i], f, ink);
    }
}

QImage grammarPicture()
{
    QImage img(kPictureW, kPictureH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient bg(0, 0, 0, kPictureH);
    bg.setColorAt(0, QColor(255, 251, 236));
    bg.setColorAt(1, QColor(250, 244, 226));
    p.fillRect(img.rect(), bg);

    const QColor heading(60, 60, 70);
    const QFont headFont = font("Andika", 27, true);
    const QFont labelFont = font("Andika", 19, true);
    const QFont noteFont = font("Andika", 17);

    // Vowels: back vowels in crimson, front vowels in red, each group in its own band.
    const QRectF vowelBand(14, 10, 872, 150);
    p.setPen(QPen(QColor(235, 190, 195), 2));
    p.setBrush(QColor(255, 244, 245));
    p.drawRoundedRect(vowelBand, 22, 22);
    p.setFont(headFont);
    p.setPen(kCrimson);
    p.drawText(QRectF(34, 14, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Saitlər"));
    p.setFont(noteFont);
    p.setPen(heading);
    p.drawText(QRectF(300, 14, 566, 40), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("Əlifbada 32 hərf var: 9 sait, 23 samit."));

    const qreal tile = 62;
    const qreal step = 72;
    const QRectF back(30, 56, 330, 96);
    const QRectF front(396, 56, 474, 96);
    drawTile(p, back, QColor(255, 226, 232), QColor(225, 150, 165));
    drawTile(p, front, QColor(255, 236, 214), QColor(235, 170, 120));
    drawCentred(p, QRectF(back.left(), back.top() + 2, back.width(), 26),
                QString::fromUtf8("qalın saitlər"), labelFont, kCrimson);
    drawCentred(p, QRectF(front.left(), front.top() + 2, front.width(), 26),
                QString::fromUtf8("incə saitlər"), labelFont, kRed);
    const QStringList backVowels{QStringLiteral("a"), QString::fromUtf8("ı"), QStringLiteral("o"), QStringLiteral("u")};
    const QStringList frontVowels{QStringLiteral("e"), QString::fromUtf8("ə"), QStringLiteral("i"),
                                  QString::fromUtf8("ö"), QString::fromUtf8("ü")};
    const qreal rowTop = back.top() + 28;
    drawLetterRow(p, QPointF(back.center().x() - (3 * step + tile) / 2, rowTop), tile, step, backVowels,
                  Qt::white, QColor(225, 150, 165), kCrimson);
    drawLetterRow(p, QPointF(front.center().x() - (4 * step + tile) / 2, rowTop), tile, step, frontVowels,
                  Qt::white, QColor(235, 170, 120), kRed);

    // Consonants, in alphabet order, in two rows.
    const QRectF consonantBand(14, 168, 872, 158);
    p.setPen(QPen(QColor(175, 195, 230), 2));
    p.setBrush(QColor(236, 243, 255));
    p.drawRoundedRect(consonantBand, 22, 22);
    p.setFont(headFont);
    p.setPen(kDarkBlue);
    p.drawText(QRectF(34, 170, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Samitlər"));
    QStringList consonants;
    for (const Letter &l : kLetters)
        if (!l.vowel)
            consonants << QString::fromUtf8(l.small);
    require(consonants.size() == 23, QStringLiteral("23 consonants"));
    const qreal cTile = 50;
    const qreal cStep = 57;
    const QStringList firstRow = consonants.mid(0, 12);
    const QStringList secondRow = consonants.mid(12);
    const qreal rowW = 11 * cStep + cTile;
    const qreal cLeft = 450 - rowW / 2 + 70;
    drawLetterRow(p, QPointF(cLeft, 212), cTile, cStep, firstRow, Qt::white, QColor(150, 175, 220), kDarkBlue);
    drawLetterRow(p, QPointF(cLeft + cStep / 2, 268), cTile, cStep, secondRow, Qt::white, QColor(150, 175, 220),
                  kDarkBlue);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------------------------
// Button faces

// ratio 2 gives the same face at double size, drawn by the same code through the image's pixel
// ratio, for screens of a device pixel ratio of 2.
QImage emptyFace(qreal ratio)
{
    QImage img(qRound(kFace * ratio), qRound(kFace * ratio), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::transparent);
    return img;
}

QImage letterFace(const Letter &l, qreal ratio)
{
    QImage img = emptyFace(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor ink = l.vowel ? kCrimson : kDarkBlue;
    const QColor fill = l.vowel ? QColor(255, 240, 243) : QColor(236, 243, 255);
    const QColor edge = l.vowel ? QColor(240, 175, 188) : QColor(165, 190, 232);
    const QRectF tile(5, 5, 86, 86);
    // soft shadow, then the tile
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(tile.translated(0, 3), 20, 20);
    p.setPen(QPen(edge, 2.5));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 20, 20);
    const QString pair = QString::fromUtf8(l.capital) + QLatin1Char(' ') + QString::fromUtf8(l.small);
    QFont f = font("Andika", 40, true);
    // Keep the pair inside the tile; the dotted and two-dotted capitals need the room above.
    QPainterPath path;
    path.addText(0, 0, f, pair);
    QRectF box = path.boundingRect();
    const qreal fit = std::min(70.0 / box.width(), 68.0 / box.height());
    if (fit < 1.0) {
        f.setPixelSize(qRound(40 * fit));
        path = QPainterPath();
        path.addText(0, 0, f, pair);
        box = path.boundingRect();
    }
    // centre on the letters' body so pairs with and without marks share one baseline
    const QFontMetricsF fm(f);
    const qreal baseline = tile.center().y() + fm.capHeight() / 2;
    path.translate(tile.center().x() - box.center().x(), baseline);
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path, ink);
    p.end();
    return img;
}

QImage headerFace(const QString &word, const QColor &ink, const QColor &fill, const QColor &edge,
                  const QStringList &sample, qreal ratio)
{
    QImage img = emptyFace(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF tile(4, 4, 88, 88);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(tile.translated(0, 3), 20, 20);
    p.setPen(QPen(ink, 3));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 20, 20);
    // a few sample letters above the group's name
    QFont sf = font("Andika", 25, true);
    const QString letters = sample.join(QLatin1Char(' '));
    drawCentred(p, QRectF(tile.left(), 12, tile.width(), 40), letters, sf, edge);
    QFont f = font("Andika", 20, true);
    const qreal w = QFontMetricsF(f).horizontalAdvance(word);
    if (w > 80)
        f.setPixelSize(qFloor(20 * 80 / w));
    drawCentred(p, QRectF(tile.left(), 52, tile.width(), 30), word, f, ink);
    p.end();
    return img;
}

// The tool faces sit on 92 x 68 buttons: the drawing keeps to the middle band of the picture.
QImage grammarFace(qreal ratio)
{
    QImage img = emptyFace(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // an open book
    const QColor cover(60, 140, 90);
    QPainterPath left, right;
    left.moveTo(48, 30);
    left.cubicTo(38, 24, 20, 22, 10, 26);
    left.lineTo(10, 72);
    left.cubicTo(20, 68, 38, 70, 48, 76);
    left.closeSubpath();
    right.moveTo(48, 30);
    right.cubicTo(58, 24, 76, 22, 86, 26);
    right.lineTo(86, 72);
    right.cubicTo(76, 68, 58, 70, 48, 76);
    right.closeSubpath();
    p.setPen(QPen(cover, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(6, 30, 84, 50), 6, 6);
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(left);
    p.drawPath(right);
    const QFont f = font("Andika", 22, true);
    drawCentred(p, QRectF(12, 30, 36, 40), QStringLiteral("A"), f, kCrimson);
    drawCentred(p, QRectF(48, 30, 36, 40), QStringLiteral("b"), f, kDarkBlue);
    p.end();
    return img;
}

QImage printerFace(qreal ratio)
{
    QImage img = emptyFace(ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor body(90, 110, 150);
    // the sheet coming out of the top
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 16, 40, 30));
    // printer body
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(10, 38, 76, 32), 8, 8);
    p.setBrush(QColor(70, 85, 120));
    p.drawRect(QRectF(22, 62, 52, 8));
    // the printed page with a letter on it
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 60, 44, 22));
    p.setBrush(QColor(120, 220, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(76, 47), 3.5, 3.5);
    const QFont f = font("Andika", 17, true, true);
    drawCentred(p, QRectF(26, 58, 44, 24), QString::fromUtf8("Aa"), f, kCrimson);
    p.end();
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // A closer look at a few words for whoever works on the letter forms: gen_handwriting
    // --preview <png> <text>; every word on its own line of rules, large.
    if (argc == 4 && qstrcmp(argv[1], "--preview") == 0) {
        const QStringList words = QString::fromUtf8(argv[3]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        constexpr qreal xh = 90, pitch = 4 * xh;
        QImage img(1500, int(40 + pitch * words.size()), QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(img.rect(), kPaper);
        qreal base = 40 + 2.5 * xh;
        for (const QString &word : words) {
            drawContactRules(p, 20, 1480, base, xh);
            const strokes::Written w = strokes::write(word);
            const QTransform t = strokes::placement(QPointF(80, base), xh);
            strokes::drawInk(p, w, t, 0.11 * xh, kDarkBlue);
            strokes::drawStartMarks(p, w, t, xh * 2 / 21.0);
            base += pitch;
        }
        p.end();
        savePng(img, QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc != 3 && argc != 4)
        fail(QStringLiteral("usage: gen_handwriting <image dir> <asset dir> [<docs dir>]"));
    const QDir images(QString::fromLocal8Bit(argv[1]));
    const QDir assets(QString::fromLocal8Bit(argv[2]));
    require(images.exists() && assets.exists(), QStringLiteral("output folders must exist"));
    gen::requireFonts({"Andika", "DejaVu Sans"});

    // The strokes are the shared model's; the letters, their order and their kind are the
    // program's catalogue, and a row that disagrees stops the run.
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const LetterEntry &e = AlphabetCatalogue::all()[i];
        const Letter &l = kLetters[i];
        require(qstrcmp(l.code, e.code) == 0 && qstrcmp(l.capital, e.capital) == 0 && qstrcmp(l.small, e.small) == 0 &&
                    l.vowel == e.isVowel() && strokes::has(QString::fromUtf8(l.capital)) &&
                    strokes::has(QString::fromUtf8(l.small)),
                QStringLiteral("letter %1 is not the catalogue's %2").arg(QLatin1String(l.code), e.codeText()));
    }

    for (const Letter &l : kLetters)
        saveJpeg(handwritingPicture(l), images.filePath(QString::fromLatin1(l.code) + QStringLiteral(".JPG")), kJpegQuality);
    saveJpeg(grammarPicture(), images.filePath(QStringLiteral("Qramatika.JPG")), kJpegQuality);
    if (argc == 4)
        savePng(contactSheet(), QDir(QString::fromLocal8Bit(argv[3])).filePath(QStringLiteral("handwriting.png")));

    // Every face at its designed size and at double size beside it ("name@2x.png").
    const auto saveFace = [&](const std::function<QImage(qreal)> &draw, const QString &name) {
        savePng(draw(1), assets.filePath(name));
        savePng(draw(2), gen::doubleSizePath(assets.filePath(name)));
    };
    for (size_t i = 0; i < kVowelFaces.size(); ++i)
        saveFace([&](qreal r) { return letterFace(letter(kVowelFaces[i]), r); },
                 QStringLiteral("list1_%1.png").arg(i));
    saveFace([](qreal r) {
        return headerFace(QString::fromUtf8("saitlər"), kCrimson, QColor(255, 250, 235), QColor(235, 120, 140),
                          {QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("o")}, r);
    }, QStringLiteral("list1_9.png"));
    for (size_t i = 0; i < kConsonantFaces.size(); ++i)
        saveFace([&](qreal r) { return letterFace(letter(kConsonantFaces[i]), r); },
                 QStringLiteral("list2_%1.png").arg(i));
    saveFace([](qreal r) {
        return headerFace(QString::fromUtf8("samitlər"), kDarkBlue, QColor(255, 250, 235), QColor(110, 140, 200),
                          {QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("m")}, r);
    }, QStringLiteral("list2_23.png"));
    saveFace(grammarFace, QStringLiteral("list3_0.png"));
    saveFace(printerFace, QStringLiteral("list3_1.png"));

    return 0;
}
