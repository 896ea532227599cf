#include "controls/picture_button.h"

#include <QImageReader>
#include "content/colors.h"

#include <QMouseEvent>
#include <QPixmap>

PictureButton::PictureButton(QWidget *parent, const QString &name) : QToolButton(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void PictureButton::setGlyph(const QImage &glyph)
{
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    setIconSize(glyph.size());
}

void PictureButton::setGlyph(const QString &resource)
{
    const QSize size = QImageReader(resource).size();
    if (!size.isValid()) {
        setGlyph(QImage(resource));
        return;
    }
    setIcon(QIcon(resource));
    setIconSize(size);
}

void PictureButton::setCaption(const QString &text, const QFont &font, int colorBgr, Qt::Alignment align)
{
    setText(text);
    setFont(font);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::ButtonText, bgr(colorBgr));
    setPalette(pal);
    if (align & Qt::AlignLeft)
        setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding-left: 0px; }"));
}

void PictureButton::setFlat(bool flat)
{
    setAutoRaise(flat);
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    emit mouseDown(e->button());
    if (e->button() != Qt::LeftButton) {
        e->accept(); // the press is ours; it must not reach the panel below
        return;
    }
    QToolButton::mousePressEvent(e);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
    emit mouseUp(e->button());
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QToolButton::mouseReleaseEvent(e);
}
