// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/label.h"
#include "content/colors.h"
#include "controls/accessible.h"
#include "controls/focus_ring.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <utility>

// An opaque label fills its whole rectangle, so a new text repaints the label alone and not the
// panels behind it.
Label::Label(QWidget *parent, const QString &name, const QString &text) : MouseControl(parent, name), m_text(text)
{
    setAttribute(Qt::WA_OpaquePaintEvent, !m_transparent);
}

void Label::setText(const QString &text)
{
    if (m_text == text)
        return;
    const QString before = std::exchange(m_text, text);
    textChanged();
    announceTextChange(this, before, m_text);
}

void Label::textChanged()
{
    update();
}

void Label::setTextColor(BgrColor colorBgr)
{
    if (m_textColor == colorBgr)
        return;
    m_textColor = colorBgr;
    update();
}

void Label::setBackground(BgrColor colorBgr)
{
    if (m_background == colorBgr && !m_transparent)
        return;
    m_background = colorBgr;
    m_transparent = false;
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void Label::setTransparent()
{
    m_transparent = true;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void Label::setAlignment(Qt::Alignment a)
{
    m_alignment = a;
    update();
}

void Label::fitToText()
{
    const QFontMetrics m(font());
    resize(m.horizontalAdvance(m_text) + 1, m.height());
}

namespace {

// A centred line is placed by the font's ascent and descent, which leave out the marks above
// capitals (Ğ İ Ö Ü): those would touch or cross the top edge. Where the ink itself fits, it is
// moved inside with a pixel to spare; where it does not, the font shrinks until it does.
struct Fitted {
    QFont font;
    qreal shift = 0;
};

// Plain Latin letters, digits and the marks of a date or a time keep their ink within the font's
// ascent and descent (unlike the marks above capitals, or "|" and "_"). Where those already leave
// a pixel free above and below, such a text needs no measuring: the clock line repaints every
// second, and measuring the ink costs more than drawing it.
bool asciiInkFits(const QFont &font, const QString &text, int height)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                           u == u' ' || u == u':' || u == u'.' || u == u',' || u == u'/' || u == u'-';
        if (!plain)
            return false;
    }
    const QFontMetrics m(font);
    const qreal base = (height - m.height()) / 2.0 + m.ascent();
    return base - m.ascent() >= 1.5 && base + m.descent() <= height - 1.5;
}

Fitted fitInk(const QFont &designed, const QString &text, int height)
{
    Fitted out{designed, 0};
    if (text.trimmed().isEmpty() || asciiInkFits(designed, text, height))
        return out;
    for (int px = designed.pixelSize(); px > 1; --px) {
        out.font.setPixelSize(px);
        const QFontMetricsF fm(out.font);
        const QRectF ink = fm.tightBoundingRect(text);
        // where Qt's centring puts the base line
        const qreal base = (height - QFontMetrics(out.font).height()) / 2.0 + QFontMetrics(out.font).ascent();
        const qreal top = base + ink.top();
        const qreal bottom = base + ink.bottom();
        // as little a move as keeps a pixel free above and below, so the line stays level with
        // its neighbours as far as it can
        out.shift = top < 1.5 ? std::ceil(1.5 - top) : bottom > height - 1.5 ? std::floor(height - 1.5 - bottom) : 0;
        if ((top + out.shift >= 1.5 && bottom + out.shift <= height - 1.5) || px <= designed.pixelSize() / 2)
            return out;
    }
    return out;
}

} // namespace

bool Label::drawnAsLaidOut() const
{
    return m_alignment == Qt::AlignCenter && font().pixelSize() > 0 && !m_text.trimmed().isEmpty() &&
           asciiInkFits(font(), m_text, height());
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintOn(p);
}

void Label::paintOn(QPainter &p)
{
    paintOn(p, m_text);
}

void Label::paintOn(QPainter &p, const QString &text)
{
    if (!m_transparent)
        p.fillRect(rect(), bgr(m_background));
    p.setPen(bgr(m_textColor));
    if (m_alignment & Qt::AlignVCenter && font().pixelSize() > 0) {
        const Fitted f = fitInk(font(), text, height());
        p.setFont(f.font);
        p.translate(0, f.shift);
    } else {
        p.setFont(font());
    }
    p.drawText(rect(), int(m_alignment) | Qt::TextSingleLine, text);
    p.resetTransform();
    FocusRing::paint(this, p);
}
