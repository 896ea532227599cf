// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "controls/geometry.h"
#include "controls/mouse_control.h"
#include <QImage>
#include <future>

// A picture box: shows one picture with the box's own display settings, which a new picture keeps.
// Default: the picture at its own size from the top-left corner (a lower box cuts it off at the bottom).
class PictureBox : public MouseControl {
    Q_OBJECT
public:
    PictureBox(QWidget *parent, const QString &name);

    void setPicture(const QImage &picture);
    // A picture carried inside the program (":/board/ImageA.gif"). It is decoded when first
    // drawn or asked for, so the hidden windows built at start-up cost no decoding; its size is
    // read from the header at once. Ahead: decoded at once on a pool thread instead, for a
    // window that is on screen from the start, so its first paint need not decode.
    enum class Decode { WhenDrawn, Ahead };
    void setCarriedPicture(const QString &resource, Decode when = Decode::WhenDrawn);
    const QImage &picture() const;
    void clearPicture();
    // Stretch: fill the box, proportions not kept. Proportional: largest size that fits, proportions kept.
    // Center: centre the (scaled or unscaled) picture in the box.
    void setStretch(bool on);
    void setProportional(bool on);
    void setCenter(bool on);
    bool stretch() const { return m_stretch; }
    bool proportional() const { return m_proportional; }
    bool center() const { return m_center; }
    // The box takes the picture's size on each new picture.
    void setAutoSize(bool on);
    // Where the picture lands inside the box.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QSize pictureSize() const;

    mutable QImage m_picture;
    mutable QString m_pending;
    mutable std::shared_future<QImage> m_ahead;
    QSize m_pendingSize;
    bool m_stretch = false;
    bool m_proportional = false;
    bool m_center = false;
    bool m_autoSize = false;
};

// A picture box named and placed as a layout table gives it, with its carried picture and its
// hint (UTF-8) where there are any.
PictureBox *pictureBox(QWidget *parent, const char *name, const Box &box, const QString &resource = QString(),
                       const char *hint = nullptr);
