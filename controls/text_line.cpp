// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/text_line.h"
#include "content/colors.h"
#include "controls/accessible.h"

#include <QPainter>
#include <utility>

// Shows one line of text over a solid ground. The setters store what paintEvent() later draws and
// ask for a repaint; setText() alone first checks for a change, and also announces it to
// accessibility.
TextLine::TextLine(QWidget *parent, const QString &name) : QWidget(parent)
{
    installAccessibility();
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the ground before a paint, so paintEvent() has to fill the whole
    // rectangle before it draws the text.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextLine::setText(const QString &text)
{
    if (m_text == text)
        return;
    // The old text is kept for the announcement, which comes after the change, so text() already
    // gives the new one by then.
    const QString before = std::exchange(m_text, text);
    update();
    announceTextChange(this, before, m_text);
}

void TextLine::setColors(BgrColor textBgr, BgrColor backgroundBgr)
{
    m_textColor = textBgr;
    m_background = backgroundBgr;
    update();
}

void TextLine::setAlignment(Qt::Alignment a)
{
    m_alignment = a;
    update();
}

int TextLine::textWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

void TextLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), bgr(m_background));
    p.setPen(bgr(m_textColor));
    p.setFont(font());
    p.drawText(rect(), int(m_alignment) | Qt::TextSingleLine, m_text);
}

void TextLine::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    emit entered();
}

TextLine *textBox(QWidget *parent, const char *name, const Box &box, const QFont &font, BgrColor text,
                  BgrColor background, const QString &startText)
{
    auto *t = new TextLine(parent, QString::fromLatin1(name));
    place(t, box);
    t->setFont(font);
    t->setColors(text, background);
    t->setAlignment(Qt::AlignCenter);
    t->setText(startText);
    return t;
}
