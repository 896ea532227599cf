// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "key_art.h"

#include "emoji.h"
#include "toolkit.h"

#include "content/catalogue.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cstring>

namespace gen {

namespace {

// Every picture of a key word is drawn once at this size, then scaled down where it is shown.
constexpr int Art = 1024;

// What each key word shows, as emoji; nullptr where the drawing is made by hand below. Two code
// points make a forest of two kinds of tree.
struct KeyEmoji {
    const char *code;
    const char *emoji;
};

constexpr std::array<KeyEmoji, 32> kKeyEmoji{{
    {"A", "\U0001F43B"},  // bear
    {"B", "\U0001F41F"},  // fish
    {"C", "\U0001F425"},  // chick
    {"CC", nullptr},  // a glass of tea, drawn by hand
    {"D", "\U0001F42B"},  // camel
    {"E", "\U0001F3E0"},  // house
    {"EE", "\U0001F9E4"},  // gloves
    {"F", "\U0001F418"},  // elephant
    {"G", "\U0001F339"},  // rose
    {"GG", "\U0001F9C5"},  // onion
    {"H", "\U0001F983"},  // turkey
    {"X", "\U0001F413"},  // rooster
    {"II", "\U0001F349"},  // watermelon
    {"I", "\U0001F415"},  // dog
    {"J", "\U0001F9E5"},  // coat
    {"K", "\U0001F98B"},  // butterfly
    {"Q", "\U0001F43A"},  // wolf
    {"L", "\U0001F337"},  // tulip
    {"M", "\U0001F332\U0001F333"},  // pine and leafy trees, laid out as a forest
    {"N", nullptr},  // pomegranate, drawn by hand
    {"O", "\U0001F525"},  // fire
    {"OO", "\U0001F986"},  // duck
    {"P", "\U0001FA9F"},  // window
    {"R", "\U0001F4FB"},  // radio
    {"S", "\u23F0"},  // alarm clock
    {"SS", "\U0001F981"},  // lion
    {"T", "\U0001F422"},  // turtle
    {"U", "\U0001F9D2"},  // child
    {"UU", "\U0001F347"},  // grapes
    {"V", "\U0001F9F1"},  // brick wall
    {"Y", "\U0001F341"},  // leaf (the fluttering one carries a gust of wind)
    {"Z", "\U0001F992"},  // giraffe
}};
static_assert(kKeyEmoji.size() == AlphabetCatalogue::count);

} // namespace

// A pomegranate: a round red fruit with its crown, and a cut half showing the seeds.
void drawPomegranate(QPainter &p, const QRectF &a)
{
    p.save();
    p.translate(a.topLeft());
    p.scale(a.width() / 1000.0, a.height() / 1000.0);
    p.setRenderHint(QPainter::Antialiasing);

    // leaves behind the fruit
    auto leaf = [&](QPointF base, qreal angle, qreal len) {
        p.save();
        p.translate(base);
        p.rotate(angle);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(len * 0.3, -len * 0.28, len * 0.75, -len * 0.22, len, 0);
        path.cubicTo(len * 0.75, len * 0.22, len * 0.3, len * 0.28, 0, 0);
        QLinearGradient g(0, -len * 0.2, 0, len * 0.2);
        g.setColorAt(0, QColor(120, 200, 80));
        g.setColorAt(1, QColor(50, 140, 50));
        p.setBrush(g);
        p.setPen(QPen(QColor(40, 110, 40), 8));
        p.drawPath(path);
        p.setPen(QPen(QColor(40, 110, 40), 6));
        p.drawLine(QPointF(len * 0.08, 0), QPointF(len * 0.85, 0));
        p.restore();
    };
    leaf(QPointF(430, 190), -150, 260);
    leaf(QPointF(470, 180), -40, 280);

    // the whole fruit
    const QPointF c(440, 540);
    const qreal r = 330;
    QRadialGradient skin(c + QPointF(-110, -130), r * 1.3);
    skin.setColorAt(0, QColor(255, 120, 110));
    skin.setColorAt(0.45, QColor(220, 30, 45));
    skin.setColorAt(1, QColor(140, 10, 30));
    p.setPen(QPen(QColor(110, 10, 25), 10));
    p.setBrush(skin);
    p.drawEllipse(c, r, r * 0.95);

    // the crown: a short neck with pointed lobes
    QPainterPath crown;
    const qreal top = c.y() - r * 0.95;
    crown.moveTo(c.x() - 70, top + 30);
    crown.lineTo(c.x() - 95, top - 70);
    crown.lineTo(c.x() - 45, top - 30);
    crown.lineTo(c.x() - 20, top - 100);
    crown.lineTo(c.x() + 10, top - 35);
    crown.lineTo(c.x() + 50, top - 95);
    crown.lineTo(c.x() + 60, top - 30);
    crown.lineTo(c.x() + 105, top - 65);
    crown.lineTo(c.x() + 75, top + 30);
    crown.closeSubpath();
    QLinearGradient cg(0, top - 100, 0, top + 30);
    cg.setColorAt(0, QColor(200, 40, 50));
    cg.setColorAt(1, QColor(150, 15, 35));
    p.setBrush(cg);
    p.drawPath(crown);

    // shine
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(c.x() - 150, c.y() - 170), 70, 40);

    // the cut half, in front and to the right
    const QPointF h(720, 730);
    const qreal hr = 210;
    p.setPen(QPen(QColor(110, 10, 25), 10));
    p.setBrush(QColor(200, 25, 40));
    p.drawEllipse(h, hr, hr);
    p.setBrush(QColor(255, 226, 200)); // the pale pith
    p.setPen(Qt::NoPen);
    p.drawEllipse(h, hr - 26, hr - 26);
    // ruby seeds, packed in rings
    for (int ring = 0; ring < 4; ++ring) {
        const qreal rr = ring * 45.0;
        const int n = ring == 0 ? 1 : 7 * ring;
        for (int k = 0; k < n; ++k) {
            const qreal ang = 2 * M_PI * k / n + ring * 0.4;
            const QPointF s = h + QPointF(rr * std::cos(ang), rr * std::sin(ang));
            QRadialGradient sg(s + QPointF(-6, -8), 26);
            sg.setColorAt(0, QColor(255, 150, 160));
            sg.setColorAt(0.5, QColor(225, 20, 60));
            sg.setColorAt(1, QColor(150, 0, 30));
            p.setBrush(sg);
            p.setPen(QPen(QColor(255, 230, 210), 3));
            p.drawEllipse(s, 21, 24);
        }
    }
    p.restore();
}

// A glass of tea as it is served at home: the pear-shaped glass on a saucer, a lump of sugar beside it.
void drawTeaGlass(QPainter &p, const QRectF &a)
{
    p.save();
    p.translate(a.topLeft());
    p.scale(a.width() / 1000.0, a.height() / 1000.0);
    p.setRenderHint(QPainter::Antialiasing);

    // saucer
    QLinearGradient sg(0, 800, 0, 900);
    sg.setColorAt(0, QColor(250, 250, 255));
    sg.setColorAt(1, QColor(190, 200, 225));
    p.setPen(QPen(QColor(90, 100, 150), 10));
    p.setBrush(sg);
    p.drawEllipse(QPointF(500, 850), 330, 70);
    p.setPen(QPen(QColor(200, 40, 60), 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(500, 845), 270, 48);

    // the pear-shaped glass: wide at the rim, narrow waist, round belly
    auto glassPath = [](qreal inset) {
        QPainterPath g;
        g.moveTo(310 + inset, 170);
        g.cubicTo(310 + inset, 330, 410 + inset, 400, 410 + inset, 470);
        g.cubicTo(410 + inset, 520, 300 + inset, 570, 300 + inset, 690);
        g.cubicTo(300 + inset, 790, 390, 830 - inset, 500, 830 - inset);
        g.cubicTo(610, 830 - inset, 700 - inset, 790, 700 - inset, 690);
        g.cubicTo(700 - inset, 570, 590 - inset, 520, 590 - inset, 470);
        g.cubicTo(590 - inset, 400, 690 - inset, 330, 690 - inset, 170);
        g.closeSubpath();
        return g;
    };
    const QPainterPath glass = glassPath(0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 255, 200));
    p.drawPath(glass);

    // the tea, up to just below the rim
    QPainterPath tea = glassPath(14).intersected([] {
        QPainterPath r;
        r.addRect(0, 250, 1000, 700);
        return r;
    }());
    QLinearGradient tg(300, 0, 700, 0);
    tg.setColorAt(0, QColor(150, 40, 10));
    tg.setColorAt(0.45, QColor(215, 85, 20));
    tg.setColorAt(1, QColor(130, 30, 10));
    p.setBrush(tg);
    p.drawPath(tea);
    // the tea's surface
    p.setBrush(QColor(235, 130, 50));
    p.drawEllipse(QPointF(500, 252), 165, 20);

    // glass outline and shine
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 120, 160), 12));
    p.drawPath(glass);
    p.drawEllipse(QPointF(500, 170), 190, 26);
    p.setPen(QPen(QColor(255, 255, 255, 200), 22, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shine;
    shine.moveTo(350, 220);
    shine.cubicTo(355, 320, 420, 390, 430, 440);
    p.drawPath(shine);
    QPainterPath shine2;
    shine2.moveTo(345, 640);
    shine2.cubicTo(335, 700, 360, 760, 400, 785);
    p.drawPath(shine2);

    // steam
    // a grey-blue, so the steam shows on the pale background
    p.setPen(QPen(QColor(150, 170, 205, 220), 18, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        const qreal x = 420 + k * 80;
        QPainterPath s;
        s.moveTo(x, 130);
        s.cubicTo(x - 40, 90, x + 40, 60, x, 20);
        p.drawPath(s);
    }

    // a lump of sugar on the saucer
    p.setPen(QPen(QColor(160, 160, 180), 8));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(730, 760, 90, 80), 14, 14);
    p.restore();
}

namespace {

// The art of one key word, square, transparent around it.
QImage drawKeyArt(const KeyEmoji &k)
{
    QImage img(Art, Art, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, Art, Art);
    if (std::strcmp(k.code, "N") == 0) {
        drawPomegranate(p, all);
    } else if (std::strcmp(k.code, "CC") == 0) {
        drawTeaGlass(p, all);
    } else {
        const auto cps = QString::fromUtf8(k.emoji).toUcs4();
        if (cps.size() == 1) {
            drawFitted(p, emoji(QString::fromUtf8(k.emoji), 400), all.adjusted(40, 40, -40, -40));
        } else {
            // a forest: a back row of smaller trees half hidden by a front row, so it reads as many trees
            const char32_t pine = cps[0], leafy = cps[1];
            const QImage pineTree = emoji(QString::fromUcs4(&pine, 1), 400);
            const QImage leafyTree = emoji(QString::fromUcs4(&leafy, 1), 400);
            drawFitted(p, pineTree, QRectF(40, 40, 330, 500));
            drawFitted(p, leafyTree, QRectF(340, 0, 360, 500));
            drawFitted(p, pineTree, QRectF(654, 40, 330, 500));
            drawFitted(p, leafyTree, QRectF(-10, 300, 450, 640));
            drawFitted(p, pineTree, QRectF(300, 280, 424, 744));
            drawFitted(p, leafyTree, QRectF(584, 300, 450, 640));
        }
    }
    p.end();
    const QRect box = opaqueBounds(img);
    return img.copy(box);
}

} // namespace

QImage keyArt(const LetterEntry &letter)
{
    for (const KeyEmoji &k : kKeyEmoji)
        if (std::strcmp(k.code, letter.code) == 0)
            return drawKeyArt(k);
    fail(QStringLiteral("no key picture for the letter %1").arg(letter.codeText()));
}

} // namespace gen
