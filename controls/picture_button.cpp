// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/picture_button.h"
#include "content/picture_format.h"
#include "controls/accessible.h"
#include "controls/carried.h"
#include "controls/focus_ring.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include "content/colors.h"
#include "controls/decode_ahead.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

// Draws a tool button with either a picture or a caption on its face, and turns mouse and key
// input into signals and clicks. The setters only store icon, text, palette and down colours in
// the widget; paintEvent reads them back and either leaves the painting to QToolButton or draws
// bevel, face, down look and caption itself, with the focus ring last. A picture given by resource
// name goes through an icon engine that knows its size at once but holds no pixels until they are
// asked for. The input handlers emit their own signals first and pass on to the base class only
// what it should act on.
PictureButton::PictureButton(QWidget *parent, const QString &name) : QToolButton(parent)
{
    installAccessibility();
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void PictureButton::setGlyph(const QImage &glyph)
{
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    // drawFace paints into a rectangle of iconSize(), so the size has to change together with the
    // icon; otherwise the new picture would be fitted to the old one's size.
    setIconSize(designedSize(glyph));
}

namespace {

// Reads its picture on the first paint; an icon made from a file name decodes it at once.
class CarriedIconEngine : public QIconEngine {
public:
    // The size is handed in separately so that actualSize can answer without decoding the picture.
    CarriedIconEngine(const QString &resource, QSize size, std::shared_future<QImage> ahead)
        : m_resource(resource), m_size(size), m_ahead(std::move(ahead))
    {
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 20 by 20 rect on a screen of ratio 2 asks for a 40 by 40 pixmap, which drawPixmap then
        // fits back into the 20 by 20 rect.
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    // Sizes here are in device pixels: the icon asks for its size times the screen's ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The first request either waits for the decode already under way or reads the picture on
        // this thread. The result stays in m_pixmap, so later paints only scale it. A picture that
        // could not be read leaves m_pixmap null, and the next request tries again through
        // readCarried, as the future is gone by then.
        if (m_pixmap.isNull()) {
            QImage picture = m_ahead.valid() ? m_ahead.get() : readCarried(m_resource);
            m_ahead = {};
            picture.setDevicePixelRatio(1.0); // the icon itself gives the pixmap its ratio
            m_pixmap = QPixmap::fromImage(std::move(picture));
        }
        QPixmap out = size == m_pixmap.size() || m_pixmap.isNull()
                          ? m_pixmap
                          : m_pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The greyed version is made from the scaled copy on each request; m_pixmap keeps the
        // normal colours for when the button is enabled again.
        if (mode == QIcon::Disabled) {
            QStyleOption opt;
            out = QApplication::style()->generatedIconPixmap(mode, out, &opt);
        }
        return out;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Shrinks but never enlarges: a 100 by 50 picture asked for at 40 by 40 answers 40 by 20,
        // and at 200 by 200 it answers 100 by 50.
        return m_size.scaled(size, Qt::KeepAspectRatio).boundedTo(m_size);
    }
    // A copy made before the first paint shares the pending decode, which is why the future is a
    // shared_future: each copy can still take the result.
    QIconEngine *clone() const override { return new CarriedIconEngine(*this); }

private:
    QString m_resource;
    QSize m_size;
    std::shared_future<QImage> m_ahead;
    QPixmap m_pixmap;
};

} // namespace

void PictureButton::setGlyph(const QString &resource, Decode when)
{
    const QSize size = imageFileSize(resource);
    // Without a known size the engine could not answer actualSize, so the picture is read here and
    // now and set as a plain image.
    if (!size.isValid()) {
        setGlyph(readImageFile(resource));
        return;
    }
    // The empty future is not valid(), which tells the engine to read the picture itself when
    // first drawn. QIcon owns the engine.
    setIcon(QIcon(new CarriedIconEngine(resource, size, when == Decode::Ahead ? decodeAhead(resource)
                                                                              : std::shared_future<QImage>())));
    setIconSize(size);
}

void PictureButton::setCaption(const QString &text, const QFont &font, BgrColor colorBgr, Qt::Alignment align)
{
    setText(text);
    setFont(font);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // All three groups get the same colour, so a disabled caption looks the same as an enabled
    // one; paintEvent reads the colour back from this palette.
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::ButtonText, bgr(colorBgr));
    setPalette(pal);
    // The tool button always centres its text, so a left caption is drawn here.
    m_leftCaption = (align & Qt::AlignLeft) != 0;
    update();
}

QRect PictureButton::captionRect() const
{
    // Inside the bevel line only; a pressed face moves the caption as the style moves its own.
    QRect r = rect().adjusted(1, 0, 0, 0);
    if (isDown() || isChecked())
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    return r;
}

void PictureButton::setDownLook(BgrColor fill, std::optional<BgrColor> caption)
{
    m_downFill = fill;
    m_downCaption = caption;
    update();
}

bool PictureButton::showsDownLook() const
{
    // Without a fill colour this is false even for a pressed button, and paintEvent then leaves
    // the down state to the style.
    return m_downFill && (isDown() || isChecked());
}

bool PictureButton::drawsFaceItself() const
{
    return toolButtonStyle() == Qt::ToolButtonIconOnly && !icon().isNull();
}

void PictureButton::drawFace(QPainter &p) const
{
    // A 40 by 40 icon in a 30 by 30 button starts at (-5, -5), so 5 pixels are cut off on each
    // side.
    QRect face(QPoint(0, 0), iconSize());
    face.moveCenter(rect().center());
    if (isDown() || isChecked())
        face.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    icon().paint(&p, face, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                 isChecked() ? QIcon::On : QIcon::Off);
}

void PictureButton::paintEvent(QPaintEvent *e)
{
    const bool chosen = showsDownLook();
    const bool ownFace = drawsFaceItself();
    if (!m_leftCaption && !chosen && !ownFace) {
        QToolButton::paintEvent(e);
        // Opened only after the base class has finished, as a widget can have one active painter
        // at a time.
        QPainter ring(this);
        FocusRing::paint(this, ring);
        return;
    }
    // A frame this wide reads as "this one" from across the room, and leaves most of a picture.
    constexpr int kDownFrame = 4;
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const bool pictureOnly = toolButtonStyle() == Qt::ToolButtonIconOnly;
    // Kept before the text is cleared below, because the caption is drawn from it after the fill.
    const QString caption = opt.text;
    if (!pictureOnly)
        opt.text.clear(); // the face alone
    if (ownFace)
        opt.icon = QIcon(); // the bevel alone; the face follows at its own size
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    if (ownFace)
        drawFace(p);
    if (chosen) {
        const QColor fill = bgr(*m_downFill);
        if (pictureOnly) {
            const QRect r = rect();
            p.fillRect(QRect(r.left(), r.top(), r.width(), kDownFrame), fill);
            // bottom() is the last row inside the rect, hence the + 1: in a button 30 high it is
            // 29, and the strip covers rows 26 to 29.
            p.fillRect(QRect(r.left(), r.bottom() - kDownFrame + 1, r.width(), kDownFrame), fill);
            p.fillRect(QRect(r.left(), r.top(), kDownFrame, r.height()), fill);
            p.fillRect(QRect(r.right() - kDownFrame + 1, r.top(), kDownFrame, r.height()), fill);
            FocusRing::paint(this, p);
            return;
        }
        p.fillRect(rect().adjusted(2, 2, -2, -2), fill); // inside the sunken bevel
    }
    if (pictureOnly) {
        FocusRing::paint(this, p);
        return;
    }
    // The down caption colour replaces the palette's only on an enabled button.
    QColor pen = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    if (chosen && m_downCaption && isEnabled())
        pen = bgr(*m_downCaption);
    p.setFont(font());
    p.setPen(pen);
    if (m_leftCaption) {
        p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
        FocusRing::paint(this, p);
        return;
    }
    // Only a centred caption with the down look comes this far; the other cases have returned
    // above.
    QRect r = rect();
    if (isDown() || isChecked())
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption);
    FocusRing::paint(this, p);
}

void PictureButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    // The base class's paintEvent fills its option through this virtual too, so clearing the flag
    // here covers both ways of painting.
    option->state &= ~QStyle::State_HasFocus;
}

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        // A held Return is swallowed but clicks once only.
        if (!e->isAutoRepeat())
            click();
        return;
    }
    if (e->key() == Qt::Key_Space) {
        e->ignore(); // the window's: the last sound once more
        return;
    }
    QToolButton::keyPressEvent(e);
}

void PictureButton::keyReleaseEvent(QKeyEvent *e)
{
    // The release goes the same way as the press, so the base class never sees half of a Space
    // stroke.
    if (e->key() == Qt::Key_Space) {
        e->ignore();
        return;
    }
    QToolButton::keyReleaseEvent(e);
}

void PictureButton::setFlat(bool flat)
{
    setAutoRaise(flat);
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    // Emitted before the base class runs, so listeners hear mouseDown ahead of pressed(), and
    // mouseUp below ahead of clicked().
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
