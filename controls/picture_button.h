// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include "content/colors.h"
#include <QToolButton>

// A picture button. Its order is press, release, click: mouseDown and mouseUp come for any mouse
// button (the platform's own button reacts to the primary one only), clicked() after the release
// of the primary button over it. Checkable buttons in a QButtonGroup form the exclusive groups.
// It takes the focus by Tab only (a click leaves the focus where it was), Return clicks it, and
// Space is left to the window, which plays the last sound again.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(QWidget *parent, const QString &name);

    void setGlyph(const QImage &glyph);
    // A face carried inside the program, read only when the button is first drawn, or (ahead)
    // decoded at once on a pool thread for a window that is on screen from the start.
    enum class Decode { WhenDrawn, Ahead };
    void setGlyph(const QString &resource, Decode when = Decode::WhenDrawn);
    // Caption text with font and colour (number, month and letter buttons). A left-aligned
    // caption starts at the button's left edge with no margin: such captions bring their own
    // leading blanks, which line month numbers and weekday names up in a column.
    void setCaption(const QString &text, const QFont &font, BgrColor color, Qt::Alignment align = Qt::AlignCenter);
    // Where a left-aligned caption begins inside the button.
    QRect captionRect() const;
    void setFlat(bool flat);
    // The look of a button that is down (checked, or held): a caption button's face is filled
    // with fillBgr and its caption drawn in captionBgr (-1 keeps the caption's colour); a picture
    // button keeps its picture inside a thick frame of fillBgr. Without it the style's faint
    // sunken face is all a child would see.
    void setDownLook(BgrColor fill, std::optional<BgrColor> caption = std::nullopt);
    bool showsDownLook() const;

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    // The style's own thin focus frame never shows: the focus ring is drawn instead, and only
    // while the keyboard is in use.
    void initStyleOption(QStyleOptionToolButton *option) const override;

private:
    // A face is drawn at its own size, centred, as a speed button draws its glyph; one larger than
    // its button shows its middle (the tool faces are drawn for that). The style would ask for it
    // a few pixels smaller, inside its margins, and resample it.
    bool drawsFaceItself() const;
    void drawFace(QPainter &p) const;

    bool m_leftCaption = false;
    std::optional<BgrColor> m_downFill;
    std::optional<BgrColor> m_downCaption;
};
