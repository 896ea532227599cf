// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the alphabet board's pictures and the program's shared pictures:
//   <root>/dist/Qarvel20/IMAGE/<key picture>   32 key pictures, progressive JPEG 447 x 313
//   <root>/assets/board/Image<CODE>.<ext>      32 tile pictures
//   <root>/assets/common/loudspeaker.png       64 x 43 with alpha
//   <root>/assets/launcher/face0..6.png         96 x 96 launcher faces, transparent
//   <root>/assets/icons/app.png, section.png    48 x 48 window icons
//   <root>/assets/icons/app256.png              the program's icon at 256 x 256 for the desktop menu
// The carried ones (tiles, loudspeaker, faces, window icons) also at double size, as <name>@2x.png,
// which the program draws on screens of a device pixel ratio above 1.
// Usage: gen_board <root>; it then reads them all back as the program does.
#include "common/emoji.h"
#include "common/key_art.h"
#include "common/toolkit.h"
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

// The format of each carried tile picture: the board reads all three.
struct TileFormat {
    const char *code;
    const char *tileExt;
};

constexpr std::array<TileFormat, 32> kArt{{
    {"A", "gif"},  // bear
    {"B", "gif"},  // fish
    {"C", "gif"},  // chick
    {"CC", "png"},  // a glass of tea, drawn by hand
    {"D", "gif"},  // camel
    {"E", "gif"},  // house
    {"EE", "jpg"},  // gloves
    {"F", "gif"},  // elephant
    {"G", "gif"},  // rose
    {"GG", "gif"},  // onion
    {"H", "gif"},  // turkey
    {"X", "gif"},  // rooster
    {"II", "jpg"},  // watermelon
    {"I", "png"},  // dog
    {"J", "jpg"},  // a short zipped jacket, drawn by hand
    {"K", "gif"},  // butterfly
    {"Q", "gif"},  // a wolf howling at the moon, drawn by hand
    {"L", "gif"},  // tulip
    {"M", "gif"},  // pine and leafy trees, laid out as a forest
    {"N", "png"},  // pomegranate, drawn by hand
    {"O", "gif"},  // fire
    {"OO", "gif"},  // duck
    {"P", "png"},  // window
    {"R", "jpg"},  // radio
    {"S", "gif"},  // alarm clock
    {"SS", "gif"},  // lion
    {"T", "gif"},  // turtle
    {"U", "jpg"},  // child
    {"UU", "jpg"},  // grapes
    {"V", "gif"},  // brick wall
    {"Y", "gif"},  // leaf (the fluttering one carries a gust of wind)
    {"Z", "gif"},  // giraffe
}};
static_assert(kArt.size() == AlphabetCatalogue::count);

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
    gen::drawFitted(p, art, QRectF(88, 18, 271, 272));
    return img;
}

QImage tilePicture(const LetterEntry &e, const QImage &art, QSize size, int scale = 1)
{
    QImage img(size * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, pastel(e.position, 244));
    g.setColorAt(1, pastel(e.position, 222));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 1, size.width() - 4, size.height() - 3), 12, 12);
    gen::drawFitted(p, art, QRectF((size.width() - 84) / 2.0, 6, 84, 84));
    return img;
}

// --- the loudspeaker ------------------------------------------------------------------------

QImage loudspeaker(int scale = 1)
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
    return big.scaled(64 * scale, 43 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// --- launcher faces and icons -----------------------------------------------------------------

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
        centredText(p, QString(QLatin1Char(glyphs[i])), gen::font(QStringLiteral("Andika"), px, true), QPointF(178 + i * 206, 400 + (i == 1 ? -40 : 40)),
                    colours[i], 22);
}

QImage face(int index, int scale = 1)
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
        gen::drawFitted(p, gen::emoji(QStringLiteral("\u23F0"), 400), inner);
        break;
    case 3: // a fox, for the rhyme
        faceTile(p, QColor(255, 245, 225), QColor(255, 205, 150));
        gen::drawFitted(p, gen::emoji(QStringLiteral("\U0001F98A"), 400), inner);
        break;
    case 4: { // info
        faceTile(p, QColor(120, 190, 255), QColor(20, 100, 220));
        const QFont f = gen::font(QStringLiteral("DejaVu Serif"), 520, true);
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
        gen::drawFitted(p, gen::emoji(QStringLiteral("\u270F\uFE0F").left(1), 400), inner);
        break;
    }
    p.end();
    return big.scaled(96 * scale, 96 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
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
    centredText(p, QString::fromUtf8("Ə"), gen::font(QStringLiteral("Andika"), 800, true), QPointF(s / 2.0, s / 2.0 + 16), Qt::white, 37);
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
    for (const TileFormat &k : kArt) {
        const LetterEntry *e = AlphabetCatalogue::byCode(QString::fromLatin1(k.code));
        const QString keyName = QString::fromUtf8(e->keyPicture).section(QLatin1Char('\\'), 1);
        expect(root + QStringLiteral("/dist/Qarvel20/IMAGE/") + keyName, KeySize, "jpeg");
        const bool wide = std::strcmp(k.code, "I") == 0 || std::strcmp(k.code, "II") == 0;
        expect(root + QStringLiteral("/assets/board/Image%1.%2").arg(QLatin1String(k.code), QLatin1String(k.tileExt)),
               wide ? WideTileSize : TileSize, std::strcmp(k.tileExt, "jpg") == 0 ? "jpeg" : k.tileExt);
    }
    for (const TileFormat &k : kArt) {
        const bool wide = std::strcmp(k.code, "I") == 0 || std::strcmp(k.code, "II") == 0;
        expect(root + QStringLiteral("/assets/board/Image%1@2x.png").arg(QLatin1String(k.code)),
               (wide ? WideTileSize : TileSize) * 2, "png");
    }
    expect(root + QStringLiteral("/assets/common/loudspeaker.png"), QSize(64, 43), "png");
    expect(root + QStringLiteral("/assets/common/loudspeaker@2x.png"), QSize(128, 86), "png");
    for (int i = 0; i < 7; ++i) {
        expect(root + QStringLiteral("/assets/launcher/face%1.png").arg(i), QSize(96, 96), "png");
        expect(root + QStringLiteral("/assets/launcher/face%1@2x.png").arg(i), QSize(192, 192), "png");
    }
    expect(root + QStringLiteral("/assets/icons/app.png"), QSize(48, 48), "png");
    expect(root + QStringLiteral("/assets/icons/app@2x.png"), QSize(96, 96), "png");
    expect(root + QStringLiteral("/assets/icons/section@2x.png"), QSize(96, 96), "png");
    expect(root + QStringLiteral("/assets/icons/app256.png"), QSize(256, 256), "png");
    expect(root + QStringLiteral("/assets/icons/section.png"), QSize(48, 48), "png");
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        gen::fail(QStringLiteral("usage: gen_board <root>"));
    const QString root = QString::fromLocal8Bit(argv[1]);
    gen::requireFonts({"Noto Color Emoji", "Andika", "DejaVu Serif"});

    for (const TileFormat &k : kArt) {
        const LetterEntry *e = AlphabetCatalogue::byCode(QString::fromLatin1(k.code));
        gen::require(e, QStringLiteral("no letter %1").arg(QLatin1String(k.code)));
        const QImage art = gen::keyArt(*e);
        const QString keyName = QString::fromUtf8(e->keyPicture).section(QLatin1Char('\\'), 1);
        gen::saveJpeg(keyPicture(*e, art), root + QStringLiteral("/dist/Qarvel20/IMAGE/") + keyName, 88);

        const bool wide = std::strcmp(k.code, "I") == 0 || std::strcmp(k.code, "II") == 0;
        const QImage tile = tilePicture(*e, art, wide ? WideTileSize : TileSize);
        const QString base = root + QStringLiteral("/assets/board/Image") + QLatin1String(k.code);
        if (std::strcmp(k.tileExt, "gif") == 0) {
            gen::saveGif(tile, base + QStringLiteral(".gif"));
        } else if (std::strcmp(k.tileExt, "png") == 0) {
            gen::savePng(tile, base + QStringLiteral(".png"));
        } else {
            // JPEG has no alpha: the tile's own white shows around the rounded corners
            QImage flat(tile.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter(&flat).drawImage(0, 0, tile);
            gen::saveJpeg(flat, base + QStringLiteral(".jpg"), 88);
        }
        // double size always as PNG: no palette or JPEG loss where the screen shows every pixel
        gen::savePng(tilePicture(*e, art, wide ? WideTileSize : TileSize, 2), base + QStringLiteral("@2x.png"));
    }

    gen::savePng(loudspeaker(), root + QStringLiteral("/assets/common/loudspeaker.png"));
    gen::savePng(loudspeaker(2), root + QStringLiteral("/assets/common/loudspeaker@2x.png"));
    for (int i = 0; i < 7; ++i) {
        gen::savePng(face(i), root + QStringLiteral("/assets/launcher/face%1.png").arg(i));
        gen::savePng(face(i, 2), root + QStringLiteral("/assets/launcher/face%1@2x.png").arg(i));
    }
    gen::savePng(icon(true, 48), root + QStringLiteral("/assets/icons/app.png"));
    gen::savePng(icon(true, 96), root + QStringLiteral("/assets/icons/app@2x.png"));
    gen::savePngRgb(icon(false, 96), root + QStringLiteral("/assets/icons/section@2x.png"));
    gen::savePng(icon(true, 256), root + QStringLiteral("/assets/icons/app256.png"));
    // the other six windows carry a 24-bit icon
    gen::savePngRgb(icon(false, 48), root + QStringLiteral("/assets/icons/section.png"));
    return verify(root);
}
