// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/picture_box.h"
#include "controls/carried.h"
#include "controls/decode_ahead.h"
#include "controls/focus_ring.h"

#include <QImageReader>
#include <QPainter>

// Shows one image, given directly or named as a resource and decoded late. A resource waits in
// m_pending with its header size in m_pendingSize, so the box can be laid out before any decoding;
// picture() turns it into m_picture on first use, and painting goes through that call. Setting or
// clearing a picture drops whatever was waiting.
PictureBox::PictureBox(QWidget *parent, const QString &name) : MouseControl(parent, name) {}

void PictureBox::setPicture(const QImage &picture)
{
    m_pending.clear();
    m_ahead = {};
    m_picture = picture;
    if (m_autoSize && !m_picture.isNull())
        resize(designedSize(m_picture));
    update();
}

void PictureBox::setCarriedPicture(const QString &resource, Decode when)
{
    m_picture = QImage();
    m_ahead = {};
    m_pending = resource;
    m_pendingSize = QImageReader(resource).size();
    if (!m_pendingSize.isValid()) { // no size in the header: decode now
        setPicture(readCarried(resource));
        return;
    }
    if (when == Decode::Ahead)
        m_ahead = decodeAhead(resource);
    if (m_autoSize)
        resize(m_pendingSize);
    update();
}

const QImage &PictureBox::picture() const
{
    if (!m_pending.isEmpty()) {
        // get() waits if the pool thread is still decoding. The image is stored before the future
        // is let go, and m_pending is cleared whatever came back, so a failed decode is not tried
        // again at each paint.
        m_picture = m_ahead.valid() ? m_ahead.get() : readCarried(m_pending);
        m_ahead = {};
        m_pending.clear();
    }
    return m_picture;
}

QSize PictureBox::pictureSize() const
{
    return m_pending.isEmpty() ? designedSize(m_picture) : m_pendingSize;
}

void PictureBox::clearPicture()
{
    m_pending.clear();
    m_ahead = {};
    m_picture = QImage();
    update();
}

void PictureBox::setStretch(bool on) { m_stretch = on; update(); }
void PictureBox::setProportional(bool on) { m_proportional = on; update(); }
void PictureBox::setCenter(bool on) { m_center = on; update(); }

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && pictureSize().isValid() && !pictureSize().isEmpty())
        resize(pictureSize());
}

QRect PictureBox::pictureRect() const
{
    QSize s = pictureSize();
    if (s.isEmpty())
        return QRect();
    // Proportional wins when stretch is set too. A 200 by 100 picture in a 120 by 120 box becomes
    // 120 by 60, and centred it starts at (0, 30).
    if (m_proportional)
        s = s.scaled(size(), Qt::KeepAspectRatio);
    else if (m_stretch)
        s = size();
    QPoint at(0, 0);
    // An unscaled picture larger than the box gets a negative offset and is cut equally on both
    // sides: 200 wide in 120 starts at -40.
    if (m_center)
        at = QPoint((width() - s.width()) / 2, (height() - s.height()) / 2);
    return QRect(at, s);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // This call does any waiting decode, so it must come before m_picture is read below.
    if (!picture().isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(pictureRect(), m_picture);
    }
    FocusRing::paint(this, p);
}

PictureBox *pictureBox(QWidget *parent, const char *name, const Box &box, const QString &resource, const char *hint)
{
    auto *b = new PictureBox(parent, QString::fromLatin1(name));
    place(b, box);
    if (!resource.isEmpty())
        b->setCarriedPicture(resource);
    if (hint)
        b->setToolTip(QString::fromUtf8(hint));
    return b;
}
