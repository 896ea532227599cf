// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the pictures of the info section (flamingo, the two keyboards, the freeware badge,
// the children with letters, the carpet ornament, the three button faces) and the rhyme
// sheet about the fox.
// Usage: gen_info <root>: writes <root>/assets/info/* (each also as name@2x.png at double size)
// and <root>/dist/Qarvel20/PDF/Tulku.pdf.
#include "common/emoji.h"
#include "common/toolkit.h"
#include "content/catalogue.h"
#include "content/colors.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The program's two letter colours: crimson for vowels, dark blue for consonants.
const QColor kVowel = Colors::Crimson.toQColor();
const QColor kConsonant = Colors::DarkBlue.toQColor();
const QColor kInk(40, 50, 110);

// The program's catalogue tells vowels from consonants, as the letter buttons colour them.
bool isVowel(const QString &letter)
{
    const LetterEntry *e = letter.size() == 1 ? AlphabetCatalogue::byCharacter(letter.at(0)) : nullptr;
    return e && e->isVowel();
}

// The colour met most often inside `area`: the flat skin colour of an emoji face.
QColor commonColour(const QImage &img, const QRect &area)
{
    QHash<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[img.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgba(best);
}

void drawCentredText(QPainter &p, const QRectF &box, const QString &text, const QFont &f, const QColor &c)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, text);
}

// A picture of w × h at a pixel ratio: the same drawing fills it at the designed size (1) and at
// double size (2), for screens of a device pixel ratio of 2.
QImage canvas(int w, int h, qreal ratio)
{
    QImage img = gen::transparentImage(qRound(w * ratio), qRound(h * ratio));
    img.setDevicePixelRatio(ratio);
    return img;
}

QImage opaqueCanvas(int w, int h, qreal ratio, const QColor &fill)
{
    QImage img(qRound(w * ratio), qRound(h * ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(fill);
    return img;
}

// ---------------------------------------------------------------------------------------
// Flamingo, 161 × 240, standing on one leg in a little pond.

QImage flamingo(qreal ratio)
{
    QImage img = canvas(161, 240, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor pink(248, 132, 168);
    const QColor deep(226, 80, 128);
    const QColor light(255, 190, 210);
    const QColor outline(190, 60, 105);

    // pond
    p.setPen(Qt::NoPen);
    QRadialGradient pond(QPointF(80, 226), 70, QPointF(80, 226));
    pond.setColorAt(0, QColor(150, 210, 250, 230));
    pond.setColorAt(1, QColor(150, 210, 250, 0));
    p.setBrush(pond);
    p.drawEllipse(QPointF(80, 226), 72, 12);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(48, 220, 64, 12), 20 * 16, 140 * 16);
    p.drawArc(QRectF(30, 224, 30, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(104, 224, 30, 8), 30 * 16, 120 * 16);

    // legs: the standing one straight down, the other folded with the foot tucked back
    const QPen leg(QColor(232, 110, 140), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(leg);
    p.drawLine(QPointF(80, 140), QPointF(80, 224));
    p.drawEllipse(QPointF(80, 182), 2.4, 3.2); // knee
    QPainterPath folded;
    folded.moveTo(74, 140);
    folded.lineTo(60, 176);
    folded.lineTo(86, 170);
    p.drawPath(folded);
    p.setPen(QPen(QColor(232, 110, 140), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 224), QPointF(92, 226));
    p.drawLine(QPointF(80, 224), QPointF(70, 226));

    // tail feathers
    p.setPen(QPen(outline, 1.4));
    p.setBrush(deep);
    QPainterPath tail;
    tail.moveTo(42, 112);
    tail.quadTo(16, 118, 10, 134);
    tail.quadTo(26, 132, 34, 128);
    tail.quadTo(22, 142, 22, 150);
    tail.quadTo(40, 138, 52, 132);
    tail.closeSubpath();
    p.drawPath(tail);

    // neck: an S from the breast up to the head
    QPainterPath neck;
    neck.moveTo(108, 108);
    neck.cubicTo(132, 88, 130, 68, 106, 62);
    neck.cubicTo(82, 56, 84, 36, 98, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 13, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    p.setPen(QPen(pink, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);

    // body
    p.setPen(QPen(outline, 1.4));
    QLinearGradient bodyFill(QPointF(40, 90), QPointF(110, 150));
    bodyFill.setColorAt(0, light);
    bodyFill.setColorAt(1, pink);
    p.setBrush(bodyFill);
    p.save();
    p.translate(78, 120);
    p.rotate(-14);
    p.drawEllipse(QPointF(0, 0), 44, 27);
    p.restore();

    // wing, with three feather lines
    p.setBrush(deep);
    QPainterPath wing;
    wing.moveTo(98, 106);
    wing.cubicTo(80, 96, 50, 104, 38, 124);
    wing.cubicTo(60, 122, 80, 124, 100, 118);
    wing.closeSubpath();
    p.drawPath(wing);
    p.setPen(QPen(light, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(56, 116), QPointF(82, 112));
    p.drawLine(QPointF(50, 121), QPointF(78, 118));

    // head
    p.setPen(QPen(outline, 1.4));
    p.setBrush(pink);
    p.drawEllipse(QPointF(104, 28), 13, 12);

    // bent beak: pale root, black tip
    QPainterPath beak;
    beak.moveTo(112, 20);
    beak.quadTo(128, 20, 132, 32);
    beak.quadTo(134, 42, 128, 50);
    beak.quadTo(126, 38, 112, 34);
    beak.closeSubpath();
    p.setBrush(QColor(255, 240, 225));
    p.drawPath(beak);
    QPainterPath tip;
    tip.moveTo(131, 30);
    tip.quadTo(135, 42, 128, 50);
    tip.quadTo(127, 40, 123, 35);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 40));
    p.drawPath(tip);

    // eye
    p.setBrush(QColor(40, 30, 40));
    p.drawEllipse(QPointF(106, 24), 3.2, 3.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(107, 23), 1.1, 1.1);
    // cheek
    p.setBrush(QColor(255, 110, 140, 150));
    p.drawEllipse(QPointF(100, 32), 3.5, 2.4);
    return img;
}

// ---------------------------------------------------------------------------------------
// Keyboards, 496 × 150, opaque: the three letter rows where the Azerbaijani layout has them.

constexpr int kKeyPitch = 36;
constexpr int kKeyW = 33;
constexpr int kKeyH = 42;
constexpr std::array<int, 3> kRowTop{8, 54, 100};
// Where the first letter of each row starts, after the wide key at the row's left.
constexpr std::array<int, 3> kRowStart{60, 66, 98};

const std::array<const char *, 3> kSmallRows{"qüertyuiopöğ", "asdfghjklıə", "zxcvbnmçş"};
const std::array<const char *, 3> kCapitalRows{"QÜERTYUİOPÖĞ", "ASDFGHJKLIƏ", "ZXCVBNMÇŞ"};

void drawKey(QPainter &p, const QRectF &r, bool modifier)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 190));
    p.drawRoundedRect(r.translated(0, 2), 6, 6); // shadow under the cap
    QLinearGradient cap(r.topLeft(), r.bottomLeft());
    cap.setColorAt(0, modifier ? QColor(214, 222, 240) : QColor(255, 255, 255));
    cap.setColorAt(1, modifier ? QColor(190, 200, 226) : QColor(238, 242, 252));
    p.setPen(QPen(QColor(130, 142, 178), 1));
    p.setBrush(cap);
    p.drawRoundedRect(r, 6, 6);
}

QImage keyboard(const std::array<const char *, 3> &rows, qreal ratio)
{
    QImage img = opaqueCanvas(496, 150, ratio, QColor(200, 210, 234));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // the case of the keyboard
    QLinearGradient body(QPointF(0, 0), QPointF(0, 150));
    body.setColorAt(0, QColor(226, 232, 248));
    body.setColorAt(1, QColor(204, 214, 238));
    p.setPen(QPen(QColor(140, 152, 190), 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1, 1, 494, 148), 10, 10);

    const QFont letterFont = gen::font("Andika", 27, true);
    const QFont symbolFont = gen::font("DejaVu Sans", 16, true);
    const QColor symbolInk(90, 100, 140);

    // the wide keys at the ends of the rows
    struct Wide { qreal left, width; int row; const char *symbol; };
    const std::array<Wide, 5> wide{{{7, 50, 0, "⇥"}, {7, 56, 1, "⇪"}, {462, 27, 1, "↵"},
                                    {7, 88, 2, "⇧"}, {422, 67, 2, "⇧"}}};
    for (const Wide &w : wide) {
        const QRectF r(w.left, kRowTop[w.row], w.width, kKeyH);
        drawKey(p, r, true);
        drawCentredText(p, r, QString::fromUtf8(w.symbol), symbolFont, symbolInk);
    }

    for (int row = 0; row < 3; ++row) {
        const QString letters = QString::fromUtf8(rows[row]);
        for (int i = 0; i < letters.size(); ++i) {
            const QRectF r(kRowStart[row] + i * kKeyPitch, kRowTop[row], kKeyW, kKeyH);
            drawKey(p, r, false);
            const QString letter = letters.mid(i, 1);
            drawCentredText(p, r.adjusted(0, -2, 0, -2), letter, letterFont,
                            isVowel(letter) ? kVowel : kConsonant);
        }
    }
    return img;
}

// ---------------------------------------------------------------------------------------
// The badge "pulsuz proqram / freeware", 226 × 88, on the colour of its panel.

void drawStar(QPainter &p, QPointF c, qreal outer, qreal inner, int points, qreal turn = -90)
{
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = (turn + i * 180.0 / points) * M_PI / 180.0;
        const qreal r = (i % 2) ? inner : outer;
        star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.drawPolygon(star);
}

QImage badge(qreal ratio)
{
    QImage img = opaqueCanvas(226, 88, ratio, QColor(50, 80, 140)); // the panel behind it
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF plate(5, 5, 216, 78);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 45, 90));
    p.drawRoundedRect(plate.translated(2, 3), 20, 20);
    QLinearGradient gold(plate.topLeft(), plate.bottomLeft());
    gold.setColorAt(0, QColor(255, 226, 90));
    gold.setColorAt(1, QColor(255, 170, 40));
    p.setBrush(gold);
    p.setPen(QPen(QColor(200, 110, 20), 2));
    p.drawRoundedRect(plate, 20, 20);
    // stitched inner edge
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.6, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(5, 5, -5, -5), 15, 15);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    drawStar(p, QPointF(22, 44), 8, 3.4, 5);
    drawStar(p, QPointF(204, 44), 8, 3.4, 5);

    drawCentredText(p, QRectF(33, 12, 160, 34), QString::fromUtf8("pulsuz proqram"),
                    gen::fitted(QString::fromUtf8("pulsuz proqram"), gen::font("Andika", 25, true), 158), kConsonant);
    drawCentredText(p, QRectF(33, 44, 160, 30), QString::fromUtf8("freeware"), gen::font("Andika", 23, true, true),
                    kVowel);
    return img;
}

// ---------------------------------------------------------------------------------------
// Children with letters, 346 × 153: three children, each with a letter block, and a few
// small letters floating around them.

void drawBlock(QPainter &p, const QRectF &r, const QColor &c, const QString &letter)
{
    const qreal d = 7; // depth of the cube
    QPolygonF top{r.topLeft(), r.topLeft() + QPointF(d, -d), r.topRight() + QPointF(d, -d), r.topRight()};
    QPolygonF side{r.topRight(), r.topRight() + QPointF(d, -d), r.bottomRight() + QPointF(d, -d), r.bottomRight()};
    p.setPen(QPen(c.darker(160), 1.2));
    p.setBrush(c.lighter(125));
    p.drawPolygon(top);
    p.setBrush(c.darker(125));
    p.drawPolygon(side);
    p.setBrush(c);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 6, 6);
    drawCentredText(p, r.adjusted(0, -2, 0, -2), letter, gen::font("Andika", r.height() * 0.62, true),
                    isVowel(letter) ? kVowel : kConsonant);
}

QImage children(qreal ratio)
{
    QImage img = canvas(346, 153, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // floating letters behind the children
    struct Float { qreal x, y, size; const char *letter; QColor colour; };
    const std::array<Float, 7> floats{{{6, 30, 30, "ş", QColor(255, 214, 80)},
                                       {104, 4, 26, "ü", QColor(140, 230, 160)},
                                       {216, 2, 28, "ğ", QColor(255, 170, 200)},
                                       {318, 26, 30, "ç", QColor(160, 210, 255)},
                                       {118, 74, 24, "ı", QColor(255, 214, 80)},
                                       {218, 72, 24, "ö", QColor(160, 210, 255)},
                                       {10, 92, 24, "i", QColor(255, 170, 200)}}};
    for (const Float &f : floats) {
        p.setFont(gen::font("Andika", f.size, true));
        p.setPen(f.colour);
        p.drawText(QPointF(f.x, f.y + f.size), QString::fromUtf8(f.letter));
    }

    struct Child { const char *face; qreal centre; const char *letter; QColor block; };
    const std::array<Child, 3> kids{{{"\U0001F467\U0001F3FB", 62, "A", QColor(250, 110, 110)},
                                     {"\U0001F9D2\U0001F3FD", 173, "Ə", QColor(255, 196, 60)},
                                     {"\U0001F466\U0001F3FC", 284, "B", QColor(100, 195, 120)}}};
    for (const Child &k : kids) {
        // the face drawn from enough pixels for the ratio: the emoji font's own size at 1
        QImage face = gen::emoji(QString::fromUtf8(k.face), ratio > 1 ? 218 : 109)
                          .scaled(qRound(78 * ratio), qRound(78 * ratio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        face.setDevicePixelRatio(ratio);
        p.drawImage(QPointF(k.centre - face.deviceIndependentSize().width() / 2.0, 8), face);
        // hands in the colour of the child's cheek
        const QColor skin = commonColour(face, QRect(face.width() * 2 / 10, face.height() * 60 / 100,
                                                      face.width() * 6 / 10, face.height() * 15 / 100));
        // arms holding the block up in front
        const QRectF block(k.centre - 30, 84, 56, 56);
        p.setPen(QPen(skin, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(k.centre - 22, 80), QPointF(k.centre - 32, 102));
        p.drawLine(QPointF(k.centre + 22, 80), QPointF(k.centre + 30, 102));
        drawBlock(p, block, k.block, QString::fromUtf8(k.letter));
        // hands on the block's sides
        p.setPen(QPen(skin.darker(125), 1));
        p.setBrush(skin);
        p.drawEllipse(QPointF(k.centre - 31, 106), 6, 6);
        p.drawEllipse(QPointF(k.centre + 30, 106), 6, 6);
    }
    return img;
}

// ---------------------------------------------------------------------------------------
// Ornament, 281 × 497: a carpet with a patterned border and three stepped medallions (göl)
// in its field; the field is left transparent so the panel's colour shows through.

const QColor kCarpetRed(165, 28, 40);
const QColor kCarpetNavy(28, 42, 98);
const QColor kCarpetIvory(250, 240, 214);
const QColor kCarpetGold(232, 168, 40);
const QColor kCarpetGreen(40, 120, 90);

// A rhomb whose edges are staircases of `steps` steps, the carpet's way of drawing a diagonal.
QPolygonF steppedRhomb(QPointF c, qreal halfW, qreal halfH, int steps)
{
    QPolygonF poly;
    const qreal dx = halfW / steps;
    const qreal dy = halfH / steps;
    // four quarters, each as steps from one vertex to the next
    const std::array<QPointF, 4> start{QPointF(0, -halfH), QPointF(halfW, 0), QPointF(0, halfH), QPointF(-halfW, 0)};
    const std::array<QPointF, 4> dir{QPointF(dx, dy), QPointF(-dx, dy), QPointF(-dx, -dy), QPointF(dx, -dy)};
    for (int q = 0; q < 4; ++q) {
        QPointF pt = c + start[q];
        for (int s = 0; s < steps; ++s) {
            poly << pt;
            // move sideways first on the top half, down first on the bottom: staircase
            if (q % 2 == 0)
                pt += QPointF(dir[q].x(), 0);
            else
                pt += QPointF(0, dir[q].y());
            poly << pt;
            if (q % 2 == 0)
                pt += QPointF(0, dir[q].y());
            else
                pt += QPointF(dir[q].x(), 0);
        }
    }
    return poly;
}

QPolygonF rhomb(QPointF c, qreal halfW, qreal halfH)
{
    return QPolygonF{c + QPointF(0, -halfH), c + QPointF(halfW, 0), c + QPointF(0, halfH), c + QPointF(-halfW, 0)};
}

void eightPointStar(QPainter &p, QPointF c, qreal r)
{
    p.save();
    p.translate(c);
    p.drawRect(QRectF(-r * 0.7, -r * 0.7, r * 1.4, r * 1.4));
    p.rotate(45);
    p.drawRect(QRectF(-r * 0.7, -r * 0.7, r * 1.4, r * 1.4));
    p.restore();
}

// Ram's-horn hooks curling out of a point, left and right.
void hooks(QPainter &p, QPointF at, qreal size, bool up)
{
    const qreal s = up ? -1 : 1;
    QPainterPath path;
    path.moveTo(at);
    path.cubicTo(at + QPointF(size, s * size * 0.2), at + QPointF(size * 1.2, s * size), at + QPointF(size * 0.5, s * size));
    path.moveTo(at);
    path.cubicTo(at + QPointF(-size, s * size * 0.2), at + QPointF(-size * 1.2, s * size), at + QPointF(-size * 0.5, s * size));
    p.drawPath(path);
}

void gol(QPainter &p, QPointF c)
{
    p.setPen(QPen(kCarpetNavy, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    hooks(p, c + QPointF(0, -56), 12, true);
    hooks(p, c + QPointF(0, 56), 12, false);

    p.setPen(QPen(kCarpetNavy, 1.4));
    p.setBrush(kCarpetNavy);
    p.drawPolygon(steppedRhomb(c, 90, 56, 6));
    p.setBrush(kCarpetRed);
    p.setPen(QPen(kCarpetIvory, 1.6));
    p.drawPolygon(steppedRhomb(c, 76, 46, 5));
    p.setBrush(kCarpetIvory);
    p.setPen(QPen(kCarpetNavy, 1.2));
    p.drawPolygon(rhomb(c, 44, 28));
    p.setBrush(kCarpetGreen);
    p.drawPolygon(rhomb(c, 30, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(kCarpetGold);
    eightPointStar(p, c, 12);
    p.setBrush(kCarpetRed);
    p.drawEllipse(c, 4, 4);
    // little flowers on the red ring, left and right
    p.setBrush(kCarpetIvory);
    for (qreal sx : {-1.0, 1.0}) {
        p.drawPolygon(rhomb(c + QPointF(sx * 60, 0), 7, 7));
        p.drawPolygon(rhomb(c + QPointF(sx * 26, -32), 4, 4));
        p.drawPolygon(rhomb(c + QPointF(sx * 26, 32), 4, 4));
    }
}

QImage ornament(qreal ratio)
{
    const int w = 281;
    const int h = 497;
    QImage img = canvas(w, h, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal band = 26; // width of the outer border
    const QRectF outer(1, 1, w - 2, h - 2);
    const QRectF inner = outer.adjusted(band, band, -band, -band);

    // outer border: a red band with ivory rhombs, framed by navy lines
    QPainterPath border;
    border.addRect(outer);
    border.addRect(inner);
    border.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(kCarpetRed);
    p.drawPath(border);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCarpetNavy, 3));
    p.drawRect(outer.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(kCarpetGold, 1.5));
    p.drawRect(outer.adjusted(5, 5, -5, -5));
    p.drawRect(inner.adjusted(-4, -4, 4, 4));
    p.setPen(QPen(kCarpetNavy, 2));
    p.drawRect(inner);

    // motifs along the band: rhombs with a navy heart, alternating with small stars
    const qreal mid = band / 2 + 1;
    auto motif = [&](QPointF c, int i) {
        if (i % 2 == 0) {
            p.setPen(QPen(kCarpetNavy, 1));
            p.setBrush(kCarpetIvory);
            p.drawPolygon(rhomb(c, 8, 8));
            p.setBrush(kCarpetNavy);
            p.drawPolygon(rhomb(c, 3.5, 3.5));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(kCarpetGold);
            eightPointStar(p, c, 4.5);
        }
    };
    const qreal step = 20;
    const int across = int((w - 2 * band) / step);
    const qreal startX = (w - (across - 1) * step) / 2;
    for (int i = 0; i < across; ++i) {
        motif(QPointF(startX + i * step, mid), i);
        motif(QPointF(startX + i * step, h - mid), i);
    }
    const int down = int((h - 2 * band) / step);
    const qreal startY = (h - (down - 1) * step) / 2;
    for (int i = 0; i < down; ++i) {
        motif(QPointF(mid, startY + i * step), i);
        motif(QPointF(w - mid, startY + i * step), i);
    }
    // corner stars
    p.setPen(Qt::NoPen);
    p.setBrush(kCarpetIvory);
    for (QPointF c : {QPointF(mid, mid), QPointF(w - mid, mid), QPointF(mid, h - mid), QPointF(w - mid, h - mid)})
        eightPointStar(p, c, 8);

    // inner guard: a gold zigzag running round the field
    p.setPen(QPen(kCarpetGold, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const QRectF guard = inner.adjusted(4, 4, -4, -4);
    auto zigzag = [&](QPointF a, QPointF b, QPointF normal) {
        const qreal len = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int n = int(len / 8);
        QPolygonF line;
        for (int i = 0; i <= n; ++i) {
            const QPointF pt = a + (b - a) * (qreal(i) / n);
            line << pt + normal * ((i % 2) ? 5.0 : 0.0);
        }
        p.drawPolyline(line);
    };
    zigzag(guard.topLeft(), guard.topRight(), QPointF(0, 1));
    zigzag(guard.bottomLeft(), guard.bottomRight(), QPointF(0, -1));
    zigzag(guard.topLeft(), guard.bottomLeft(), QPointF(1, 0));
    zigzag(guard.topRight(), guard.bottomRight(), QPointF(-1, 0));

    // field: three medallions stacked, stars between them; the rest stays transparent
    const qreal cx = w / 2.0;
    const std::array<qreal, 3> golY{inner.top() + 80, h / 2.0, inner.bottom() - 80};
    for (qreal y : golY)
        gol(p, QPointF(cx, y));
    p.setPen(QPen(kCarpetNavy, 1));
    p.setBrush(kCarpetRed);
    for (int i = 0; i < 2; ++i) {
        const qreal y = (golY[i] + golY[i + 1]) / 2;
        eightPointStar(p, QPointF(cx, y), 10);
        eightPointStar(p, QPointF(inner.left() + 26, y), 7);
        eightPointStar(p, QPointF(inner.right() - 26, y), 7);
    }
    // small corner triangles of the field
    p.setBrush(kCarpetNavy);
    p.setPen(Qt::NoPen);
    const qreal t = 22;
    const QRectF f = guard.adjusted(7, 7, -7, -7);
    p.drawPolygon(QPolygonF{f.topLeft(), f.topLeft() + QPointF(t, 0), f.topLeft() + QPointF(0, t)});
    p.drawPolygon(QPolygonF{f.topRight(), f.topRight() + QPointF(-t, 0), f.topRight() + QPointF(0, t)});
    p.drawPolygon(QPolygonF{f.bottomLeft(), f.bottomLeft() + QPointF(t, 0), f.bottomLeft() + QPointF(0, -t)});
    p.drawPolygon(QPolygonF{f.bottomRight(), f.bottomRight() + QPointF(-t, 0), f.bottomRight() + QPointF(0, -t)});
    return img;
}

// ---------------------------------------------------------------------------------------
// Button faces, 96 × 96: a small keyboard under a big key with two letters.

QImage keyboardFace(const QString &letters, const QColor &capColour, qreal ratio)
{
    QImage img = canvas(96, 96, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // keyboard body with three rows of little keys
    const QRectF body(6, 50, 84, 40);
    p.setPen(QPen(QColor(110, 122, 160), 1.5));
    p.setBrush(QColor(214, 222, 242));
    p.drawRoundedRect(body, 7, 7);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        const int count = 8 - row;
        const qreal left = body.left() + 6 + row * 4;
        for (int i = 0; i < count; ++i) {
            p.setBrush(i % 3 == row % 3 ? capColour.lighter(130) : QColor(255, 255, 255));
            p.drawRoundedRect(QRectF(left + i * 9.2, body.top() + 5 + row * 11, 7.5, 8.5), 2, 2);
        }
    }

    // the big key above it
    const QRectF cap(12, 4, 72, 46);
    p.setBrush(capColour.darker(140));
    p.drawRoundedRect(cap.translated(0, 3), 10, 10);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0, capColour.lighter(115));
    g.setColorAt(1, capColour);
    p.setPen(QPen(capColour.darker(150), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(cap, 10, 10);
    drawCentredText(p, cap.adjusted(0, -3, 0, -3), letters, gen::font("Andika", 36, true), Qt::white);
    return img;
}

// The program's logo: a bright tile with "Ə", kept inside the middle 64 × 64, which is all
// that the logo button shows.
QImage logo(qreal ratio)
{
    QImage img = canvas(96, 96, ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(19, 18, 58, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 40, 10, 110));
    p.drawRoundedRect(tile.translated(1.5, 2.5), 14, 14);
    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0, QColor(255, 236, 90));
    g.setColorAt(1, QColor(255, 150, 30));
    p.setPen(QPen(QColor(205, 95, 15), 2));
    p.setBrush(g);
    p.drawRoundedRect(tile, 14, 14);
    // gloss on the upper half
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(tile.left() + 5, tile.top() + 4, tile.width() - 10, tile.height() * 0.38), 10, 10);

    QPainterPath letter;
    const QFont f = gen::font("Andika", 54, true);
    const QString text = QString::fromUtf8("Ə");
    const QFontMetricsF fm(f);
    const QRectF tight = fm.tightBoundingRect(text);
    letter.addText(tile.center() - tight.center(), f, text);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letter);
    p.setPen(Qt::NoPen);
    p.setBrush(kVowel);
    p.drawPath(letter);
    return img;
}

// ---------------------------------------------------------------------------------------
// The rhyme sheet: two A4 pages in large type, with the fox and its friends.

struct Stanza {
    std::array<const char *, 4> lines;
};

const std::array<Stanza, 4> kRhyme{{
    {{"Tülkü, tülkü, tünbəki,", "Qıpqırmızıdır kürkü.", "Quyruğu uzun, yumşaq,", "Meşədə gəzir oynaq."}},
    {{"Gəldi hinin yanına,", "Baxdı toyuq-cücəyə.", "Toyuq dedi: «Qaq-qaq-qaq!", "Tülkü, bizdən ol uzaq!»"}},
    {{"Tülkü dedi: «Qorxmayın,", "Mən sizə dost olaram.", "Gəlin birgə oynayaq,", "Çəmənlikdə qaçaq!»"}},
    {{"Axşam düşdü meşəyə,", "Ay çıxdı göy üzünə.", "Tülkü qaçdı yuvaya,", "Getdi şirin yuxuya."}},
}};
static_assert(kRhyme.size() == 4);

// The frame and its cream paper keep 12 mm from the page's edges (75 dots at 150 dpi): many
// printers cannot print the outer 10 mm, and a background to the edge would be cut there.
void pageBackground(QPainter &p, const QRectF &page)
{
    p.setPen(QPen(QColor(240, 140, 50), 10));
    p.setBrush(QColor(255, 250, 236));
    p.drawRoundedRect(page.adjusted(75, 75, -75, -75), 50, 50);
    p.setPen(QPen(QColor(250, 200, 120), 4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page.adjusted(97, 97, -97, -97), 36, 36);
}

qreal drawStanza(QPainter &p, const Stanza &s, qreal left, qreal top, qreal lineHeight)
{
    const QFont verse = gen::font("Andika", 56, false);
    p.setFont(verse);
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        p.setPen(i == 0 ? QColor(190, 70, 20) : kInk);
        p.drawText(QPointF(left, top + (i + 1) * lineHeight), QString::fromUtf8(s.lines[i]));
    }
    return top + s.lines.size() * lineHeight;
}


bool rhymeSheet(const QString &path)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(150);
    pdf.setTitle(QString::fromUtf8("Tülkü"));
    pdf.setCreator(QStringLiteral("QARVEL"));

    QPainter p;
    if (!p.begin(&pdf)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF page(0, 0, pdf.width(), pdf.height());
    const qreal left = 200;
    const qreal lineHeight = 94;

    // page 1: title, the fox, the first two verses
    pageBackground(p, page);
    drawCentredText(p, QRectF(0, 110, page.width(), 130), QString::fromUtf8("Tülkü"), gen::font("Andika", 110, true),
                    QColor(220, 90, 20));
    gen::drawEmoji(p, "\U0001F98A", QPointF(page.width() / 2, 450), 300);
    gen::drawEmoji(p, "\U0001F332", QPointF(page.width() / 2 - 300, 500), 150);
    gen::drawEmoji(p, "\U0001F333", QPointF(page.width() / 2 + 300, 500), 150);
    qreal y = drawStanza(p, kRhyme[0], left, 640, lineHeight);
    y = drawStanza(p, kRhyme[1], left, y + 70, lineHeight);
    gen::drawEmoji(p, "\U0001F414", QPointF(page.width() - 180, y - 175), 150);
    gen::drawEmoji(p, "\U0001F424", QPointF(page.width() - 150, y - 45), 90);

    // page 2: the last two verses, the friends playing and the night
    pdf.newPage();
    pageBackground(p, page);
    gen::drawEmoji(p, "\U0001F98A", QPointF(page.width() / 2 - 170, 250), 200);
    gen::drawEmoji(p, "\U0001F414", QPointF(page.width() / 2 + 40, 270), 150);
    gen::drawEmoji(p, "\U0001F424", QPointF(page.width() / 2 + 190, 300), 100);
    y = drawStanza(p, kRhyme[2], left, 420, lineHeight);
    y = drawStanza(p, kRhyme[3], left, y + 70, lineHeight);
    gen::drawEmoji(p, "\U0001F319", QPointF(page.width() - 250, y - 260), 130);
    gen::drawEmoji(p, "\u2B50", QPointF(page.width() - 380, y - 320), 50);
    gen::drawEmoji(p, "\u2B50", QPointF(page.width() - 170, y - 130), 40);
    drawCentredText(p, QRectF(0, y + 90, page.width(), 110), QString::fromUtf8("Gecəniz xeyrə qalsın!"),
                    gen::font("Andika", 62, true), QColor(190, 70, 20));
    gen::drawEmoji(p, "\U0001F634", QPointF(page.width() / 2, y + 330), 150);
    p.end();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        gen::fail(QStringLiteral("usage: gen_info <root>"));
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QDir assets(root + QStringLiteral("/assets/info"));
    gen::requireFonts({"Andika", "DejaVu Sans", "Noto Color Emoji"});

    // Every picture at its designed size and at double size beside it ("name@2x.png"), which the
    // program draws on screens of a device pixel ratio of 2.
    const auto save = [&](const std::function<QImage(qreal)> &draw, const char *name,
                          const std::function<void(const QImage &, const QString &)> &write) {
        const QString path = assets.filePath(QString::fromLatin1(name));
        write(draw(1), path);
        const QString twice = assets.filePath(QFileInfo(path).completeBaseName() + QStringLiteral("@2x.png"));
        if (draw(1).hasAlphaChannel())
            gen::savePng(draw(2), twice);
        else
            gen::savePngRgb(draw(2), twice);
    };
    const auto png = [](const QImage &img, const QString &path) { gen::savePng(img, path); };
    const auto gif = [](const QImage &img, const QString &path) { gen::saveGif(img, path); };
    const auto jpeg = [](const QImage &img, const QString &path) { gen::saveJpeg(img, path, 90); };
    save(flamingo, "Image_Flaminqo.png", png);
    save([](qreal r) { return keyboard(kCapitalRows, r); }, "Image_Klaviatura_G.gif", gif);
    save([](qreal r) { return keyboard(kSmallRows, r); }, "Image_Klaviatura_K.gif", gif);
    save(badge, "Image3.jpg", jpeg);
    save(children, "Image1.png", png);
    save(ornament, "Image_Ornament.png", png);
    save([](qreal r) { return keyboardFace(QString::fromUtf8("aə"), QColor(70, 180, 110), r); }, "list0.png", png);
    save([](qreal r) { return keyboardFace(QString::fromUtf8("AƏ"), QColor(245, 130, 40), r); }, "list1.png", png);
    save(logo, "list2.png", png);
    const QString sheet = root + QStringLiteral("/dist/Qarvel20/PDF/Tulku.pdf");
    gen::require(QDir().mkpath(QFileInfo(sheet).absolutePath()) && rhymeSheet(sheet), QStringLiteral("cannot write ") + sheet);
    return 0;
}
