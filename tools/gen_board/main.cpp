// Draws the alphabet board's pictures and the program's shared pictures:
//   <root>/dist/Qarvel20/IMAGE/<key picture>   32 key pictures, progressive JPEG 447 x 313
//   <root>/assets/board/Image<CODE>.<ext>      32 tile pictures (GIFs go through <tmp> as PNG for run.sh)
//   <root>/assets/common/loudspeaker.png       64 x 43 with alpha
//   <root>/assets/launcher/face0..6.png         96 x 96 launcher faces, transparent
//   <root>/assets/icons/app.png, section.png    48 x 48 window icons
//   <root>/assets/icons/app256.png              the program's icon at 256 x 256 for the desktop menu
// Usage: gen_board <root> <tmp>; gen_board --verify <root> reads them all back as the program does.
#include "content/catalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QSet>
#include <QtMath>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr QSize KeySize(447, 313);
constexpr QSize TileSize(111, 95);
constexpr QSize WideTileSize(112, 95); // I and II

// A picture is drawn once at this size, then scaled down smoothly for the pane and the tile.
constexpr int Art = 1024;

using Drawing = std::function<void(QPainter &, const QRectF &)>;

struct KeyArt {
    const char *code;
    const char *emoji;   // one or more emoji, laid out by draw(); nullptr when drawn by hand
    const char *tileExt; // format of the carried tile picture
};

// What each key word shows. The forest is built from two kinds of tree; the tea glass and the pomegranate
// are drawn by hand.
constexpr std::array<KeyArt, 32> kArt{{
    {"A", "\U0001F43B", "gif"},          // bear
    {"B", "\U0001F41F", "gif"},          // fish
    {"C", "\U0001F425", "gif"},          // chick
    {"CC", nullptr, "png"},              // a glass of tea, drawn by hand
    {"D", "\U0001F42B", "gif"},          // camel
    {"E", "\U0001F3E0", "gif"},          // house
    {"EE", "\U0001F9E4", "jpg"},         // gloves
    {"F", "\U0001F418", "gif"},          // elephant
    {"G", "\U0001F339", "gif"},          // rose
    {"GG", "\U0001F9C5", "gif"},         // onion
    {"H", "\U0001F983", "gif"},          // turkey
    {"X", "\U0001F413", "gif"},          // rooster
    {"II", "\U0001F349", "jpg"},         // watermelon
    {"I", "\U0001F415", "png"},          // dog
    {"J", "\U0001F9E5", "jpg"},          // coat
    {"K", "\U0001F98B", "gif"},          // butterfly
    {"Q", "\U0001F43A", "gif"},          // wolf
    {"L", "\U0001F337", "gif"},          // tulip
    {"M", "\U0001F332\U0001F333", "gif"}, // pine and leafy trees, laid out as a forest
    {"N", nullptr, "png"},               // pomegranate, drawn by hand
    {"O", "\U0001F525", "gif"},          // fire
    {"OO", "\U0001F986", "gif"},         // duck
    {"P", "\U0001FA9F", "png"},          // window
    {"R", "\U0001F4FB", "jpg"},          // radio
    {"S", "\u23F0", "gif"},              // alarm clock
    {"SS", "\U0001F981", "gif"},         // lion
    {"T", "\U0001F422", "gif"},          // turtle
    {"U", "\U0001F9D2", "jpg"},          // child
    {"UU", "\U0001F347", "jpg"},         // grapes
    {"V", "\U0001F9F1", "gif"},          // brick wall
    {"Y", "\U0001F341", "gif"},          // leaf (the fluttering one carries a gust of wind)
    {"Z", "\U0001F992", "gif"},          // giraffe
}};
static_assert(kArt.size() == AlphabetCatalogue::count);

const QString EmojiFamily = QStringLiteral("Noto Color Emoji");

void fail(const QString &what)
{
    std::fprintf(stderr, "gen_board: %s\n", qPrintable(what));
    std::exit(1);
}

// Every code point must be in the emoji font itself; a fallback would draw a box or a flat glyph.
void requireEmoji(const QString &text)
{
    QFont f(EmojiFamily);
    f.setPixelSize(100);
    f.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(f);
    if (!raw.isValid() || raw.familyName() != EmojiFamily)
        fail(QStringLiteral("font %1 is missing").arg(EmojiFamily));
    for (uint cp : text.toUcs4())
        if (!raw.supportsCharacter(cp))
            fail(QStringLiteral("emoji U+%1 is not in %2").arg(cp, 0, 16).arg(EmojiFamily));
}

// The bounding box of what is not transparent.
QRect opaqueBounds(const QImage &img)
{
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > 8) {
                l = std::min(l, x); r = std::max(r, x);
                t = std::min(t, y); b = std::max(b, y);
            }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// One emoji, drawn large and cropped to its ink. Colour must be present, or the font fell back.
QImage emojiImage(const QString &emoji)
{
    requireEmoji(emoji);
    QImage img(640, 640, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        QFont f(EmojiFamily);
        f.setPixelSize(400);
        f.setStyleStrategy(QFont::NoFontMerging);
        p.setFont(f);
        p.drawText(img.rect(), Qt::AlignCenter, emoji);
    }
    const QRect box = opaqueBounds(img);
    if (box.isEmpty())
        fail(QStringLiteral("emoji %1 drew nothing").arg(emoji));
    QImage out = img.copy(box);
    // A flat fallback glyph has one ink colour; a real emoji drawing has many shades (grey ones too).
    QSet<QRgb> shades;
    for (int y = 0; y < out.height(); y += 3)
        for (int x = 0; x < out.width(); x += 3) {
            const QRgb c = out.pixel(x, y);
            if (qAlpha(c) > 200)
                shades.insert(qRgb(qRed(c) & 0xE0, qGreen(c) & 0xE0, qBlue(c) & 0xE0));
        }
    if (shades.size() < 6)
        fail(QStringLiteral("emoji %1 has no colour: a fallback glyph").arg(emoji));
    return out;
}

// Places a picture centred in a square area, as large as fits.
void drawFitted(QPainter &p, const QImage &img, const QRectF &area)
{
    QSizeF s = QSizeF(img.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF at(area.center().x() - s.width() / 2, area.center().y() - s.height() / 2, s.width(), s.height());
    p.drawImage(at, img);
}

// --- drawn by hand ----------------------------------------------------------------------------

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

// The art of one key word, square, transparent around it.
QImage keyArt(const KeyArt &k)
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
            drawFitted(p, emojiImage(QString::fromUtf8(k.emoji)), all.adjusted(40, 40, -40, -40));
        } else {
            // a forest: a back row of smaller trees half hidden by a front row, so it reads as many trees
            const char32_t pine = cps[0], leafy = cps[1];
            const QImage pineTree = emojiImage(QString::fromUcs4(&pine, 1));
            const QImage leafyTree = emojiImage(QString::fromUcs4(&leafy, 1));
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

// Soft pastel, a different hue for each letter, the same lightness for all.
QColor pastel(int position, int lightness = 236)
{
    return QColor::fromHsl((position * 47 + 20) % 360, 150, lightness);
}

QImage keyPicture(const LetterEntry &e, const QImage &art)
{
    QImage img(KeySize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient g(0, 0, 0, KeySize.height());
    g.setColorAt(0, pastel(e.position, 244));
    g.setColorAt(1, pastel(e.position, 222));
    p.fillRect(img.rect(), g);
    // a soft light disc behind the drawing, and a shadow under it
    QRadialGradient halo(QPointF(223.5, 150), 170);
    halo.setColorAt(0, QColor(255, 255, 255, 230));
    halo.setColorAt(0.7, QColor(255, 255, 255, 120));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(223.5, 150), 170, 170);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(QPointF(223.5, 285), 120, 14);
    // confetti dots in the corners, the same pattern on every picture
    const QColor dot = pastel(e.position + 3, 200);
    const std::array<QPointF, 8> dots{{{24, 26}, {56, 18}, {30, 60}, {420, 24}, {395, 46}, {424, 286}, {30, 284}, {396, 292}}};
    for (const QPointF &d : dots) {
        p.setBrush(dot);
        p.drawEllipse(d, 7, 7);
    }
    drawFitted(p, art, QRectF(88, 18, 271, 272));
    return img;
}

QImage tilePicture(const LetterEntry &e, const QImage &art, QSize size)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, pastel(e.position, 244));
    g.setColorAt(1, pastel(e.position, 222));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 1, size.width() - 4, size.height() - 3), 12, 12);
    drawFitted(p, art, QRectF((size.width() - 84) / 2.0, 6, 84, 84));
    return img;
}

void save(const QImage &img, const QString &path, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter w(path);
    w.setFormat(format);
    if (std::strcmp(format, "jpeg") == 0) {
        w.setQuality(88);
        w.setProgressiveScanWrite(true);
    }
    if (!w.write(img))
        fail(QStringLiteral("cannot write %1: %2").arg(path, w.errorString()));
}

// --- the loudspeaker ------------------------------------------------------------------------

QImage loudspeaker()
{
    const int s = 8; // drawn at eight times the size
    QImage big(64 * s, 43 * s, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    // a white badge under it, so it stands out on whatever picture it is shown over
    p.setPen(QPen(QColor(60, 90, 160), 1.6));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(1, 1, 62, 41), 12, 12);
    // the box and the cone
    QPainterPath body;
    body.moveTo(7, 15);
    body.lineTo(14, 15);
    body.lineTo(25, 6);
    body.lineTo(25, 37);
    body.lineTo(14, 28);
    body.lineTo(7, 28);
    body.closeSubpath();
    QLinearGradient g(0, 5, 0, 38);
    g.setColorAt(0, QColor(255, 170, 40));
    g.setColorAt(1, QColor(235, 90, 20));
    p.setPen(QPen(QColor(120, 50, 10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(QColor(90, 90, 120));
    p.drawRoundedRect(QRectF(5, 14, 10, 15), 2.5, 2.5);
    // three sound waves
    const std::array<QColor, 3> waves{{QColor(30, 150, 240), QColor(40, 190, 90), QColor(230, 50, 120)}};
    for (int i = 0; i < 3; ++i) {
        const qreal r = 8 + i * 6.5;
        p.setPen(QPen(waves[i], 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(26 - r, 21.5 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }
    p.end();
    return big.scaled(64, 43, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// --- launcher faces and icons -----------------------------------------------------------------

QFont andika(int px, bool bold = true)
{
    QFont f(QStringLiteral("Andika"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A rounded tile of one bright colour with a white rim: every launcher face stands on one.
void faceTile(QPainter &p, QColor top, QColor bottom)
{
    QLinearGradient g(0, 40, 0, 728);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(Qt::white, 22));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(40, 40, 688, 688), 150, 150);
    // a gloss on the upper half
    QLinearGradient gloss(0, 50, 0, 380);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(70, 60, 628, 320), 120, 120);
}

void centredText(QPainter &p, const QString &text, const QFont &font, QPointF centre, QColor fill, qreal outline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    p.setPen(QPen(QColor(40, 40, 60), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Three letters or digits in a row, each its own colour.
void threeGlyphs(QPainter &p, const char *glyphs, int px)
{
    const std::array<QColor, 3> colours{{QColor(230, 40, 60), QColor(255, 200, 0), QColor(40, 120, 230)}};
    for (int i = 0; i < 3; ++i)
        centredText(p, QString(QLatin1Char(glyphs[i])), andika(px), QPointF(178 + i * 206, 400 + (i == 1 ? -40 : 40)),
                    colours[i], 22);
}

QImage face(int index)
{
    const int s = 768; // drawn at eight times the size
    QImage big(s, s, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF inner(110, 110, 548, 548);
    switch (index) {
    case 0: // A B C
        faceTile(p, QColor(255, 250, 235), QColor(255, 225, 170));
        threeGlyphs(p, "ABC", 330);
        break;
    case 1: // 1 2 3
        faceTile(p, QColor(235, 250, 255), QColor(170, 220, 255));
        threeGlyphs(p, "123", 330);
        break;
    case 2: // a clock
        faceTile(p, QColor(240, 255, 235), QColor(180, 235, 160));
        drawFitted(p, emojiImage(QStringLiteral("\u23F0")), inner);
        break;
    case 3: // a fox, for the rhyme
        faceTile(p, QColor(255, 245, 225), QColor(255, 205, 150));
        drawFitted(p, emojiImage(QStringLiteral("\U0001F98A")), inner);
        break;
    case 4: { // info
        faceTile(p, QColor(120, 190, 255), QColor(20, 100, 220));
        QFont f = QFont(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(520);
        f.setBold(true);
        centredText(p, QStringLiteral("i"), f, QPointF(384, 400), Qt::white, 18);
        break;
    }
    case 5: { // switch off: the power sign
        faceTile(p, QColor(255, 130, 130), QColor(210, 20, 40));
        p.setBrush(Qt::NoBrush);
        const QPointF c(384, 410);
        for (int pass = 0; pass < 2; ++pass) {
            p.setPen(QPen(pass == 0 ? QColor(90, 0, 15) : QColor(Qt::white), pass == 0 ? 86 : 60, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawArc(QRectF(c.x() - 190, c.y() - 190, 380, 380), 120 * 16, 300 * 16);
            p.drawLine(QPointF(c.x(), c.y() - 260), QPointF(c.x(), c.y() - 40));
        }
        break;
    }
    case 6: // handwriting: a pencil
        faceTile(p, QColor(250, 240, 255), QColor(215, 185, 255));
        drawFitted(p, emojiImage(QStringLiteral("\u270F\uFE0F").left(1)), inner);
        break;
    }
    p.end();
    return big.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// The program's icon: a bright tile with a white "Ə". The section icon is opaque, on a square.
// Drawn once large, so the 48-pixel window icon and the 256-pixel menu icon are the same drawing.
QImage icon(bool withAlpha, int size)
{
    const int s = 1024;
    QImage big(s, s, QImage::Format_ARGB32_Premultiplied);
    big.fill(withAlpha ? QColor(Qt::transparent) : QColor(20, 110, 200));
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, withAlpha ? QColor(255, 150, 40) : QColor(90, 190, 255));
    g.setColorAt(1, withAlpha ? QColor(230, 40, 60) : QColor(20, 90, 200));
    p.setPen(QPen(Qt::white, 42));
    p.setBrush(g);
    if (withAlpha)
        p.drawRoundedRect(QRectF(32, 32, s - 64, s - 64), 186, 186);
    else
        p.drawRect(QRectF(21, 21, s - 42, s - 42));
    centredText(p, QString::fromUtf8("Ə"), andika(800), QPointF(s / 2.0, s / 2.0 + 16), Qt::white, 37);
    p.end();
    QImage out = big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return withAlpha ? out.convertToFormat(QImage::Format_ARGB32) : out.convertToFormat(QImage::Format_RGB32);
}

// Reads every written picture back the way the program does (bytes read whole, format from content)
// and compares what Qt sees with what the board expects.
int verify(const QString &root)
{
    int faults = 0;
    auto expect = [&](const QString &path, QSize size, const QByteArray &format) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "gen_board: cannot open %s\n", qPrintable(path));
            ++faults;
            return;
        }
        QBuffer buffer;
        buffer.setData(f.readAll());
        f.close();
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray got = reader.format();
        const QImage img = reader.read();
        if (img.isNull() || got != format || img.size() != size) {
            std::fprintf(stderr, "gen_board: %s reads as %s %dx%d, expected %s %dx%d\n", qPrintable(path),
                         got.constData(), img.width(), img.height(), format.constData(), size.width(), size.height());
            ++faults;
        }
    };
    for (const KeyArt &k : kArt) {
        const LetterEntry *e = AlphabetCatalogue::byCode(QString::fromLatin1(k.code));
        const QString keyName = QString::fromUtf8(e->keyPicture).section(QLatin1Char('\\'), 1);
        expect(root + QStringLiteral("/dist/Qarvel20/IMAGE/") + keyName, KeySize, "jpeg");
        const bool wide = std::strcmp(k.code, "I") == 0 || std::strcmp(k.code, "II") == 0;
        expect(root + QStringLiteral("/assets/board/Image%1.%2").arg(QLatin1String(k.code), QLatin1String(k.tileExt)),
               wide ? WideTileSize : TileSize, std::strcmp(k.tileExt, "jpg") == 0 ? "jpeg" : k.tileExt);
    }
    expect(root + QStringLiteral("/assets/common/loudspeaker.png"), QSize(64, 43), "png");
    for (int i = 0; i < 7; ++i)
        expect(root + QStringLiteral("/assets/launcher/face%1.png").arg(i), QSize(96, 96), "png");
    expect(root + QStringLiteral("/assets/icons/app.png"), QSize(48, 48), "png");
    expect(root + QStringLiteral("/assets/icons/app256.png"), QSize(256, 256), "png");
    expect(root + QStringLiteral("/assets/icons/section.png"), QSize(48, 48), "png");
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--verify") == 0)
        return verify(QString::fromLocal8Bit(argv[2]));
    if (argc != 3)
        fail(QStringLiteral("usage: gen_board <root> <tmp> | gen_board --verify <root>"));
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString tmp = QString::fromLocal8Bit(argv[2]);
    if (!QFontDatabase::families().contains(EmojiFamily))
        fail(QStringLiteral("font %1 is not installed").arg(EmojiFamily));

    for (const KeyArt &k : kArt) {
        const LetterEntry *e = AlphabetCatalogue::byCode(QString::fromLatin1(k.code));
        if (!e)
            fail(QStringLiteral("no letter %1").arg(QLatin1String(k.code)));
        const QImage art = keyArt(k);
        const QString keyName = QString::fromUtf8(e->keyPicture).section(QLatin1Char('\\'), 1);
        save(keyPicture(*e, art), root + QStringLiteral("/dist/Qarvel20/IMAGE/") + keyName, "jpeg");

        const bool wide = std::strcmp(k.code, "I") == 0 || std::strcmp(k.code, "II") == 0;
        const QImage tile = tilePicture(*e, art, wide ? WideTileSize : TileSize);
        const QString base = QStringLiteral("Image") + QLatin1String(k.code);
        if (std::strcmp(k.tileExt, "gif") == 0) {
            save(tile, tmp + QLatin1Char('/') + base + QStringLiteral(".png"), "png"); // run.sh makes the GIF
        } else if (std::strcmp(k.tileExt, "png") == 0) {
            save(tile, root + QStringLiteral("/assets/board/") + base + QStringLiteral(".png"), "png");
        } else {
            // JPEG has no alpha: the tile's own white shows around the rounded corners
            QImage flat(tile.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter(&flat).drawImage(0, 0, tile);
            save(flat, root + QStringLiteral("/assets/board/") + base + QStringLiteral(".jpg"), "jpeg");
        }
    }

    save(loudspeaker(), root + QStringLiteral("/assets/common/loudspeaker.png"), "png");
    for (int i = 0; i < 7; ++i)
        save(face(i), root + QStringLiteral("/assets/launcher/face%1.png").arg(i), "png");
    save(icon(true, 48), root + QStringLiteral("/assets/icons/app.png"), "png");
    save(icon(true, 256), root + QStringLiteral("/assets/icons/app256.png"), "png");
    // the other six windows carry a 24-bit icon
    save(icon(false, 48).convertToFormat(QImage::Format_RGB888), root + QStringLiteral("/assets/icons/section.png"), "png");
    return 0;
}
