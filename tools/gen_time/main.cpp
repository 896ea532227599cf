// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the time section's pictures (<image dir> is <root>/dist/Qarvel20/IMAGE, <assets dir> is
// <root>/assets/time):
//   <image dir>/AY.jpg                       the year as a wheel of four seasons and twelve months
//   <image dir>/yaz.jpg YAY.JPG payiz.jpg Qis.jpg        the four seasons
//   <image dir>/Yanvar.jpg … Dekabr.jpg      the twelve months, each with its name and number of days
//   <image dir>/SAATLAR.jpg                  six clock faces, one under each square of the clock panel
//   <assets dir>/Image3.jpg                  the frame behind the text line (504 x 100)
//   <assets dir>/SpeedButtonvaxt.bmp         the clock button face (82 x 82, 24-bit)
//   <assets dir>/SpeedButtonvaxt@2x.png      the same at double size
// Every JPEG is progressive. Pane pictures are 447 x 317, the size of the picture pane, so they
// show unscaled.
// Usage: gen_time <root>                       draws everything and checks the clock faces
//        gen_time --angles                    prints the hand angles the clock faces are drawn with
//        gen_time --check <SAATLAR.jpg> <angles.txt>   checks a clock picture against those angles
#include "common/emoji.h"
#include "common/key_art.h"
#include "common/toolkit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using gen::fail;
using gen::require;

// Andika has school letter forms and every Azerbaijani letter (Ə ə, İ, ı, Ş ş, Ğ ğ).
QFont andika(qreal pixels, bool bold = true) { return gen::font(QStringLiteral("Andika"), pixels, bold); }

// The tables further down place things in plain pixels of this pane, and the calendar card has
// fixed coordinates too. Changing either size therefore moves the edges of a picture but not what
// stands on it.
constexpr int PaneW = 447;
constexpr int PaneH = 317;


// --- the seasons and their colours ------------------------------------------------------------

enum class Season { Spring, Summer, Autumn, Winter };

// look() fills these by position, so the order of the three colours is part of the contract:
// swapping two of them here would swap them in every season without any complaint from the
// language.
struct SeasonLook {
    QColor main;  // the season's own colour (wheel, card header)
    QColor light; // its pale tint
    QColor ink;   // text on pale ground
};

SeasonLook look(Season s)
{
    switch (s) {
    case Season::Spring:
        return {QColor(110, 190, 90), QColor(222, 244, 210), QColor(40, 110, 40)};
    case Season::Summer:
        return {QColor(245, 172, 30), QColor(255, 243, 200), QColor(170, 90, 0)};
    case Season::Autumn:
        return {QColor(235, 120, 50), QColor(252, 225, 200), QColor(150, 60, 20)};
    case Season::Winter:
        return {QColor(90, 160, 230), QColor(220, 236, 252), QColor(30, 80, 150)};
    }
    // Reached only by a value outside the enum, since the switch returns for all four seasons. The
    // colours are then default QColors, which count as invalid.
    return {};
}

// The ground a picture stands on.
enum class Scene { Snow, Meadow, Beach, Autumn };

// A vertical gradient from the top edge to the bottom edge. fillRect() takes its own brush, so the
// painter's pen and brush stay as the caller left them, unlike in hill(), which changes both.
void sky(QPainter &p, const QRectF &r, QColor top, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// A soft, rolling hill from `y` down to the bottom of `r`.
void hill(QPainter &p, const QRectF &r, qreal y, qreal wave, qreal phase, const QColor &fill)
{
    // The outline starts in the bottom left corner, follows the wave to the right and drops to the
    // bottom right corner, so closing it gives a solid body of ground. Hills have to be painted
    // from the farthest to the nearest, because each covers whatever lies below its crest.
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    // Steps of 4 px are fine enough for the slow wave, nine tenths of a full turn over the width.
    // The extra 1 lets the last step reach the edge: with a width of 447 the final x is 448, where
    // it would otherwise stop at 444.
    for (qreal x = r.left(); x <= r.right() + 1; x += 4)
        path.lineTo(x, y + wave * std::sin((x - r.left()) / r.width() * 2 * M_PI * 0.9 + phase));
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// Deterministic scatter, so a rerun of the generator gives the same pictures.
struct Scatter {
    // The state is all there is, so the seed fixes the whole sequence. Each next() moves it on:
    // one call more or fewer in a loop shifts everything scattered after it, and the picture
    // changes although the seed did not.
    quint32 state;
    qreal next()
    {
        // Unsigned arithmetic wraps at 32 bits, which is the modulus this generator relies on; a
        // signed type would overflow instead.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits, the least random ones of such a generator, leaves 24 bits.
        // Divided by 2^24 they give a value from 0 up to but not including 1, so scaling by a
        // width never lands on the far edge.
        return (state >> 8) / qreal(1 << 24);
    }
};

void snowfall(QPainter &p, const QRectF &r, int flakes, quint32 seed)
{
    Scatter s{seed};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < flakes; ++i) {
        const QPointF c(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        // Radii run from 1.5 to just under 4 px. A flake near the border may reach past `r` by
        // that much, since only its centre is kept inside.
        const qreal rad = 1.5 + s.next() * 2.5;
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(c, rad, rad);
    }
}

void rain(QPainter &p, const QRectF &r, int drops, quint32 seed)
{
    Scatter s{seed};
    p.setPen(QPen(QColor(90, 140, 210, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < drops; ++i) {
        const QPointF c(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        // The streak hangs from its scattered point, 9 px down and 3 px to the left, so rain can
        // end up to 9 px below the given rectangle, plus the round cap.
        p.drawLine(c, c + QPointF(-3, 9));
    }
}

void meadowFlowers(QPainter &p, const QRectF &r, int count, quint32 seed)
{
    Scatter s{seed};
    const std::array<QColor, 4> petals{QColor(255, 255, 255), QColor(255, 210, 80), QColor(250, 150, 190),
                                       QColor(190, 160, 240)};
    for (int i = 0; i < count; ++i) {
        const QPointF c(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        p.setPen(Qt::NoPen);
        // Colours go round by index and not by chance, which keeps them balanced: 26 flowers give
        // 7, 7, 6 and 6 of the four colours.
        p.setBrush(petals[i % petals.size()]);
        // Five small circles 72 degrees apart, 2.6 px from the centre, make the petals. The yellow
        // middle has to come after them, or they would cover it.
        for (int k = 0; k < 5; ++k) {
            const qreal a = k * 2 * M_PI / 5;
            p.drawEllipse(c + QPointF(std::cos(a) * 2.6, std::sin(a) * 2.6), 2.1, 2.1);
        }
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(c, 1.6, 1.6);
    }
}

void fallenLeaves(QPainter &p, const QRectF &r, int count, quint32 seed)
{
    Scatter s{seed};
    const std::array<QColor, 3> leaf{QColor(230, 110, 40), QColor(245, 175, 50), QColor(200, 70, 40)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        p.save();
        p.translate(c);
        // The painter is moved to the leaf first, so it turns about its own middle. Half a turn is
        // range enough, because an ellipse looks the same after 180 degrees. Without the restore
        // below, each leaf would inherit the shift and turn of those before it.
        p.rotate(s.next() * 180);
        p.setBrush(leaf[i % leaf.size()]);
        p.drawEllipse(QPointF(0, 0), 4.5, 2.2);
        p.restore();
    }
}

// The background of a picture: sky, ground and the small things that lie about.
void drawScene(QPainter &p, const QRectF &r, Scene scene, quint32 seed)
{
    // Antialiasing is switched on and left on, and pen and brush are left changed too. The picture
    // functions draw on with the same painter, so rain and captions after this call are smoothed
    // without asking for it.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = r.height();
    switch (scene) {
    case Scene::Snow:
        sky(p, r, QColor(176, 205, 238), QColor(232, 242, 252));
        // Sky, far hill, near hill and then loose things: the order of the calls is the depth of
        // the picture. The `y` of a hill is the middle of its wave, here about 209 px down in a
        // 317 px pane, give or take 9.
        hill(p, r, r.top() + h * 0.66, 9, 0.5, QColor(226, 236, 250));
        hill(p, r, r.top() + h * 0.76, 7, 2.4, QColor(248, 251, 255));
        snowfall(p, r, 70, seed);
        break;
    case Scene::Meadow:
        sky(p, r, QColor(150, 205, 245), QColor(228, 244, 252));
        hill(p, r, r.top() + h * 0.66, 9, 0.8, QColor(165, 215, 120));
        hill(p, r, r.top() + h * 0.77, 7, 2.8, QColor(135, 198, 95));
        // The strip runs from 80 to 98 percent of the height, y 254 to 311 in the pane. The near
        // hill's crest lies at 244 plus or minus 7, so the flowers' centres are always on its
        // grass and not in the sky.
        meadowFlowers(p, QRectF(r.left(), r.top() + h * 0.80, r.width(), h * 0.18), 26, seed);
        break;
    case Scene::Beach: {
        sky(p, r, QColor(125, 195, 245), QColor(215, 240, 255));
        const QRectF sea(r.left(), r.top() + h * 0.50, r.width(), h * 0.30);
        QLinearGradient g(sea.topLeft(), sea.bottomLeft());
        g.setColorAt(0, QColor(70, 165, 225));
        g.setColorAt(1, QColor(130, 205, 235));
        p.fillRect(sea, g);
        p.setPen(QPen(QColor(255, 255, 255, 190), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        Scatter s{seed};
        for (int i = 0; i < 14; ++i) {
            // The 8 px taken off at both ends keep the crests' centres clear of the horizon and of
            // the lower edge of the water.
            const QPointF c(r.left() + s.next() * r.width(), sea.top() + 8 + s.next() * (sea.height() - 16));
            // QPainter counts arcs in sixteenths of a degree, counter-clockwise from three
            // o'clock, so 180 * 16 is the upper half of the ellipse. Two halves side by side make
            // one small double wave.
            p.drawArc(QRectF(c.x() - 9, c.y() - 4, 9, 8), 0, 180 * 16);
            p.drawArc(QRectF(c.x(), c.y() - 4, 9, 8), 0, 180 * 16);
        }
        // The sand comes after the water and the wave marks, so it covers whatever of them reaches
        // below the beach line.
        hill(p, r, r.top() + h * 0.80, 5, 1.4, QColor(246, 224, 165));
        break;
    }
    case Scene::Autumn:
        sky(p, r, QColor(250, 214, 165), QColor(255, 242, 222));
        hill(p, r, r.top() + h * 0.66, 9, 1.9, QColor(222, 184, 110));
        hill(p, r, r.top() + h * 0.77, 7, 0.3, QColor(205, 150, 80));
        fallenLeaves(p, QRectF(r.left(), r.top() + h * 0.80, r.width(), h * 0.18), 30, seed);
        break;
    }
}

// --- things drawn by hand ---------------------------------------------------------------------

// A tree with a round crown of `crown` colour; `dots` are emoji strewn over the crown.
void drawTree(QPainter &p, QPointF base, qreal height, const QColor &crown, const char *dots, quint32 seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bark(130, 85, 50);
    // `base` is the foot of the trunk, not the middle of the tree. The trunk narrows from 20 px at
    // the ground to 8 px at 55 percent of the height; these widths are fixed, so a taller tree
    // looks slimmer.
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-10, 0));
    trunk.cubicTo(base + QPointF(-6, -height * 0.3), base + QPointF(-6, -height * 0.45), base + QPointF(-4, -height * 0.55));
    trunk.lineTo(base + QPointF(4, -height * 0.55));
    trunk.cubicTo(base + QPointF(6, -height * 0.45), base + QPointF(6, -height * 0.3), base + QPointF(10, 0));
    trunk.closeSubpath();
    p.setPen(QPen(bark.darker(130), 1.5));
    p.setBrush(bark);
    p.drawPath(trunk);
    p.setPen(QPen(bark, 5, Qt::SolidLine, Qt::RoundCap));
    // The two boughs start inside the trunk and end inside the crown. They are drawn before the
    // crown, which hides their tips.
    p.drawLine(base + QPointF(0, -height * 0.4), base + QPointF(-height * 0.18, -height * 0.62));
    p.drawLine(base + QPointF(0, -height * 0.45), base + QPointF(height * 0.2, -height * 0.66));

    const QPointF c = base + QPointF(0, -height * 0.68);
    // The crown's centre is 0.68 of the height up and its radius 0.32. The upper blobs reach 1.15
    // radii above the centre, so a tree of height 230 stands about 241 px tall.
    const qreal rad = height * 0.32;
    const std::array<QPointF, 7> blobs{QPointF(0, 0),      QPointF(-0.7, 0.15), QPointF(0.7, 0.15), QPointF(-0.4, -0.55),
                                       QPointF(0.4, -0.55), QPointF(-0.35, 0.5), QPointF(0.35, 0.5)};
    p.setPen(Qt::NoPen);
    p.setBrush(crown.darker(112));
    // All the shadow circles go down before the first crown circle. Done blob by blob, the shadow
    // of a later blob would darken the crown of an earlier one; this way the darker shade shows
    // only round the outside.
    for (const QPointF &b : blobs)
        p.drawEllipse(c + b * rad + QPointF(2, 3), rad * 0.62, rad * 0.62);
    p.setBrush(crown);
    for (const QPointF &b : blobs)
        p.drawEllipse(c + b * rad, rad * 0.6, rad * 0.6);
    // A null `dots` leaves the crown plain, as for the green tree, and the seed then has no
    // effect.
    if (dots) {
        Scatter s{seed};
        for (int i = 0; i < 14; ++i) {
            const qreal a = s.next() * 2 * M_PI;
            // The square root spreads the points evenly over the disc. A plain random radius would
            // crowd them at the centre, where rings of equal width have less area.
            const qreal d = std::sqrt(s.next()) * rad * 1.05;
            gen::drawEmoji(p, dots, c + QPointF(std::cos(a) * d * 1.15, std::sin(a) * d * 0.95), rad * 0.34, s.next() * 60 - 30);
        }
    }
    p.restore();
}

// Səməni, the green wheat sprouts of the spring holiday, in a dish tied with a red ribbon.
void drawSemeni(QPainter &p, QPointF centre, qreal w)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    // Everything below is laid out on a dish about 120 units wide and scaled to `w`, pen widths
    // included. For w = 128 one unit is about 1.07 px. The origin is just under the rim of the
    // dish, so the sprouts grow upwards from it into negative y.
    const qreal k = w / 120.0;
    p.scale(k, k);
    // blades of sprouts
    Scatter s{7};
    for (int i = 0; i < 90; ++i) {
        const qreal x = -48 + s.next() * 96;
        // A blade is 38 to 72 units long, less up to 12 towards the sides, which rounds off the
        // top of the tuft. The lean is chance plus a part that grows with x, at the outer edge
        // about 6 units outwards, so the blades fan out.
        const qreal len = 38 + s.next() * 34 - std::abs(x) * 0.25;
        const qreal lean = (s.next() - 0.5) * 14 + x * 0.12;
        QPainterPath blade;
        blade.moveTo(x, 0);
        blade.quadTo(x + lean * 0.3, -len * 0.6, x + lean, -len);
        p.setPen(QPen(gen::mix(QColor(70, 170, 60), QColor(160, 220, 90), s.next()), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(blade);
    }
    // the dish
    p.setPen(QPen(QColor(150, 120, 80), 1.5));
    p.setBrush(QColor(235, 205, 150));
    QPainterPath dish;
    // Drawn over the blades, so the dish and then its rim hide the bare ends of the sprouts at y =
    // 0. Ribbon and bow follow because they go round the outside.
    dish.moveTo(-58, -4);
    dish.lineTo(58, -4);
    dish.quadTo(52, 24, 0, 26);
    dish.quadTo(-52, 24, -58, -4);
    p.drawPath(dish);
    p.setBrush(QColor(215, 175, 110));
    p.drawEllipse(QPointF(0, -4), 58, 6);
    // the red ribbon and its bow
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 45));
    p.drawRect(QRectF(-44, -26, 88, 8));
    QPainterPath bow;
    // One path holds the two loops, which both begin and end in the knot at (0, -22), and the two
    // tails. The tails are left open and filled as if closed. The red brush of the ribbon still
    // applies; only the pen changes.
    bow.moveTo(0, -22);
    bow.cubicTo(-22, -44, -30, -6, 0, -22);
    bow.moveTo(0, -22);
    bow.cubicTo(22, -44, 30, -6, 0, -22);
    bow.moveTo(-2, -22);
    bow.lineTo(-14, 0);
    bow.lineTo(-6, 0);
    bow.lineTo(0, -20);
    bow.lineTo(6, 0);
    bow.lineTo(14, 0);
    bow.lineTo(2, -22);
    p.setPen(QPen(QColor(170, 20, 30), 1.2));
    p.drawPath(bow);
    p.drawEllipse(QPointF(0, -22), 4, 4);
    p.restore();
}

// A painted egg of the spring holiday.
void drawEgg(QPainter &p, QPointF centre, qreal h, const QColor &base, const QColor &band)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    QPainterPath egg;
    egg.moveTo(0, -h / 2);
    // The control points stand 0.42 h to the side, but a curve of this kind reaches only three
    // quarters of that, so the egg is 0.63 h wide: about 20 px for a height of 31.
    egg.cubicTo(h * 0.42, -h / 2, h * 0.42, h / 2, 0, h / 2);
    egg.cubicTo(-h * 0.42, h / 2, -h * 0.42, -h / 2, 0, -h / 2);
    p.setPen(QPen(base.darker(140), 1.2));
    p.setBrush(base);
    p.drawPath(egg);
    // The bands run from -h to h, well past the shell, and the clip trims them to its outline. It
    // takes the place of the caller's clip, such as the one monthPicture() sets, until the restore
    // brings that back.
    p.setClipPath(egg);
    p.setPen(QPen(band, h * 0.1));
    p.drawLine(QPointF(-h, -h * 0.05), QPointF(h, -h * 0.05));
    p.setPen(QPen(Qt::white, h * 0.05, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(-h, h * 0.17), QPointF(h, h * 0.17));
    p.restore();
}

// What `c` means depends on the drawing: the foot of the trunk for a tree, the rim of the dish for
// the sprouts, and the middle for the eggs and the pomegranate. The positions in the tables are
// chosen accordingly. A name that is not listed ends in fail(), so a slip in a table is noticed
// when the picture is drawn.
void drawCustom(QPainter &p, const char *name, QPointF c, qreal size, quint32 seed)
{
    // Wrapped in a QByteArray so that == compares the text; between two char pointers it would
    // compare addresses.
    const QByteArray n(name);
    if (n == "semeni")
        drawSemeni(p, c, size);
    else if (n == "eggs") {
        drawEgg(p, c + QPointF(-size * 0.32, 0), size * 0.5, QColor(230, 50, 60), QColor(250, 210, 60));
        drawEgg(p, c + QPointF(size * 0.05, size * 0.06), size * 0.46, QColor(70, 140, 230), QColor(255, 255, 255));
        drawEgg(p, c + QPointF(size * 0.38, -size * 0.02), size * 0.48, QColor(250, 190, 40), QColor(60, 170, 80));
    } else if (n == "pomegranate")
        gen::drawPomegranate(p, QRectF(c.x() - size / 2, c.y() - size / 2, size, size));
    else if (n == "blossom-tree")
        drawTree(p, c, size, QColor(255, 205, 225), "\U0001F338", seed);
    else if (n == "autumn-tree")
        drawTree(p, c, size, QColor(240, 150, 55), "\U0001F341", seed);
    else if (n == "green-tree")
        drawTree(p, c, size, QColor(110, 185, 85), nullptr, seed);
    else
        fail("no drawing named " + QString::fromLatin1(name));
}

// One thing on a picture: an emoji, or a drawing by hand when the text starts with '@'.
struct Thing {
    // Positions and sizes are pixels of the finished picture. `angle` reaches emoji only:
    // drawThings() does not pass it on to the '@' drawings, so turning one of those in a table
    // changes nothing.
    const char *what;
    qreal x, y, size, angle;
};

void drawThings(QPainter &p, const std::vector<Thing> &things, quint32 seed)
{
    // Things are painted in the order of the list, later ones over earlier ones. The '@' drawings
    // of one picture share a seed, so two trees with the same name would carry the same pattern on
    // their crowns.
    for (const Thing &t : things) {
        if (t.what[0] == '@')
            drawCustom(p, t.what + 1, QPointF(t.x, t.y), t.size, seed);
        else
            gen::drawEmoji(p, t.what, QPointF(t.x, t.y), t.size, t.angle);
    }
}

// A white plate with a soft shadow, for names on a picture.
void plate(QPainter &p, const QRectF &r, qreal radius, const QColor &fill = QColor(255, 255, 255, 235))
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow lies 2 px to the right and 3 px below, so a plate needs that much more room than
    // `r`. Shadow and plate are both see-through by default, and the scene shimmers through a
    // little.
    p.drawRoundedRect(r.translated(2, 3), radius, radius);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// --- the twelve months ------------------------------------------------------------------------

struct Month {
    // Taken over letter by letter as the name of the written file, mixed case included, which
    // matters on file systems that tell capitals from small letters.
    const char *file;
    const char *name;
    const char *days; // as the program says it
    int cells;        // day cells of the little calendar; February also shows a 29th, dashed
    Season season;
    Scene scene;
    bool raining;
    const char *note; // a small caption for the thing shown, or nullptr
    std::vector<Thing> things;
};

// The place in the list is the month's number less one: main() numbers the cards by it and
// yearWheel() takes its names by it, so the order must stay January to December. The season given
// here colours the card, while the wheel asks seasonOfMonth(); the two have to agree.
const std::vector<Month> &months()
{
    static const std::vector<Month> table{
        {"Yanvar.jpg", "Yanvar", "31 gün", 31, Season::Winter, Scene::Snow, false, nullptr,
         {{"\U0001F332", 58, 205, 86, 0},
          {"\U0001F332", 250, 212, 70, 0},
          {"\u2603\uFE0F", 150, 192, 140, 0},
          {"\u2744\uFE0F", 52, 62, 36, -10},
          {"\u2744\uFE0F", 238, 56, 28, 15},
          {"\u2744\uFE0F", 150, 38, 22, 0}}},
        {"Fevral.jpg", "Fevral", "29/28 gün", 28, Season::Winter, Scene::Snow, false, nullptr,
         {{"\U0001F332", 250, 190, 80, 0},
          {"\U0001F9E4", 70, 110, 62, -14},
          {"\U0001F9E3", 190, 96, 66, 8},
          {"\U0001F6F7", 130, 238, 118, -6},
          {"\u2744\uFE0F", 130, 36, 26, 0},
          {"\u2744\uFE0F", 262, 60, 22, 20}}},
        {"Mart.jpg", "Mart", "31 gün", 31, Season::Spring, Scene::Meadow, false, "Novruz",
         {{"\U0001F525", 236, 196, 80, 0},
          {"@semeni", 122, 210, 128, 0},
          {"@eggs", 122, 270, 62, 0},
          {"\U0001F337", 34, 262, 40, -8},
          {"\U0001F337", 262, 268, 36, 8},
          {"\u2600\uFE0F", 250, 52, 52, 0}}},
        {"Aprel.JPG", "Aprel", "30 gün", 30, Season::Spring, Scene::Meadow, true, nullptr,
         {{"\U0001F327\uFE0F", 100, 62, 96, 0},
          {"\u2614", 180, 178, 112, 6},
          {"\U0001F337", 48, 252, 50, -6},
          {"\U0001F337", 86, 266, 42, 6},
          {"\U0001F338", 262, 262, 40, 0},
          {"\U0001F438", 120, 270, 36, 0}}},
        {"May.jpg", "May", "31 gün", 31, Season::Spring, Scene::Meadow, false, nullptr,
         {{"@green-tree", 150, 250, 170, 0},
          {"\U0001F98B", 56, 92, 56, -12},
          {"\U0001F41D", 248, 70, 44, 10},
          {"\U0001F33C", 40, 262, 42, 0},
          {"\U0001F33C", 250, 266, 40, 0},
          {"\U0001F41E", 206, 272, 30, 20},
          {"\U0001F339", 92, 272, 36, 0}}},
        {"Iyun.JPG", "İyun", "30 gün", 30, Season::Summer, Scene::Meadow, false, nullptr,
         {{"\u2600\uFE0F", 56, 56, 74, 0},
          {"\U0001F388", 236, 74, 70, 8},
          {"\U0001F352", 100, 176, 84, -6},
          {"\U0001F353", 206, 196, 76, 10},
          {"\U0001F33B", 150, 262, 48, 0},
          {"\U0001F353", 42, 264, 38, -14}}},
        {"Iyul.jpg", "İyul", "31 gün", 31, Season::Summer, Scene::Beach, false, nullptr,
         {{"\u2600\uFE0F", 56, 52, 66, 0},
          {"\u26F5", 226, 146, 56, 0},
          {"\u26F1\uFE0F", 94, 214, 112, 0},
          {"\U0001F349", 214, 268, 66, 0},
          {"\U0001F41A", 150, 286, 30, -10}}},
        {"Avqust.jpg", "Avqust", "31 gün", 31, Season::Summer, Scene::Meadow, false, nullptr,
         {{"\u2600\uFE0F", 250, 50, 54, 0},
          {"\U0001F347", 76, 150, 96, -6},
          {"\U0001F351", 184, 162, 72, 8},
          {"\U0001F348", 236, 252, 66, 0},
          {"\U0001F350", 128, 250, 60, -8},
          {"\U0001F349", 40, 266, 48, 0}}},
        {"Sentyabr.jpg", "Sentyabr", "30 gün", 30, Season::Autumn, Scene::Autumn, false, "Məktəb",
         {{"\U0001F3EB", 150, 160, 140, 0},
          {"\U0001F392", 52, 254, 72, -6},
          {"\U0001F4DA", 246, 258, 60, 0},
          {"\u270F\uFE0F", 150, 276, 42, 40},
          {"\U0001F514", 44, 70, 44, -16},
          {"\U0001F342", 262, 64, 30, 30}}},
        {"Oktyabr.jpg", "Oktyabr", "31 gün", 31, Season::Autumn, Scene::Autumn, false, nullptr,
         {{"@autumn-tree", 150, 248, 176, 0},
          {"\U0001F341", 44, 64, 34, -20},
          {"\U0001F342", 258, 90, 32, 25},
          {"\U0001F341", 236, 190, 26, 50},
          {"\U0001F344", 46, 262, 46, 0},
          {"\U0001F994", 228, 266, 56, 0},
          {"\U0001F34E", 100, 276, 34, 0}}},
        {"Noyabr.jpg", "Noyabr", "30 gün", 30, Season::Autumn, Scene::Autumn, true, nullptr,
         {{"\U0001F327\uFE0F", 150, 64, 100, 0},
          {"@pomegranate", 96, 238, 76, 0},
          {"@pomegranate", 172, 256, 56, 0},
          {"\U0001F342", 246, 262, 44, 20},
          {"\U0001F342", 40, 192, 30, -30},
          {"\U0001F9E5", 246, 176, 64, 6}}},
        {"Dekabr.jpg", "Dekabr", "31 gün", 31, Season::Winter, Scene::Snow, false, nullptr,
         {{"\U0001F384", 150, 176, 156, 0},
          {"\U0001F381", 60, 262, 52, -6},
          {"\U0001F381", 244, 264, 48, 6},
          {"\u2744\uFE0F", 46, 58, 30, 0},
          {"\u2744\uFE0F", 256, 48, 26, 20},
          {"\u2B50", 250, 124, 24, 0}}},
    };
    return table;
}

// The text is UTF-8, with letters such as ı and ş, so callers must decode it with fromUtf8();
// fromLatin1() would garble it.
const char *seasonName(Season s)
{
    switch (s) {
    case Season::Spring:
        return "Yaz";
    case Season::Summer:
        return "Yay";
    case Season::Autumn:
        return "Payız";
    case Season::Winter:
        return "Qış";
    }
    return "";
}

// The sun and the snowflake also exist as plain text symbols. The U+FE0F after them asks for the
// coloured emoji form; the blossom and the leaf need no such mark.
const char *seasonEmoji(Season s)
{
    switch (s) {
    case Season::Spring:
        return "\U0001F338";
    case Season::Summer:
        return "\u2600\uFE0F";
    case Season::Autumn:
        return "\U0001F342";
    case Season::Winter:
        return "\u2744\uFE0F";
    }
    return "";
}

// The little calendar page beside a month: its number, name, days and one cell per day.
void drawCalendarCard(QPainter &p, const QRectF &card, int number, const Month &m)
{
    const SeasonLook sl = look(m.season);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    plate(p, card, 12, QColor(255, 255, 255));

    const QRectF head(card.left(), card.top(), card.width(), 70);
    // A rounded box joined with a plain one over its lower half: the top corners follow the card's
    // radius of 12, while the bottom edge stays square where it meets the white page.
    QPainterPath headPath;
    headPath.addRoundedRect(head, 12, 12);
    QPainterPath lower;
    lower.addRect(head.adjusted(0, head.height() / 2, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sl.main);
    p.drawPath(headPath.united(lower));

    // binder rings
    for (qreal x : {card.left() + 34, card.right() - 34}) {
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(x, card.top() + 8), 5, 5);
        p.setPen(QPen(QColor(90, 90, 100), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, card.top() - 6), QPointF(x, card.top() + 8));
        // Takes the outline away again, so that the disc of the second ring is drawn like that of
        // the first.
        p.setPen(Qt::NoPen);
    }

    // white letters with a soft shadow stay clear on the pale summer yellow as well
    const auto headText = [&](const QRectF &r, const QString &text) {
        // The same text twice, first darker and shifted by 1 and 1.5 px, then white in place. The
        // font is the painter's current one, so it has to be set before each call.
        p.setPen(sl.main.darker(150));
        p.drawText(r.translated(1, 1.5), Qt::AlignCenter, text);
        p.setPen(QColor(255, 255, 255));
        p.drawText(r, Qt::AlignCenter, text);
    };
    p.setFont(andika(16));
    headText(QRectF(head.left(), head.top() + 14, head.width(), 20), QString::number(number) + QStringLiteral(". ay"));
    const QString name = QString::fromUtf8(m.name);
    p.setFont(gen::fitted(name, andika(27), head.width() - 14));
    headText(QRectF(head.left(), head.top() + 33, head.width(), 34), name);

    p.setPen(sl.ink);
    const QString days = QString::fromUtf8(m.days);
    p.setFont(gen::fitted(days, andika(25), card.width() - 14));
    p.drawText(QRectF(card.left(), head.bottom() + 4, card.width(), 34), Qt::AlignCenter, days);

    // the days as cells, a week to a row
    constexpr int Cols = 7;
    const qreal gap = 2;
    // Seven cells and six gaps fill the card less 8 px on each side: (130 - 16 - 12) / 7 gives
    // cells of about 14.6 px on a card 130 px wide.
    const qreal cell = (card.width() - 16 - gap * (Cols - 1)) / Cols;
    const QPointF origin(card.left() + 8, head.bottom() + 44);
    // Only a month of 28 cells gets one more. Its index 28 is then the single one not below
    // `cells`, which makes it the dashed leap day; in the other months that test is never true.
    const int shown = m.cells == 28 ? 29 : m.cells;
    p.setFont(andika(cell * 0.52, false));
    for (int d = 0; d < shown; ++d) {
        // Column from the remainder, row from the whole part: index 9 goes to column 2 of row 1
        // and shows the number 10.
        const QRectF r(origin.x() + (d % Cols) * (cell + gap), origin.y() + (d / Cols) * (cell + gap), cell, cell);
        const bool leap = d >= m.cells;
        if (leap) {
            p.setPen(QPen(sl.main, 1.2, Qt::DashLine));
            p.setBrush(Qt::white);
        } else {
            p.setPen(Qt::NoPen);
            // The last column is tinted red, days 7, 14, 21 and 28. Counting starts in the first
            // column for every month, so the rows are plain groups of seven and not the weeks of
            // some real year.
            p.setBrush(d % Cols == 6 ? gen::mix(QColor(205, 0, 50), Qt::white, 0.75) : sl.light);
        }
        p.drawRoundedRect(r, 3, 3);
        p.setPen(leap ? sl.main : sl.ink);
        p.drawText(r, Qt::AlignCenter, QString::number(d + 1));
    }

    // the season the month belongs to
    const qreal rows = (shown + Cols - 1) / Cols;
    const qreal tagTop = origin.y() + rows * (cell + gap) + 8;
    const QRectF tag(card.left() + 12, tagTop, card.width() - 24, card.bottom() - tagTop - 10);
    p.setPen(Qt::NoPen);
    p.setBrush(sl.light);
    p.drawRoundedRect(tag, tag.height() / 2, tag.height() / 2);
    const QString season = QString::fromUtf8(seasonName(m.season));
    p.setFont(andika(std::min<qreal>(18, tag.height() * 0.62)));
    const qreal tw = QFontMetricsF(p.font()).horizontalAdvance(season);
    const qreal es = tag.height() * 0.72;
    // Emoji, a gap of 6 and the name are centred as one group: half their joint width is taken off
    // the middle of the tag. The emoji is placed by its centre, hence the es / 2 in the next call.
    const qreal x0 = tag.center().x() - (es + 6 + tw) / 2;
    gen::drawEmoji(p, seasonEmoji(m.season), QPointF(x0 + es / 2, tag.center().y()), es);
    p.setPen(sl.ink);
    p.drawText(QRectF(x0 + es + 6, tag.top(), tw + 2, tag.height()), Qt::AlignVCenter | Qt::AlignLeft, season);
    p.restore();
}

QImage monthPicture(int number, const Month &m)
{
    QImage img(PaneW, PaneH, QImage::Format_RGB32);
    QPainter p(&img);
    // The part of the picture left of the card, which begins at x = 304. Things are clipped to it
    // and the caption is centred in it; the background alone runs on behind the card.
    const QRectF scene(0, 0, 298, PaneH);
    // the scene fills the whole picture; the card stands on its right
    drawScene(p, img.rect(), m.scene, 1000u + number);
    // Rain falls before the things are drawn, so umbrella and clouds cover it. There is no clip
    // yet; the box from 10 to 290 keeps it clear of the card.
    if (m.raining)
        rain(p, QRectF(10, 90, 280, 150), 40, 77u + number);
    p.setClipRect(scene);
    drawThings(p, m.things, 300u + number);
    // Has to happen before the card is drawn: the card lies wholly outside the clip and would not
    // show at all.
    p.setClipping(false);
    if (m.note) {
        const QString note = QString::fromUtf8(m.note);
        p.setFont(andika(19));
        const qreal w = QFontMetricsF(p.font()).horizontalAdvance(note) + 24;
        const QRectF r(scene.center().x() - w / 2, 8, w, 30);
        plate(p, r, 15);
        p.setPen(look(m.season).ink);
        p.drawText(r, Qt::AlignCenter, note);
    }
    drawCalendarCard(p, QRectF(304, 22, 130, 282), number, m);
    return img;
}

// --- the four seasons -------------------------------------------------------------------------

struct SeasonPicture {
    // The number that goes with a season picture only feeds the seeds. Reordering this table
    // changes the scatter on the pictures but nothing that is written on them.
    const char *file;
    Season season;
    Scene scene;
    // Plain text for the name plate. Nothing ties it to seasonOfMonth() or to the months' own
    // seasons, so a change there must be repeated here by hand.
    const char *months;
    std::vector<Thing> things;
};

const std::vector<SeasonPicture> &seasonPictures()
{
    static const std::vector<SeasonPicture> table{
        {"yaz.jpg", Season::Spring, Scene::Meadow, "Mart · Aprel · May",
         {{"@blossom-tree", 330, 262, 230, 0},
          {"\U0001F98B", 180, 120, 52, -14},
          {"\U0001F426", 60, 128, 44, 0},
          {"\U0001F337", 44, 262, 46, -6},
          {"\U0001F337", 96, 274, 40, 8},
          {"\U0001F337", 150, 262, 44, 0},
          {"\U0001F338", 206, 280, 34, 0},
          {"\U0001F338", 420, 290, 30, 0}}},
        {"YAY.JPG", Season::Summer, Scene::Beach, "İyun · İyul · Avqust",
         {{"\u2600\uFE0F", 380, 62, 96, 0},
          {"\u26F5", 250, 150, 62, 0},
          {"\U0001F42C", 360, 178, 50, -10},
          {"\u26F1\uFE0F", 110, 226, 120, 0},
          {"\U0001F41A", 250, 290, 32, -10},
          {"\U0001F980", 350, 284, 44, 0},
          {"\U0001F349", 40, 290, 40, 0}}},
        {"payiz.jpg", Season::Autumn, Scene::Autumn, "Sentyabr · Oktyabr · Noyabr",
         {{"@autumn-tree", 320, 262, 230, 0},
          {"\U0001F342", 130, 140, 36, 30},
          {"\U0001F341", 200, 110, 32, -20},
          {"\U0001F342", 70, 190, 30, -40},
          {"\U0001F341", 180, 200, 28, 60},
          {"\U0001F344", 50, 268, 48, 0},
          {"\U0001F994", 150, 270, 62, 0},
          {"\U0001F330", 226, 286, 26, 0}}},
        {"Qis.jpg", Season::Winter, Scene::Snow, "Dekabr · Yanvar · Fevral",
         {{"\U0001F332", 70, 218, 92, 0},
          {"\U0001F332", 150, 226, 72, 0},
          {"\U0001F332", 400, 214, 64, 0},
          {"\u2603\uFE0F", 300, 196, 150, 0},
          {"\u2744\uFE0F", 230, 56, 34, 10},
          {"\u2744\uFE0F", 400, 70, 30, -15},
          {"\u2744\uFE0F", 150, 140, 24, 0}}},
    };
    return table;
}

QImage seasonPicture(int number, const SeasonPicture &s)
{
    QImage img(PaneW, PaneH, QImage::Format_RGB32);
    QPainter p(&img);
    drawScene(p, img.rect(), s.scene, 2000u + number);
    drawThings(p, s.things, 400u + number);

    const SeasonLook sl = look(s.season);
    const QString name = QString::fromUtf8(seasonName(s.season));
    const QString list = QString::fromUtf8(s.months);
    const QFont nameFont = andika(40);
    const QFont listFont = andika(14);
    // The plate is as wide as the longer of its two lines needs. The name starts 50 px in, behind
    // the emoji, and keeps 10 px on its right; the list of months has 12 px on either side.
    const qreal w = std::max(QFontMetricsF(nameFont).horizontalAdvance(name) + 60,
                             QFontMetricsF(listFont).horizontalAdvance(list) + 24);
    const QRectF r(12, 12, w, 82);
    plate(p, r, 14);
    gen::drawEmoji(p, seasonEmoji(s.season), QPointF(r.left() + 28, r.top() + 30), 32);
    p.setPen(sl.ink);
    p.setFont(nameFont);
    p.drawText(QRectF(r.left() + 50, r.top() + 2, r.width() - 52, 52), Qt::AlignVCenter | Qt::AlignLeft, name);
    p.setFont(listFont);
    p.drawText(QRectF(r.left(), r.top() + 54, r.width(), 22), Qt::AlignCenter, list);
    return img;
}

// --- the year wheel ---------------------------------------------------------------------------

// Clockwise angle from twelve o'clock, in degrees, to a point on the wheel.
QPointF onCircle(QPointF c, qreal radius, qreal degrees)
{
    // y grows downwards on the screen, hence the minus before the cosine: 0 degrees is straight
    // above the centre, 90 to its right. Negative angles and those past 360 work too, and callers
    // use both, for instance for the tail of a hand.
    const qreal a = qDegreesToRadians(degrees);
    return c + QPointF(std::sin(a) * radius, -std::cos(a) * radius);
}

QPainterPath ringSector(QPointF c, qreal r0, qreal r1, qreal fromDeg, qreal toDeg)
{
    // QPainterPath counts counter-clockwise from three o'clock
    const qreal start = 90 - fromDeg;
    // Negative, because the wheel runs clockwise. January, from -15 to 15, becomes a start of 105
    // and a sweep of -30, which ends at 75.
    const qreal sweep = -(toDeg - fromDeg);
    QPainterPath path;
    // Puts the pen at the start of the outer arc; without it arcTo() would first draw a line there
    // from the path's origin. The inner arc then runs back the other way, joined on by a straight
    // side, and closing the path adds the second side.
    path.arcMoveTo(QRectF(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1), start);
    path.arcTo(QRectF(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1), start, sweep);
    path.arcTo(QRectF(c.x() - r0, c.y() - r0, 2 * r0, 2 * r0), start + sweep, -sweep);
    path.closeSubpath();
    return path;
}

// Text centred on a point of the wheel, its baseline along the circle, upright wherever it sits.
void textOnWheel(QPainter &p, QPointF c, qreal radius, qreal degrees, const QString &text)
{
    // The caller sets font and pen first; they are still in force inside the save. Shift and turn
    // are gone after the restore, so the next label starts again from plain picture coordinates.
    p.save();
    p.translate(onCircle(c, radius, degrees));
    // Below the middle the text is turned by a further 180 degrees, so a label at 180 is rotated
    // by 360 and stands upright. Exactly 90 and 270 are not turned over: there the text runs down
    // the right side and up the left.
    const bool lower = degrees > 90 && degrees < 270;
    p.rotate(lower ? degrees + 180 : degrees);
    const QFontMetricsF fm(p.font());
    const qreal w = fm.horizontalAdvance(text);
    // Centres the letters on the point: half the width to the left, and the baseline lowered by
    // half of ascent less descent. With 16 and 6 that is 5 px.
    p.drawText(QPointF(-w / 2, (fm.ascent() - fm.descent()) / 2), text);
    p.restore();
}

Season seasonOfMonth(int month) // 1 … 12
{
    // December is caught first, since the later tests only look upwards and would leave it to
    // autumn. Each following test relies on the one before: 5 gives spring only because 1 and 2
    // have already gone to winter.
    if (month == 12 || month <= 2)
        return Season::Winter;
    if (month <= 5)
        return Season::Spring;
    if (month <= 8)
        return Season::Summer;
    return Season::Autumn;
}

QImage yearWheel()
{
    QImage img(PaneW, PaneH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), QColor(255, 249, 236), QColor(250, 238, 214));
    // soft dots around the wheel
    {
        // A block of its own, so the `c` of the dots does not clash with the wheel's centre
        // declared below. The fixed seed keeps the dots in the same places on every run.
        Scatter s{5};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            const QPointF c(s.next() * PaneW, s.next() * PaneH);
            p.setBrush(QColor(240, 215, 170, 120));
            p.drawEllipse(c, 3 + s.next() * 4, 3 + s.next() * 4);
        }
    }

    const QPointF c(PaneW / 2.0, PaneH / 2.0);
    // The rings meet at 100 px. The outer radius leaves 6.5 px above and below, and even the
    // shadow, 4 px lower and 2 px larger, ends at 316.5 of 317.
    const qreal rOut = 152, rMid = 100, rIn = 48;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(c + QPointF(3, 4), rOut + 2, rOut + 2);

    // the twelve months on the outer ring, January at the top, the year running clockwise
    for (int m = 1; m <= 12; ++m) {
        const qreal mid = (m - 1) * 30.0;
        const SeasonLook sl = look(seasonOfMonth(m));
        p.setPen(QPen(Qt::white, 2));
        // Neighbouring months take turns between two tints, so the three months of a season stay
        // distinct.
        p.setBrush(m % 2 ? gen::mix(sl.main, Qt::white, 0.45) : gen::mix(sl.main, Qt::white, 0.62));
        p.drawPath(ringSector(c, rMid, rOut, mid - 15, mid + 15));
    }
    // the four seasons on the inner ring: winter spans December to February
    const std::array<Season, 4> order{Season::Winter, Season::Spring, Season::Summer, Season::Autumn};
    // A quarter is centred on its middle month, so winter covers -45 to 45: exactly December,
    // January and February of the outer ring, whose sectors end at 45. The order in the array must
    // follow the months clockwise for the colours of both rings to match.
    for (int k = 0; k < 4; ++k) {
        const SeasonLook sl = look(order[k]);
        p.setPen(QPen(Qt::white, 2.5));
        p.setBrush(sl.main);
        p.drawPath(ringSector(c, rIn, rMid, k * 90.0 - 45, k * 90.0 + 45));
    }
    p.setPen(QPen(Qt::white, 3));
    // Without this the circle would be filled with the last season's colour and cover the whole
    // wheel.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rOut, rOut);

    // month names and numbers
    const auto &ms = months();
    for (int m = 1; m <= 12; ++m) {
        const qreal mid = (m - 1) * 30.0;
        const SeasonLook sl = look(seasonOfMonth(m));
        const QString name = QString::fromUtf8(ms[m - 1].name);
        // The same test as in textOnWheel(), so that the smaller radius goes to just those names
        // that are turned over there. If one changes, the other must follow.
        const bool lower = mid > 90 && mid < 270;
        p.setPen(sl.ink.darker(115));
        // A month's share of the circle at radius 125 is about 65 px. Less 6 px of air, about 59
        // px are left for the name, so long ones such as Sentyabr stay out of their neighbours.
        p.setFont(gen::fitted(name, andika(14), 2 * M_PI * 125 / 12 - 6));
        textOnWheel(p, c, lower ? 119 : 123, mid, name);
        p.setFont(andika(12));
        // The discs cover the radii from 132.5 to 149.5, between the names and the rim at 152. The
        // numbers are drawn in plain boxes and so stay upright all the way round.
        const QPointF nc = onCircle(c, 141, mid);
        p.setPen(Qt::NoPen);
        p.setBrush(sl.main.darker(105));
        p.drawEllipse(nc, 8.5, 8.5);
        p.setPen(Qt::white);
        p.drawText(QRectF(nc.x() - 10, nc.y() - 10, 20, 20), Qt::AlignCenter, QString::number(m));
    }

    // season names and their emoji
    for (int k = 0; k < 4; ++k) {
        const qreal mid = k * 90.0;
        const QString name = QString::fromUtf8(seasonName(order[k]));
        // a deeper disc behind the emoji, so the sun shows on the summer yellow too
        p.setPen(Qt::NoPen);
        p.setBrush(look(order[k]).main.darker(125));
        p.drawEllipse(onCircle(c, 66, mid), 15, 15);
        gen::drawEmoji(p, seasonEmoji(order[k]), onCircle(c, 66, mid), 24);
        p.setFont(andika(17));
        p.setPen(Qt::white);
        textOnWheel(p, c, 88, mid, name);
    }

    // the year in the middle
    p.setPen(QPen(QColor(230, 210, 170), 2));
    p.setBrush(QColor(255, 253, 245));
    // 2 px smaller than the hole in the inner ring, so a thin band of the shadow beneath remains
    // visible round it.
    p.drawEllipse(c, rIn - 2, rIn - 2);
    p.setPen(QColor(200, 60, 40));
    p.setFont(andika(30));
    p.drawText(QRectF(c.x() - 45, c.y() - 30, 90, 40), Qt::AlignCenter, QStringLiteral("1 il"));
    p.setFont(andika(11));
    p.setPen(QColor(120, 90, 60));
    p.drawText(QRectF(c.x() - 45, c.y() + 6, 90, 20), Qt::AlignCenter, QStringLiteral("12 ay"));

    // the side tags
    const QFont tagFont = andika(15);
    const auto tag = [&](const QRectF &r, const QString &text, const QColor &ink) {
        plate(p, r, r.height() / 2);
        p.setPen(ink);
        p.setFont(gen::fitted(text, tagFont, r.width() - 10));
        p.drawText(r, Qt::AlignCenter, text);
    };
    tag(QRectF(6, 10, 64, 28), QStringLiteral("4 fəsil"), QColor(40, 110, 40));
    // Mirrors the left tag: 64 px wide and 6 px from the right edge.
    tag(QRectF(PaneW - 70, 10, 64, 28), QStringLiteral("12 ay"), QColor(30, 80, 150));
    gen::drawEmoji(p, "\U0001F308", QPointF(40, PaneH - 32), 48, 0);
    gen::drawEmoji(p, "\U0001F382", QPointF(PaneW - 38, PaneH - 36), 40, 6);
    return img;
}

// --- the clock faces --------------------------------------------------------------------------

// The squares of the clock panel, and the time each one names. The clock picture fills the
// panel from its corner unscaled, so a face centred in a square's box lies under that square.
struct ClockFace {
    // The name carries the time as four digits. checkFaces() puts it together again from hour and
    // minute and refuses a face where they differ.
    const char *square;
    int left, top;
    int hour, minute;
};
// The side of a square in pixels. The lowest boxes end at 158 + 124 = 282, just above the caption,
// which starts at 283.
constexpr int Square = 124;
constexpr QSize ClockSize(447, 307);
// The single source for drawing, printing and checking: a time changed here moves the hands and
// the expected angles together. An angles.txt written earlier keeps the old values and has to be
// printed again.
constexpr std::array<ClockFace, 6> kClocks{{
    {"Shape1245", 22, 22, 12, 45},
    {"Shape1250", 160, 22, 12, 50},
    {"Shape1300", 301, 22, 13, 0},
    {"Shape1315", 22, 158, 13, 15},
    {"Shape1320", 160, 158, 13, 20},
    {"Shape1330", 301, 158, 13, 30},
}};
static_assert(kClocks.size() == 6);

constexpr qreal FaceRadius = 54;
// The lengths hold for a face of radius 54; drawDial() scales them for other sizes. The minute
// hand must stay clearly longer, because checkFaces() looks for it on a circle beyond the tip of
// the hour hand.
constexpr qreal HourLength = 24;
constexpr qreal MinuteLength = 45;
// Both for drawing and for finding the hands again in the JPEG. The two inks must stay far apart
// from each other and from the dial; measuredAngle() compares against exactly these values.
const QColor HourInk(215, 45, 45);   // the short hand, red
const QColor MinuteInk(40, 90, 205); // the long hand, blue

// The hour hand moves on between the hours: half a degree for every minute.
qreal hourAngle(const ClockFace &c) { return (c.hour % 12) * 30.0 + c.minute * 0.5; }
qreal minuteAngle(const ClockFace &c) { return c.minute * 6.0; }
// The middle of a square's box: the first face, at 22, 22, has its centre at 84, 84. The radius of
// 54 leaves 8 px to each side of the square.
QPointF faceCentre(const ClockFace &c) { return QPointF(c.left + Square / 2.0, c.top + Square / 2.0); }

void hand(QPainter &p, QPointF c, qreal degrees, qreal length, qreal width, const QColor &ink)
{
    const QPointF tip = onCircle(c, length, degrees);
    // A short tail behind the pivot. Even with its round cap it ends about 11 px from the centre
    // of a clock face, inside the 18 px circle on which the hour hand is measured, so it cannot be
    // taken for a second hand.
    const QPointF back = onCircle(c, 7, degrees + 180);
    // A wider, darker line under the coloured one leaves an edge of 0.8 px on each side.
    p.setPen(QPen(ink.darker(125), width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(back, tip);
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(back, tip);
}

void drawDial(QPainter &p, QPointF c, qreal radius, const QColor &rim, qreal hourDeg, qreal minuteDeg, bool allNumbers)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(c + QPointF(2, 3), radius, radius);
    p.setBrush(rim);
    p.drawEllipse(c, radius, radius);
    const qreal inner = radius * 0.88;
    QRadialGradient g(c - QPointF(inner * 0.3, inner * 0.3), inner * 1.5);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(246, 246, 238));
    p.setBrush(g);
    p.drawEllipse(c, inner, inner);

    // minute ticks, longer at the hours
    for (int t = 0; t < 60; ++t) {
        const bool atHour = t % 5 == 0;
        // With four numerals only the eight hour ticks between them are drawn; the minute ticks
        // and those at 12, 3, 6 and 9 are left out.
        if (!allNumbers && (!atHour || t % 15 == 0))
            continue; // the small face keeps its four numerals clear
        p.setPen(QPen(QColor(70, 70, 90), atHour ? 2.0 : 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(onCircle(c, inner - (atHour ? 6 : 3.5), t * 6), onCircle(c, inner - 1.5, t * 6));
    }
    // numerals
    p.setPen(QColor(40, 45, 80));
    for (int h = 1; h <= 12; ++h) {
        if (!allNumbers && h % 3 != 0)
            continue;
        p.setFont(andika(allNumbers ? inner * 0.27 : inner * 0.34));
        // h * 30 puts 12 at 360 degrees, the same point as 0, so the loop can run from 1 to 12
        // without a special case.
        const QPointF at = onCircle(c, inner * 0.72, h * 30);
        p.drawText(QRectF(at.x() - 14, at.y() - 12, 28, 24), Qt::AlignCenter, QString::number(h));
    }
    // Lengths go with the radius: at 32 the hands are about 27 and 14 px long. Their widths do
    // not. The hour hand is drawn second and lies on top where the two meet, and the cap over the
    // pivot hides both.
    hand(p, c, minuteDeg, radius * MinuteLength / FaceRadius, 4, MinuteInk);
    hand(p, c, hourDeg, radius * HourLength / FaceRadius, 6.5, HourInk);
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(c, 4.5, 4.5);
    p.restore();
}

QImage clockPicture()
{
    QImage img(ClockSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a soft teal close to the panel's own colour, so the white outlines of the squares show
    sky(p, img.rect(), QColor(112, 190, 188), QColor(88, 170, 172));
    {
        Scatter s{11};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            const QPointF d(s.next() * ClockSize.width(), s.next() * ClockSize.height());
            p.setBrush(QColor(255, 255, 255, 28));
            p.drawEllipse(d, 4 + s.next() * 6, 4 + s.next() * 6);
        }
    }
    // Matched to the faces by index, so there must be at least as many rims as clocks.
    const std::array<QColor, 6> rims{QColor(250, 150, 60), QColor(240, 100, 130), QColor(150, 110, 220),
                                     QColor(90, 180, 90),  QColor(250, 200, 50),  QColor(70, 160, 230)};
    for (std::size_t i = 0; i < kClocks.size(); ++i) {
        const ClockFace &f = kClocks[i];
        // a pale tile that fills the square, so the face sits framed by it
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawRoundedRect(QRectF(f.left + 2, f.top + 2, Square - 4, Square - 4), 10, 10);
        drawDial(p, faceCentre(f), FaceRadius, rims[i], hourAngle(f), minuteAngle(f), true);
    }
    p.setPen(QColor(255, 255, 255));
    p.setFont(andika(17));
    p.drawText(QRectF(0, 283, ClockSize.width(), 24), Qt::AlignCenter, QStringLiteral("saat neçədir?"));
    return img;
}

// Reads the hands back from the written picture: along a circle round each face, the pixels of
// the hand's colour must lie in the direction the face's time asks for.
qreal measuredAngle(const QImage &img, QPointF c, qreal radius, const QColor &ink)
{
    // The matching directions are added up as unit vectors and not averaged as numbers. For a hand
    // at twelve, hits at 358 and 2 degrees give 0 this way, where a plain mean would give 180.
    qreal sx = 0, sy = 0;
    int hits = 0;
    for (int i = 0; i < 720; ++i) {
        const qreal deg = i * 0.5;
        const QPointF on = onCircle(c, radius, deg);
        const QPoint at(int(std::floor(on.x())), int(std::floor(on.y()))); // the pixel that holds the point
        const QColor px = img.pixelColor(at);
        const int d = std::abs(px.red() - ink.red()) + std::abs(px.green() - ink.green()) + std::abs(px.blue() - ink.blue());
        // The limit allows for JPEG blur and for the dark edge of a hand, which is about 61 away
        // for the red and 67 for the blue. The numerals are 170 away from the blue; the minute
        // circle runs right through them, so colour alone keeps them out.
        if (d < 90) {
            sx += std::sin(qDegreesToRadians(deg));
            sy += std::cos(qDegreesToRadians(deg));
            ++hits;
        }
    }
    if (hits == 0)
        return -1;
    // Sine first and cosine second, with y pointing up, makes atan2() count clockwise from twelve
    // like onCircle(). It yields -180 to 180, and the next line lifts the negative half.
    qreal deg = qRadiansToDegrees(std::atan2(sx, sy));
    return deg < 0 ? deg + 360 : deg;
}

qreal angleDistance(qreal a, qreal b)
{
    const qreal d = std::fmod(std::abs(a - b), 360.0);
    // The shorter way round: 359 and 1 differ by 358 as numbers but by 2 on the dial. The result
    // is at most 180.
    return std::min(d, 360 - d);
}

// One line of angles.txt: a square, the time it names and the hands its face was drawn with.
struct FaceRow {
    QString square;
    QString time;
    QPointF centre;
    qreal radius = 0;
    qreal hourAngle = 0, hourLength = 0;
    qreal minuteAngle = 0, minuteLength = 0;
};

std::vector<FaceRow> tableRows()
{
    // Built from the same table and functions as the picture, so a normal run compares what was
    // written with what was meant. The two leading zeros of the format matter: 13:00 must give
    // "1300" to fit the name of its square.
    std::vector<FaceRow> rows;
    for (const ClockFace &f : kClocks)
        rows.push_back({QString::fromLatin1(f.square), QString::asprintf("%02d:%02d", f.hour, f.minute), faceCentre(f),
                        FaceRadius, hourAngle(f), HourLength, minuteAngle(f), MinuteLength});
    return rows;
}

void printAngles()
{
    QTextStream out(stdout);
    out << "# The clock faces of SAATLAR.jpg (447 x 307, drawn from the panel's top left corner).\n"
        << "# Angles in degrees, clockwise from twelve o'clock; lengths and radius in pixels.\n"
        << "# square time centre_x centre_y face_radius hour_angle hour_length minute_angle minute_length\n";
    // Nine fields with single spaces between them, in the order readAngles() expects and FaceRow
    // declares. A new field has to be added in all three places.
    for (const FaceRow &r : tableRows())
        out << r.square << ' ' << r.time << ' ' << r.centre.x() << ' ' << r.centre.y() << ' ' << r.radius << ' '
            << r.hourAngle << ' ' << r.hourLength << ' ' << r.minuteAngle << ' ' << r.minuteLength << '\n';
}

std::vector<FaceRow> readAngles(const QString &path)
{
    QFile f(path);
    require(f.open(QIODevice::ReadOnly | QIODevice::Text), path + ": cannot be read");
    std::vector<FaceRow> rows;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Stops at the first malformed line before any field is used, so the indexing below stays
        // within the list. The message quotes the line itself.
        require(w.size() == 9, path + ": a line without nine fields: " + line);
        FaceRow r{w[0], w[1], QPointF(w[2].toDouble(), w[3].toDouble()), w[4].toDouble(), w[5].toDouble(),
                  w[6].toDouble(), w[7].toDouble(), w[8].toDouble()};
        rows.push_back(r);
    }
    return rows;
}

// Checks the faces two ways: the angles must read as the time the square names, with the hour
// hand moved on between the hours; and the hands in the picture must lie at those angles,
// found by the pixels of each hand's colour along a circle round the face.
void checkFaces(const QString &picture, const std::vector<FaceRow> &rows)
{
    require(rows.size() == kClocks.size(), "six clock faces expected");
    QImageReader reader(picture);
    const QImage img = reader.read();
    // The centres are pixel positions in an unscaled picture, so one of any other size would be
    // measured in the wrong places.
    require(!img.isNull() && img.size() == ClockSize, picture + ": cannot be read back at 447 x 307");
    for (const FaceRow &r : rows) {
        const QStringList hm = r.time.split(QLatin1Char(':'));
        require(hm.size() == 2, r.square + ": no time");
        const int hour = hm[0].toInt(), minute = hm[1].toInt();
        require(r.square == QStringLiteral("Shape") + hm[0] + hm[1], r.square + ": names another time than " + r.time);

        // reading the angles: the minutes from the long hand, then the hour from the short hand
        // once the part it has moved on for those minutes is taken off
        const int readMinute = int(std::lround(r.minuteAngle / 6.0)) % 60;
        // For 13:20 the hour hand stands at 40; less 20 * 0.5 that is 30, which reads as 1. For
        // 12:45 it is 22.5 - 22.5 = 0, and 12 % 12 is 0 as well.
        const qreal hourBase = r.hourAngle - readMinute * 0.5;
        const int readHour = int(std::lround(hourBase / 30.0)) % 12;
        // Catches an hour hand that was not moved on: at 30 degrees for 13:20 the base would be
        // 20, 10 away from the nearest hour mark. Rounding alone would still have read it as 1 and
        // let it pass.
        require(std::abs(r.minuteAngle - readMinute * 6.0) < 0.01 && std::abs(hourBase - std::lround(hourBase / 30.0) * 30.0) < 0.01,
                r.square + ": hands between the marks");
        require(readMinute == minute && readHour == hour % 12, r.square + ": the hands read another time");

        const qreal h = measuredAngle(img, r.centre, r.hourLength * 0.75, HourInk);
        // The hour hand is looked for at 18 px, well inside its 24. The minute hand is looked for
        // at 33.75 px, and in any case 6 px beyond the tip of the hour hand, so the short hand
        // cannot lie on that circle.
        const qreal m = measuredAngle(img, r.centre, std::max(r.hourLength + 6, r.minuteLength * 0.75), MinuteInk);
        // Printed before the two tests, so the measured values of a face that fails them are on
        // record as well.
        std::printf("%s %s  hour hand %.1f (drawn %.1f)  minute hand %.1f (drawn %.1f)\n", qPrintable(r.square),
                    qPrintable(r.time), h, r.hourAngle, m, r.minuteAngle);
        require(h >= 0 && angleDistance(h, r.hourAngle) < 4, r.square + ": the hour hand in the picture is off");
        // The test for a negative value is needed: -1, for no hand found, is only 1 degree away
        // from 0 and would pass as the minute hand of 13:00. Four degrees are about 2.4 px on this
        // circle.
        require(m >= 0 && angleDistance(m, r.minuteAngle) < 4, r.square + ": the minute hand in the picture is off");
    }
}

// --- the window's own pictures ----------------------------------------------------------------

// The frame behind the text line. The box stretches it from 504 x 100 to 447 x 80, and the
// white text line covers the middle (11, 15, 425 x 50 inside the box), so the beads sit in the
// margin that stays visible.
QImage textFrame()
{
    QImage img(504, 100, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    img.fill(QColor(0, 128, 128)); // the panel's teal, for the corners
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(255, 214, 90));
    g.setColorAt(1, QColor(250, 160, 60));
    p.setPen(QPen(QColor(210, 120, 30), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 502, 98), 22, 22);
    // beads in the colours of the seasons along the top and bottom strips
    const std::array<QColor, 4> beads{look(Season::Winter).main, look(Season::Spring).main, QColor(240, 90, 120),
                                      look(Season::Autumn).main.darker(105)};
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
    int k = 0;
    // 22 beads along each strip, the last at 477.5. The bottom row starts two colours further on,
    // so the beads above one another differ. With radius 5 they stay between the outer edge and
    // the inner panel that begins at y = 16.
    for (qreal x = 26; x <= 480; x += 21.5, ++k) {
        p.setBrush(beads[k % 4]);
        p.drawEllipse(QPointF(x, 9), 5, 5);
        p.setBrush(beads[(k + 2) % 4]);
        p.drawEllipse(QPointF(x, 91), 5, 5);
    }
    p.setBrush(QColor(255, 250, 240));
    p.setPen(QPen(QColor(220, 140, 40), 2));
    p.drawRoundedRect(QRectF(9, 16, 486, 68), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Once stretched by 447/504 and 80/100, this white field covers about 10.6 to 436.4 across and
    // 14.4 to 65.6 down. That is just outside the text line, which ends at 436 and 65, so no cream
    // shows round it.
    p.drawRect(QRectF(12, 18, 480, 64));
    return img;
}

// The clock button face: a small alarm clock on the panel's colour, showing ten past ten.
QImage clockButtonFace(int scale = 1)
{
    QImage img(82 * scale, 82 * scale, QImage::Format_RGB32);
    img.fill(QColor(0, 153, 153));
    QPainter p(&img);
    // All coordinates below are those of the 82 px face. The larger picture is drawn afresh with
    // them, lines and text included, and not blown up from the small one.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(41, 44);
    // bells and feet
    p.setPen(QPen(QColor(150, 40, 40), 1.2));
    p.setBrush(QColor(230, 70, 60));
    // The bells sit 38 degrees to either side of twelve. Bells and feet are drawn before the dial,
    // which covers their inner parts so that they seem to stand behind it.
    p.drawEllipse(onCircle(c, 33, -38), 10, 10);
    p.drawEllipse(onCircle(c, 33, 38), 10, 10);
    p.setPen(QPen(QColor(150, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(onCircle(c, 30, 215), onCircle(c, 38, 215));
    p.drawLine(onCircle(c, 30, 145), onCircle(c, 38, 145));
    drawDial(p, c, 32, QColor(230, 70, 60), 10 * 30 + 10 * 0.5, 10 * 6, false);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // Needed in every mode before any font or text drawing, since Qt's font handling depends on
    // it.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Has to be tested before the normal run, which also has two arguments; otherwise "--angles"
    // would be taken for the root directory.
    if (args.size() == 2 && args[1] == QLatin1String("--angles")) {
        printAngles();
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("--check")) {
        checkFaces(args[2], readAngles(args[3]));
        return 0;
    }
    if (args.size() != 2)
        fail(QStringLiteral("usage: gen_time <root> | --angles | --check <picture> <angles>"));
    const QDir imageDir(args[1] + QStringLiteral("/dist/Qarvel20/IMAGE"));
    const QDir assetDir(args[1] + QStringLiteral("/assets/time"));

    gen::saveJpeg(yearWheel(), imageDir.filePath(QStringLiteral("AY.jpg")), 90);
    const auto &seasons = seasonPictures();
    for (std::size_t i = 0; i < seasons.size(); ++i)
        gen::saveJpeg(seasonPicture(int(i) + 1, seasons[i]), imageDir.filePath(QString::fromLatin1(seasons[i].file)), 90);
    const auto &ms = months();
    require(ms.size() == 12, "twelve months");
    for (std::size_t i = 0; i < ms.size(); ++i)
        gen::saveJpeg(monthPicture(int(i) + 1, ms[i]), imageDir.filePath(QString::fromLatin1(ms[i].file)), 90);
    const QString clocks = imageDir.filePath(QStringLiteral("SAATLAR.jpg"));
    gen::saveJpeg(clockPicture(), clocks, 90);
    // The file is read back from disk and not the image in memory, so the check includes what JPEG
    // does to the colours. It must therefore come after the save.
    checkFaces(clocks, tableRows());

    gen::saveJpeg(textFrame(), assetDir.filePath(QStringLiteral("Image3.jpg")), 90);
    gen::saveBmp24(clockButtonFace(), assetDir.filePath(QStringLiteral("SpeedButtonvaxt.bmp")));
    // for screens of a device pixel ratio of 2
    gen::savePngRgb(clockButtonFace(2), assetDir.filePath(QStringLiteral("SpeedButtonvaxt@2x.png")));
    return 0;
}
