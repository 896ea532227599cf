#include "controls/label.h"
#include "content/colors.h"

#include <QPainter>

Label::Label(QWidget *parent, const QString &name, const QString &text) : MouseControl(parent, name), m_text(text) {}

void Label::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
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
    update();
}

void Label::setTransparent()
{
    m_transparent = true;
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

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), bgr(m_background));
    p.setPen(bgr(m_textColor));
    p.setFont(font());
    p.drawText(rect(), int(m_alignment) | Qt::TextSingleLine, m_text);
}
