// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the pictures of the numbers section: the hundred-board with its birds, the ten
// numbered covers, the chart of signs and shapes, the thousand tile and the ten digit
// pictures: <root>/assets/numbers/* and <root>/dist/Qarvel20/IMAGE/0.gif … 9.gif.
// Usage: gen_numbers <root>
#include "common/toolkit.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Where the covers sit on the panel, and where the board picture sits: every bird cell
// must lie exactly under its cover, so the board's cells are placed from the same numbers.
constexpr std::array<int, 10> kCoverLeft{129, 205, 282, 358, 434, 510, 586, 662, 738, 813};
constexpr int kCoverTop = 16;
// Cover positions are panel coordinates, and subtracting this origin turns them into board
// coordinates. Column 0 then starts at 129 − 117 = 12 and row 0 at 16 − 4 = 12, so moving the
// board on the panel means changing these two values and redrawing the picture.
constexpr int kBoardLeft = 117;
constexpr int kBoardTop = 4;
constexpr int kCellW = 70;
constexpr int kCellH = 60;
constexpr int kBoardW = 778;
constexpr int kBoardH = 624;
static_assert(kCoverLeft.size() == 10);
// The left edges ascend, so checking the last column covers the others: 813 − 117 + 70 = 766 of
// 778, which leaves the same 12 pixels as on the left. The rows end at 12 + 600 = 612 of 624.
static_assert(kCoverLeft.back() - kBoardLeft + kCellW <= kBoardW, "last column fits the board");
static_assert(kCoverTop - kBoardTop + 10 * kCellH <= kBoardH, "ten rows fit the board");

// One cheerful colour per column, used for its birds and, paler, for its cover.
const std::array<QColor, 10> kColumnColor{
    QColor(255, 206, 60),  QColor(255, 150, 70),  QColor(250, 110, 120), QColor(230, 120, 200),
    QColor(160, 125, 235), QColor(80, 155, 240),  QColor(50, 195, 200),  QColor(100, 195, 100),
    QColor(175, 210, 60),  QColor(240, 175, 50)};

const QColor kInk(40, 50, 110);
const QColor kBeak(255, 140, 20);

// A round little bird looking right. Designed in a box about 54 × 46 around `centre`.
void drawBird(QPainter &p, QPointF centre, qreal scale, const QColor &body)
{
    // Callers draw many birds with one painter, so the transform, pens and brushes set here are
    // undone by the matching restore at the end.
    p.save();
    // Translating before scaling keeps `centre` in the caller's coordinates. In the other order
    // the position would be multiplied by `scale` too. Pen widths grow with the bird, as these
    // pens are not cosmetic.
    p.translate(centre);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dark = body.darker(135);
    const QPen outline(dark.darker(130), 1.4);

    // tail
    QPainterPath tail;
    // Tail and feet come before the body, whose ellipse then hides their inner ends. The tail's
    // root points, (-16, 2) and (-17, 10), both lie inside that ellipse.
    tail.moveTo(-16, 2);
    tail.lineTo(-28, -8);
    tail.quadTo(-27, 4, -17, 10);
    tail.closeSubpath();
    p.setPen(outline);
    p.setBrush(dark);
    p.drawPath(tail);

    // feet
    p.setPen(QPen(kBeak.darker(110), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-5, 18), QPointF(-6, 25));
    p.drawLine(QPointF(5, 18), QPointF(6, 25));
    p.drawLine(QPointF(-6, 25), QPointF(-10, 26));
    p.drawLine(QPointF(6, 25), QPointF(2, 26));

    // body and belly
    p.setPen(outline);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 1), 20, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(gen::mix(body, Qt::white, 0.55));
    p.drawEllipse(QPointF(5, 8), 12, 9);

    // wing
    p.save();
    // Moving the origin to the wing's middle first makes the rotation turn the wing about itself.
    // The inner save and restore keep that turn away from the tuft and the face.
    p.translate(-5, 4);
    p.rotate(-18);
    p.setPen(outline);
    p.setBrush(dark);
    p.drawEllipse(QPointF(0, 0), 10, 6.5);
    p.restore();

    // tuft
    p.setPen(QPen(dark.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The restore above brought back the belly's brush, and drawPath fills even open curves, so
    // without this the tufts would become filled slivers.
    p.setBrush(Qt::NoBrush);
    QPainterPath tuft;
    tuft.moveTo(-2, -16);
    tuft.quadTo(-4, -23, 1, -24);
    tuft.moveTo(2, -17);
    tuft.quadTo(3, -23, 8, -22);
    p.drawPath(tuft);

    // beak
    QPainterPath beak;
    beak.moveTo(17, -5);
    beak.lineTo(27, -1);
    beak.lineTo(17, 3);
    beak.closeSubpath();
    p.setPen(QPen(kBeak.darker(130), 1.2));
    p.setBrush(kBeak);
    p.drawPath(beak);

    // cheek and eye
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 150, 150));
    p.drawEllipse(QPointF(12, 3), 3.5, 2.6);
    p.setBrush(Qt::white);
    p.setPen(QPen(dark.darker(150), 1.0));
    // White, pupil and glint are stacked in this order. The pupil's centre lies 1.2 to the right
    // of the white's, which makes the bird look the way its beak points.
    p.drawEllipse(QPointF(9, -6), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 40));
    p.drawEllipse(QPointF(10.2, -5.6), 2.7, 2.9);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11.1, -6.8), 0.9, 0.9);
    p.restore();
}

// An empty nest of twigs, for the picture of 0.
void drawNest(QPainter &p, QPointF centre, qreal w, qreal h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor straw(190, 130, 70);
    const QColor twig(130, 80, 40);
    const QRectF bowl(centre.x() - w / 2, centre.y() - h / 2, w, h);
    // the hollow
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 35));
    p.drawEllipse(QRectF(bowl.left() + w * 0.08, bowl.top(), w * 0.84, h * 0.42));
    // the bowl: the lower half of an ellipse below the hollow's middle
    QPainterPath path;
    path.moveTo(bowl.left(), bowl.top() + h * 0.21);
    // This ellipse runs from 0.58h above the bowl's top to its bottom, so its middle is at 0.21h,
    // level with the starting point. Qt counts angles counter-clockwise, so 180 degrees from 180
    // goes from the left end through the bottom to the right end.
    path.arcTo(QRectF(bowl.left(), bowl.top() - h * 0.58, w, h * 1.58), 180, 180);
    // The front rim sags back to the start and passes the middle at about 0.355h. The hollow
    // reaches down to 0.42h, so the bowl, painted later, covers its lower edge and seems to stand
    // in front of it.
    path.quadTo(bowl.center().x(), bowl.top() + h * 0.50, bowl.left(), bowl.top() + h * 0.21);
    p.setBrush(straw);
    p.setPen(QPen(twig, 2.5));
    p.drawPath(path);
    // twigs woven across the bowl
    p.setPen(QPen(twig, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const qreal y = bowl.top() + h * (0.36 + 0.07 * i);
        const qreal inset = w * (0.03 + 0.012 * i * i);
        QPainterPath t;
        t.moveTo(bowl.left() + inset, y);
        t.quadTo(bowl.center().x(), y + h * 0.12 * ((i % 2) ? 1 : -0.4), bowl.right() - inset, y - h * 0.03);
        p.drawPath(t);
    }
    // a few loose straws sticking out of the rim
    p.setPen(QPen(straw.darker(115), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(bowl.left() + w * 0.02, bowl.top() + h * 0.18), QPointF(bowl.left() - w * 0.06, bowl.top() + h * 0.05));
    p.drawLine(QPointF(bowl.right() - w * 0.03, bowl.top() + h * 0.20), QPointF(bowl.right() + w * 0.05, bowl.top() + h * 0.02));
    p.drawLine(QPointF(bowl.center().x() + w * 0.2, bowl.top() + h * 0.08), QPointF(bowl.center().x() + w * 0.26, bowl.top() - h * 0.06));
    p.restore();
}

// A QImage made from a size has uninitialised pixels, so it is filled before a painter blends
// antialiased edges or translucent colours into it.
QImage newImage(int w, int h, QImage::Format format = QImage::Format_ARGB32)
{
    QImage img(w, h, format);
    img.fill(Qt::white);
    return img;
}

// The board's cell of column k, row r, in the board picture's own coordinates.
QRect boardCell(int k, int r)
{
    // For example, k = 9, r = 9 gives x = 813 − 117 = 696 and y = 12 + 540 = 552. Both indices
    // must be 0 to 9, as the array access is unchecked.
    return {kCoverLeft[k] - kBoardLeft, kCoverTop - kBoardTop + kCellH * r, kCellW, kCellH};
}

// The tile is translucent, so the background has to be painted first to show through. The inset of
// 2.5 on each side leaves 5 pixels between tiles that touch in a column.
void drawCellTile(QPainter &p, const QRectF &cell)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(cell.adjusted(2.5, 2.5, -2.5, -2.5), 10, 10);
    p.restore();
}

void makeBoard(const QString &dir)
{
    QImage img = newImage(kBoardW, kBoardH);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, kBoardH);
    sky.setColorAt(0, QColor(190, 225, 255));
    sky.setColorAt(1, QColor(220, 242, 210));
    p.fillRect(img.rect(), sky);
    for (int k = 0; k < 10; ++k) {
        for (int r = 0; r < 10; ++r) {
            const QRect cell = boardCell(k, r);
            drawCellTile(p, cell);
            // The bird reaches about 28 left, 27 right, 24 up and 26 down of its centre, so (34,
            // 29) rather than the exact middle balances it in the 70 × 60 cell. makeTile uses the
            // same offset.
            drawBird(p, QPointF(cell.x() + 34, cell.y() + 29), 1.0, kColumnColor[k]);
        }
    }
    p.end();
    gen::savePng(img, dir + QStringLiteral("/ImageVogelZahlen.png"));
}

// Cover k: 10k + 10 in the top cell down to 10k + 1 in the bottom cell, so that cutting the
// cover from the bottom hides the small numbers first and leaves the numbers above n.
void makeCover(const QString &dir, int k)
{
    // A cover has its own origin at 0, but its rows step by kCellH just as boardCell's do, so row
    // r here matches bird row r of the same column.
    QImage img = newImage(kCellW, 10 * kCellH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // This repeats the value of kInk as a literal, so a change to kInk alone leaves the cover's
    // background as it is.
    p.fillRect(img.rect(), gen::mix(kColumnColor[k], QColor(40, 50, 110), 0.35));
    for (int r = 0; r < 10; ++r) {
        // Cover 0 runs from 10 down to 1 and cover 9 from 100 down to 91. The multiple of ten
        // therefore falls in the top row, where it gets its own tint.
        const int number = 10 * k + 10 - r;
        const QRectF cell(0, kCellH * r, kCellW, kCellH);
        const bool ten = number % 10 == 0;
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(ten ? gen::mix(kColumnColor[k], Qt::white, 0.35) : gen::mix(kColumnColor[k], Qt::white, 0.72));
        p.drawRoundedRect(cell.adjusted(3, 3, -3, -3), 10, 10);
        const QString text = QString::number(number);
        // Each number starts again at 34 pixels and shrinks until it fits in 58, so a wide number
        // such as 100 does not make the others smaller. The loop needs a font sized in pixels,
        // since pixelSize() is -1 for one sized in points.
        QFont f = gen::font("Andika", 34, true);
        while (QFontMetricsF(f).horizontalAdvance(text) > kCellW - 12)
            f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(cell, Qt::AlignCenter, text);
    }
    p.end();
    gen::savePng(img, dir + QStringLiteral("/cover%1.png").arg(k));
}

void makeTile(const QString &dir)
{
    // RGB888 has no alpha channel, so the translucent tile is blended into the sky here and the
    // bitmap holds the finished colours.
    QImage img = newImage(kCellW, kCellH, QImage::Format_RGB888);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, kCellH);
    sky.setColorAt(0, QColor(190, 225, 255));
    sky.setColorAt(1, QColor(215, 240, 215));
    p.fillRect(img.rect(), sky);
    drawCellTile(p, QRectF(0, 0, kCellW, kCellH));
    drawBird(p, QPointF(34, 29), 1.0, kColumnColor[0]);
    p.end();
    gen::saveBmp24(img, dir + QStringLiteral("/ImageKachel.bmp"));
}

// The digit pictures are stretched into a 447 × 315 box, so they are drawn at that size.
void makeDigit(const QString &dir, int n)
{
    constexpr int W = 447;
    constexpr int H = 315;
    QImage img = newImage(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(img.rect(), QColor(255, 250, 236));
    p.setPen(QPen(kColumnColor[n].darker(110), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, W - 10, H - 10), 28, 28);

    const QRectF digitBox(14, 10, 180, H - 20);
    // The digit takes the colour five columns from the frame's, so the two always differ: 7 has a
    // frame from column 7 and a digit from column 2.
    const QColor digitColor = kColumnColor[(n + 5) % 10].darker(125);
    p.setFont(gen::font("Andika", 250, true));
    p.setPen(QPen(digitColor.darker(140), 1));
    // The darker copy, moved by (3, 4), goes first so that the digit drawn over it leaves only a
    // shadow edge visible.
    p.drawText(digitBox.translated(3, 4), Qt::AlignCenter, QString::number(n));
    p.setPen(digitColor);
    p.drawText(digitBox, Qt::AlignCenter, QString::number(n));

    const QRectF area(200, 20, W - 220, H - 40);
    if (n == 0) {
        drawNest(p, area.center() + QPointF(0, 20), 200, 110);
    } else {
        // birds in rows, so a small number gets big birds and a larger one a tidy block
        static constexpr std::array<std::array<int, 3>, 10> kRows{{
            {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0},
            {3, 2, 0}, {3, 3, 0}, {3, 3, 1}, {3, 3, 2}, {3, 3, 3}}};
        // Each entry of kRows sums to its index and never grows from one row to the next. The code
        // below relies on this: the first value is the widest row, and a non-zero last value means
        // three rows.
        const auto &rowsOf = kRows[n];
        const int rows = rowsOf[2] ? 3 : (rowsOf[1] ? 2 : 1);
        const int cols = rowsOf[0];
        const qreal cw = area.width() / std::max(cols, 1);
        const qreal ch = area.height() / rows;
        // A bird is given a slot of 60 × 52 design units. For 1 the cap of 2.8 wins and the scale
        // is 2.66; for 9 the width decides, 227 / 3 / 60 = 1.26, giving about 1.2.
        const qreal scale = std::min({cw / 60, ch / 52, 2.8}) * 0.95;
        const qreal top = area.center().y() - ch * rows / 2;
        // Counts across the rows, so the colours run on from column n. With at most nine birds,
        // none repeats within a picture.
        int i = 0;
        for (int r = 0; r < rows; ++r) {
            // Shorter rows are centred using the widest row's cell width, so the single bird in
            // the last row of 7 stands under the middle column.
            const qreal left = area.center().x() - cw * rowsOf[r] / 2;
            for (int c = 0; c < rowsOf[r]; ++c, ++i)
                drawBird(p, QPointF(left + cw * (c + 0.5), top + ch * (r + 0.5)), scale, kColumnColor[(n + i) % 10]);
        }
    }
    p.end();
    gen::saveGif(img, dir + QStringLiteral("/%1.gif").arg(n));
}

// Signs drawn as thick rounded strokes, so every sign has the same weight at any size.
void drawSign(QPainter &p, QPointF c, qreal s, int which, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, s * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(color);
    // Arms reach 0.42s and the round caps add half the pen, 0.11s, so a sign extends at most 0.53s
    // from `c` along an axis. At s = 100 that is 53 pixels.
    const qreal a = s * 0.42;
    switch (which) {
    case 0: // +
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
        break;
    case 1: // −
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        break;
    case 2: { // ×
        // Diagonal arms are longer than their offsets by the square root of 2, so 0.78a gives arms
        // of about 1.1a, close to those of the plus.
        const qreal d = a * 0.78;
        p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
        p.drawLine(QPointF(c.x() - d, c.y() + d), QPointF(c.x() + d, c.y() - d));
        break;
    }
    case 3: // ÷
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        // The bar's thick pen would nearly double the dots: at s = 100 their radius is 13, and
        // half the pen would add 11.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(c.x(), c.y() - a * 0.72), s * 0.13, s * 0.13);
        p.drawEllipse(QPointF(c.x(), c.y() + a * 0.72), s * 0.13, s * 0.13);
        break;
    case 4: // =
        p.drawLine(QPointF(c.x() - a, c.y() - a * 0.4), QPointF(c.x() + a, c.y() - a * 0.4));
        p.drawLine(QPointF(c.x() - a, c.y() + a * 0.4), QPointF(c.x() + a, c.y() + a * 0.4));
        break;
    case 5: { // <
        QPolygonF v{QPointF(c.x() + a * 0.7, c.y() - a), QPointF(c.x() - a * 0.7, c.y()), QPointF(c.x() + a * 0.7, c.y() + a)};
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(v);
        break;
    }
    case 6: { // >
        QPolygonF v{QPointF(c.x() - a * 0.7, c.y() - a), QPointF(c.x() + a * 0.7, c.y()), QPointF(c.x() - a * 0.7, c.y() + a)};
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(v);
        break;
    }
    default:
        break;
    }
    p.restore();
}

// `which` has its own numbering here, separate from drawSign's. The outline stays 4 wide whatever
// `s` is, while a sign's stroke scales with it.
void drawShape(QPainter &p, QPointF c, qreal s, int which, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(140), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gen::mix(color, Qt::white, 0.25));
    const qreal a = s * 0.45;
    switch (which) {
    case 0: p.drawEllipse(c, a, a); break;
    case 1: p.drawRect(QRectF(c.x() - a * 0.9, c.y() - a * 0.9, a * 1.8, a * 1.8)); break;
    case 2: p.drawPolygon(QPolygonF{QPointF(c.x(), c.y() - a), QPointF(c.x() + a * 1.1, c.y() + a * 0.85),
                                    QPointF(c.x() - a * 1.1, c.y() + a * 0.85)});
        break;
    case 3: p.drawRect(QRectF(c.x() - a * 1.4, c.y() - a * 0.7, a * 2.8, a * 1.4)); break;
    default: break;
    }
    p.restore();
}

// `sign` chooses between drawSign and drawShape, and `which` is the case number inside that
// function, so the same number can appear once for each kind.
struct ChartItem {
    bool sign;
    int which;
    const char *name;   // UTF-8
    // Shapes use an empty string, not null, because makeChart reads the first character to decide
    // whether to draw this line.
    const char *sample; // UTF-8, a small sum that uses the sign
};

// The order here is the order of the cards, and it also decides their colours. The number of
// entries must equal the sum of perRow in makeChart, 4 + 3 + 4 = 11.
constexpr std::array<ChartItem, 11> kChart{{
    {true, 0, "toplama", "2 + 1 = 3"},
    {true, 1, "çıxma", "3 \u2212 1 = 2"},
    {true, 2, "vurma", "2 \u00d7 2 = 4"},
    {true, 3, "bölmə", "4 \u00f7 2 = 2"},
    {true, 4, "bərabərdir", "2 = 2"},
    {true, 5, "kiçikdir", "1 < 2"},
    {true, 6, "böyükdür", "3 > 1"},
    {false, 0, "dairə", ""},
    {false, 1, "kvadrat", ""},
    {false, 2, "üçbucaq", ""},
    {false, 3, "düzbucaqlı", ""},
}};

void makeChart(const QString &dir)
{
    QImage img = newImage(kBoardW, kBoardH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient bg(0, 0, 0, kBoardH);
    bg.setColorAt(0, QColor(255, 248, 230));
    bg.setColorAt(1, QColor(235, 245, 255));
    p.fillRect(img.rect(), bg);

    // rows of 4, 3 and 4 cards
    constexpr std::array<int, 3> perRow{4, 3, 4};
    constexpr qreal cardW = 180;
    constexpr qreal cardH = 192;
    constexpr qreal gapY = (kBoardH - 3 * cardH) / 4;
    int index = 0;
    for (int row = 0; row < 3; ++row) {
        const int n = perRow[row];
        // Equal gaps on both sides and between cards centre each row: 11.6 pixels for four cards,
        // 59.5 for three.
        const qreal gapX = (kBoardW - n * cardW) / (n + 1);
        const qreal top = gapY + row * (cardH + gapY);
        for (int i = 0; i < n; ++i, ++index) {
            const ChartItem &item = kChart[index];
            // Stepping by 3 through ten colours visits each one before repeating, so neighbouring
            // cards differ and only the eleventh returns to the first colour.
            const QColor color = kColumnColor[(index * 3) % 10];
            const QRectF card(gapX + i * (cardW + gapX), top, cardW, cardH);
            p.setPen(QPen(color.darker(115), 3));
            p.setBrush(gen::mix(color, Qt::white, 0.82));
            p.drawRoundedRect(card, 22, 22);
            // With its centre 66 below the card's top, a figure of size 100 ends by about 119,
            // just above the name's box at 122.
            const QPointF figure(card.center().x(), card.top() + 66);
            if (item.sign)
                drawSign(p, figure, 100, item.which, color.darker(150));
            else
                drawShape(p, figure, 100, item.which, color);
            QFont nameFont = gen::font("Andika", 28, true);
            const QString name = QString::fromUtf8(item.name);
            while (QFontMetricsF(nameFont).horizontalAdvance(name) > cardW - 14)
                nameFont.setPixelSize(nameFont.pixelSize() - 1);
            p.setFont(nameFont);
            p.setPen(kInk);
            p.drawText(QRectF(card.left(), card.top() + 122, cardW, 36), Qt::AlignCenter, name);
            if (*item.sample) {
                p.setFont(gen::font("DejaVu Sans", 20, true));
                p.setPen(color.darker(170));
                p.drawText(QRectF(card.left(), card.top() + 156, cardW, 28), Qt::AlignCenter,
                           QString::fromUtf8(item.sample));
            }
        }
    }
    p.end();
    gen::saveJpeg(img, dir + QStringLiteral("/ImageHesab.jpg"), 88);
}

} // namespace

int main(int argc, char **argv)
{
    // Font lookup and text drawing need the application object, so it is created before
    // requireFonts and the drawing functions.
    QGuiApplication app(argc, argv);
    if (argc != 2)
        gen::fail(QStringLiteral("usage: gen_numbers <root>"));
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString assets = root + QStringLiteral("/assets/numbers");
    // These are the two families the drawing code asks for. A new one used above belongs in this
    // list too, so that the check before drawing covers it.
    gen::requireFonts({"Andika", "DejaVu Sans"});
    makeBoard(assets);
    for (int k = 0; k < 10; ++k)
        makeCover(assets, k);
    makeTile(assets);
    makeChart(assets);
    for (int n = 0; n < 10; ++n)
        makeDigit(root + QStringLiteral("/dist/Qarvel20/IMAGE"), n);
    return 0;
}
