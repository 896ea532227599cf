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
    {"J", nullptr},  // a short zipped jacket, drawn by hand (the coat emoji is a long coat)
    {"K", "\U0001F98B"},  // butterfly
    {"Q", nullptr},  // a wolf howling at the moon, drawn by hand (the wolf emoji reads as a dog)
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

// A grey wolf sitting on a rock, head thrown back, howling at a full moon: the pose and the moon
// tell a wolf from a dog even where the picture is small.
void drawWolf(QPainter &p, const QRectF &a)
{
    p.save();
    p.translate(a.topLeft());
    p.scale(a.width() / 1000.0, a.height() / 1000.0);
    p.setRenderHint(QPainter::Antialiasing);

    // the moon, with a soft glow and a few craters, and two stars
    const QPointF moon(650, 330);
    QRadialGradient glow(moon, 330);
    glow.setColorAt(0.75, QColor(255, 240, 170, 120));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(moon, 330, 330);
    QRadialGradient face(moon + QPointF(-70, -80), 300);
    face.setColorAt(0, QColor(255, 252, 225));
    face.setColorAt(1, QColor(250, 225, 140));
    p.setBrush(face);
    p.setPen(QPen(QColor(225, 185, 90), 8));
    p.drawEllipse(moon, 260, 260);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 205, 120, 150));
    p.drawEllipse(QPointF(740, 250), 50, 42);
    p.drawEllipse(QPointF(820, 400), 34, 30);
    p.drawEllipse(QPointF(680, 470), 26, 22);
    auto star = [&](QPointF c, qreal r) {
        QPainterPath s;
        for (int k = 0; k < 10; ++k) {
            const qreal ang = -M_PI / 2 + k * M_PI / 5;
            const qreal rr = k % 2 == 0 ? r : r * 0.45;
            const QPointF pt = c + QPointF(rr * std::cos(ang), rr * std::sin(ang));
            k == 0 ? s.moveTo(pt) : s.lineTo(pt);
        }
        s.closeSubpath();
        p.setBrush(QColor(255, 215, 60));
        p.setPen(QPen(QColor(210, 160, 30), 5));
        p.drawPath(s);
    };
    star(QPointF(110, 120), 48);
    star(QPointF(940, 640), 36);

    const QColor outline(45, 48, 62);
    // the bushy tail, behind the body, lying along the rock
    QPainterPath tail;
    tail.moveTo(760, 760);
    tail.cubicTo(850, 720, 940, 790, 975, 880);
    tail.cubicTo(990, 925, 960, 945, 915, 935);
    tail.cubicTo(860, 925, 800, 905, 760, 890);
    tail.closeSubpath();
    QLinearGradient tg(720, 760, 950, 920);
    tg.setColorAt(0, QColor(110, 115, 130));
    tg.setColorAt(1, QColor(80, 84, 100));
    p.setBrush(tg);
    p.setPen(QPen(outline, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tail);

    // the mouth's inside, seen between the open jaws
    QPainterPath mouth;
    mouth.moveTo(182, 118);
    mouth.lineTo(300, 196);
    mouth.lineTo(200, 214);
    mouth.closeSubpath();
    p.setBrush(QColor(150, 40, 60));
    p.drawPath(mouth);

    // a row of fur tufts from one point to the next, pointing out to the left of the way
    auto shaggy = [](QPainterPath &path, QPointF to, int tufts, qreal depth) {
        const QPointF from = path.currentPosition();
        const QPointF d = (to - from) / tufts;
        const qreal len = std::hypot(d.x(), d.y());
        const QPointF out(d.y() / len * depth, -d.x() / len * depth);
        for (int k = 0; k < tufts; ++k) {
            const QPointF s = from + d * k;
            path.lineTo(s + d * 0.55 + out);
            path.lineTo(s + d);
        }
    };

    // the body: a long muzzle raised to the sky, ears laid back, a shaggy ruff, a strong back
    // down to the haunch, the front legs straight under the chest
    QPainterPath body;
    body.moveTo(172, 92);                                  // tip of the nose
    body.cubicTo(230, 110, 290, 130, 335, 150);            // the long muzzle to the brow
    body.cubicTo(360, 140, 380, 140, 398, 146);            // the forehead
    body.lineTo(452, 40);                                  // the pointed ear, laid back
    body.cubicTo(480, 100, 495, 150, 498, 190);
    body.cubicTo(515, 205, 530, 225, 540, 250);            // the back of the head
    shaggy(body, QPointF(600, 400), 4, 26);                // the ruff down the nape
    body.cubicTo(680, 470, 770, 540, 815, 650);            // the back down to the hip
    body.cubicTo(860, 760, 845, 850, 790, 882);            // the round haunch
    body.cubicTo(815, 900, 795, 912, 740, 912);            // the hind paw
    body.lineTo(470, 912);                                 // the front paws
    body.cubicTo(400, 914, 340, 914, 340, 893);
    body.cubicTo(340, 872, 372, 866, 400, 864);
    body.lineTo(402, 650);                                 // the front of the front legs
    body.cubicTo(395, 600, 385, 560, 375, 520);
    shaggy(body, QPointF(300, 300), 5, 28);                // the shaggy chest and throat
    body.cubicTo(270, 265, 240, 240, 205, 222);            // under the lower jaw
    body.lineTo(200, 212);                                 // the open mouth: lower jaw, corner, upper jaw
    body.lineTo(300, 196);
    body.lineTo(182, 118);
    body.cubicTo(168, 112, 162, 98, 172, 92);
    body.closeSubpath();
    QLinearGradient bg(300, 100, 750, 900);
    bg.setColorAt(0, QColor(150, 155, 170));
    bg.setColorAt(0.55, QColor(112, 117, 134));
    bg.setColorAt(1, QColor(85, 89, 106));
    p.setBrush(bg);
    p.drawPath(body);

    // the pale throat and chest fur, inside the outline
    p.save();
    p.setClipPath(body);
    QPainterPath chest;
    chest.moveTo(190, 205);
    chest.cubicTo(280, 230, 360, 280, 410, 360);
    chest.cubicTo(440, 430, 455, 520, 455, 620);
    chest.lineTo(300, 700);
    chest.lineTo(160, 210);
    chest.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 222, 228));
    p.drawPath(chest);
    // the pale underside of the muzzle
    QPainterPath jaw;
    jaw.moveTo(175, 100);
    jaw.lineTo(300, 170);
    jaw.lineTo(300, 230);
    jaw.lineTo(170, 230);
    jaw.closeSubpath();
    p.drawPath(jaw);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);

    // fur lines: the shoulder, the haunch, the gap between the front legs
    p.setPen(QPen(outline, 9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lines;
    lines.moveTo(640, 720);
    lines.cubicTo(660, 630, 740, 610, 785, 670);
    lines.moveTo(462, 912);
    lines.lineTo(464, 720);
    lines.moveTo(545, 480);
    lines.cubicTo(560, 550, 555, 610, 538, 670);
    p.drawPath(lines);
    // the ear's inside
    QPainterPath ear;
    ear.moveTo(418, 150);
    ear.lineTo(450, 78);
    ear.cubicTo(466, 115, 474, 150, 474, 180);
    ear.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 72, 88));
    p.drawPath(ear);
    // the closed eye, a slanted stroke, and the black nose
    p.setPen(QPen(QColor(30, 30, 40), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(318, 170), QPointF(358, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 32));
    p.drawEllipse(QPointF(176, 100), 22, 18);

    // the rock under it
    QPainterPath rock;
    rock.moveTo(240, 905);
    rock.cubicTo(300, 870, 700, 865, 880, 905);
    rock.cubicTo(930, 920, 940, 990, 880, 995);
    rock.lineTo(230, 995);
    rock.cubicTo(180, 990, 185, 925, 240, 905);
    rock.closeSubpath();
    QLinearGradient rg(0, 880, 0, 995);
    rg.setColorAt(0, QColor(165, 140, 115));
    rg.setColorAt(1, QColor(120, 95, 75));
    p.setBrush(rg);
    p.setPen(QPen(QColor(90, 70, 55), 9));
    p.drawPath(rock);
    p.restore();
}

// A short jacket as children wear it: waist length, a zip down the middle with its pull, a stand-up
// collar, knitted cuffs and waistband, two zipped pockets.
void drawJacket(QPainter &p, const QRectF &a)
{
    p.save();
    p.translate(a.topLeft());
    p.scale(a.width() / 1000.0, a.height() / 1000.0);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor cloth(225, 55, 45), dark(160, 30, 30), rib(185, 38, 36), outline(110, 20, 25);
    const QPen edge(outline, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // the sleeves, hanging a little away from the body
    auto sleeve = [&](bool right) {
        p.save();
        if (right) {
            p.translate(1000, 0);
            p.scale(-1, 1);
        }
        QPainterPath s;
        s.moveTo(300, 215);
        s.cubicTo(230, 230, 195, 270, 180, 340);
        s.lineTo(105, 700);
        s.lineTo(235, 718);
        s.lineTo(305, 400);
        s.closeSubpath();
        QLinearGradient g(100, 0, 320, 0);
        g.setColorAt(0, dark);
        g.setColorAt(1, cloth);
        p.setBrush(g);
        p.setPen(edge);
        p.drawPath(s);
        // the knitted cuff
        QPainterPath cuff;
        cuff.moveTo(105, 700);
        cuff.lineTo(235, 718);
        cuff.lineTo(224, 790);
        cuff.lineTo(96, 772);
        cuff.closeSubpath();
        p.setBrush(rib);
        p.drawPath(cuff);
        p.setPen(QPen(outline, 5));
        for (int k = 1; k < 7; ++k) {
            const qreal t = k / 7.0;
            p.drawLine(QPointF(105 + 130 * t, 700 + 18 * t), QPointF(96 + 128 * t, 772 + 18 * t));
        }
        p.restore();
    };
    sleeve(false);
    sleeve(true);

    // the body, short: it ends at the waistband
    QPainterPath body;
    body.moveTo(300, 215);
    body.lineTo(420, 170);
    body.lineTo(580, 170);
    body.lineTo(700, 215);
    body.lineTo(705, 720);
    body.lineTo(295, 720);
    body.closeSubpath();
    QLinearGradient bg(295, 0, 705, 0);
    bg.setColorAt(0, QColor(235, 75, 60));
    bg.setColorAt(0.5, cloth);
    bg.setColorAt(1, QColor(200, 42, 38));
    p.setBrush(bg);
    p.setPen(edge);
    p.drawPath(body);

    // the knitted waistband
    QPainterPath band;
    band.addRect(QRectF(290, 720, 420, 80));
    p.setBrush(rib);
    p.drawPath(band);
    p.setPen(QPen(outline, 5));
    for (int x = 320; x < 700; x += 30)
        p.drawLine(QPointF(x, 726), QPointF(x, 794));

    // the stand-up collar, open at the zip
    QPainterPath collar;
    collar.moveTo(420, 170);
    collar.lineTo(410, 95);
    collar.cubicTo(470, 80, 530, 80, 590, 95);
    collar.lineTo(580, 170);
    collar.cubicTo(530, 185, 470, 185, 420, 170);
    collar.closeSubpath();
    p.setBrush(rib);
    p.setPen(edge);
    p.drawPath(collar);

    // two zipped pockets, slanting in towards the waist
    p.setPen(QPen(QColor(60, 60, 70), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(345, 520), QPointF(395, 660));
    p.drawLine(QPointF(655, 520), QPointF(605, 660));

    // the zip: a metal track of teeth from the collar to the hem
    p.setPen(QPen(QColor(70, 70, 80), 18, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(500, 90), QPointF(500, 800));
    p.setPen(QPen(QColor(215, 215, 225), 5));
    for (int y = 100; y < 795; y += 18)
        p.drawLine(QPointF(y % 36 == 28 ? 491 : 500, y), QPointF(y % 36 == 28 ? 500 : 509, y));
    // the pull, a little way down from the collar
    QPainterPath pull;
    pull.addRoundedRect(QRectF(478, 200, 44, 95), 16, 16);
    p.setBrush(QColor(200, 200, 212));
    p.setPen(QPen(QColor(70, 70, 85), 7));
    p.drawPath(pull);
    p.setBrush(QColor(70, 70, 85));
    p.drawEllipse(QPointF(500, 270), 9, 9);
    p.restore();
}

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
    } else if (std::strcmp(k.code, "Q") == 0) {
        drawWolf(p, all);
    } else if (std::strcmp(k.code, "J") == 0) {
        drawJacket(p, all);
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
