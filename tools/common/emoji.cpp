// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "emoji.h"

#include "toolkit.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QSet>

#include <algorithm>

namespace gen {

namespace {

const QString EmojiFamily = QStringLiteral("Noto Color Emoji");

QFont emojiFont(int pixels)
{
    QFont f = font(EmojiFamily, pixels);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// Every code point must be in the emoji font itself; a fallback would draw a box or a flat glyph.
void requireInFont(const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(emojiFont(100));
    require(raw.isValid() && raw.familyName() == EmojiFamily, QStringLiteral("font %1 is missing").arg(EmojiFamily));
    for (uint cp : text.toUcs4())
        // variation selectors and the joiner only choose or join the drawings around them
        require(cp == 0xFE0E || cp == 0xFE0F || cp == 0x200D || raw.supportsCharacter(cp), QStringLiteral("emoji U+%1 is not in %2").arg(cp, 0, 16).arg(EmojiFamily));
}

// A fallback glyph from a plain font is drawn in the pen's one colour (its edges only fade it); a
// real emoji drawing has shades.
bool hasColour(const QImage &img)
{
    QSet<QRgb> shades;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 255)
                shades.insert(c);
        }
    return shades.size() >= 4;
}

} // namespace

QRect opaqueBounds(const QImage &img)
{
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    int l = argb.width(), t = argb.height(), r = -1, b = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) > 8) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

const QImage &emoji(const QString &text, int pixels)
{
    static QHash<QString, QImage> cache;
    const QString key = QString::number(pixels) + QLatin1Char(':') + text;
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    requireInFont(text);
    // The canvas is twice the size, so the glyph lands on the same sub-pixel phase at every size.
    QImage big(2 * pixels + 38, 2 * pixels + 38, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(emojiFont(pixels));
        p.drawText(big.rect(), Qt::AlignCenter, text);
    }
    const QRect box = opaqueBounds(big);
    require(!box.isEmpty(), QStringLiteral("emoji %1 drew nothing").arg(text));
    const QImage out = big.copy(box);
    require(hasColour(out), QStringLiteral("emoji %1 has no colour: a fallback glyph").arg(text));
    return *cache.insert(key, out);
}

void drawEmoji(QPainter &p, const char *utf8, QPointF centre, qreal side, qreal angle, bool mirrored)
{
    const QImage &art = emoji(QString::fromUtf8(utf8));
    const qreal k = side / std::max(art.width(), art.height());
    const QImage img = art.scaled(qRound(art.width() * k * 2), qRound(art.height() * k * 2), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(centre);
    p.rotate(angle);
    if (mirrored)
        p.scale(-1, 1);
    p.scale(0.5, 0.5);
    p.drawImage(QPointF(-img.width() / 2.0, -img.height() / 2.0), img);
    p.restore();
}

void drawFitted(QPainter &p, const QImage &img, const QRectF &area)
{
    const QSizeF s = QSizeF(img.size()).scaled(area.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(area.center().x() - s.width() / 2, area.center().y() - s.height() / 2, s.width(), s.height()), img);
}

} // namespace gen
