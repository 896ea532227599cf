#pragma once
#include "controls/mouse_control.h"

// A text label that keeps the press, click, release order. Opaque unless set transparent.
class Label : public MouseControl {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &name, const QString &text = QString());

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextColor(int colorBgr);
    int textColor() const { return m_textColor; }
    void setBackground(int colorBgr);   // opaque background
    void setTransparent();              // the parent shows through
    int background() const { return m_background; }
    bool isTransparent() const { return m_transparent; }
    void setAlignment(Qt::Alignment a);
    // Sized to its text, as the link labels are.
    void fitToText();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_text;
    int m_textColor = 0;
    int m_background = 16777215;
    bool m_transparent = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
