// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include "controls/geometry.h"
#include <QWidget>

// A one-line, read-only text box: centred text, its own colours, no frame, no word wrap.
// Its colours stay the same when its panel is disabled. Takes no focus unless asked to;
// entered() reports a focus that arrives anyway, so the window can pass it on.
class TextLine : public QWidget {
    Q_OBJECT
public:
    TextLine(QWidget *parent, const QString &name);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void clear() { setText(QString()); }
    void setColors(BgrColor text, BgrColor background);
    BgrColor textColor() const { return m_textColor; }
    BgrColor background() const { return m_background; }
    void setAlignment(Qt::Alignment a);
    // The width the current text needs at the current font.
    int textWidth() const;

signals:
    void entered();

protected:
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    QString m_text;
    BgrColor m_textColor = Colors::Black;
    BgrColor m_background = Colors::White;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

// A text box named and placed as a layout table gives it, its text centred in its own font and
// colours.
TextLine *textBox(QWidget *parent, const char *name, const Box &box, const QFont &font, BgrColor text,
                  BgrColor background, const QString &startText = QString());
