#include "controls/picture_box.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent, const QString &name) : MouseControl(parent, name) {}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    update();
}

void PictureBox::clearPicture()
{
    m_picture = QImage();
    update();
}

void PictureBox::setStretch(bool on) { m_stretch = on; update(); }
void PictureBox::setProportional(bool on) { m_proportional = on; update(); }
void PictureBox::setCenter(bool on) { m_center = on; update(); }

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && !m_picture.isNull())
        resize(m_picture.size());
}

QRect PictureBox::pictureRect() const
{
    if (m_picture.isNull())
        return QRect();
    QSize s = m_picture.size();
    if (m_proportional)
        s = s.scaled(size(), Qt::KeepAspectRatio);
    else if (m_stretch)
        s = size();
    QPoint at(0, 0);
    if (m_center)
        at = QPoint((width() - s.width()) / 2, (height() - s.height()) / 2);
    return QRect(at, s);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pictureRect(), m_picture);
}
