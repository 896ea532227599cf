// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include "controls/mouse_control.h"

class QPainter;

// A text label that keeps the press, click, release order. Opaque unless set transparent.
class Label : public MouseControl {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &name, const QString &text = QString());

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextColor(BgrColor color);
    BgrColor textColor() const { return m_textColor; }
    void setBackground(BgrColor color);   // opaque background
    void setTransparent();              // the parent shows through
    BgrColor background() const { return m_background; }
    bool isTransparent() const { return m_transparent; }
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return m_alignment; }
    // Sized to its text, as the link labels are.
    void fitToText();

protected:
    void paintEvent(QPaintEvent *e) override;
    // The label's drawing, on a painter over its own rectangle.
    void paintOn(QPainter &p);
    // The same drawing with another text in it (the label's own stays).
    void paintOn(QPainter &p, const QString &text);
    // A new text is shown: by default at the next repaint.
    virtual void textChanged();
    // A centred line of plain Latin letters, digits and time marks whose ink already fits the
    // label: drawn without moving or shrinking it.
    bool drawnAsLaidOut() const;

private:
    QString m_text;
    BgrColor m_textColor = Colors::Black;
    BgrColor m_background = Colors::White;
    bool m_transparent = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
