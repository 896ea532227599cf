#include "controls/picture_button.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include "content/colors.h"
#include "controls/decode_ahead.h"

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

namespace {

// Reads its picture on the first paint; an icon made from a file name decodes it at once.
class CarriedIconEngine : public QIconEngine {
public:
    CarriedIconEngine(const QString &resource, QSize size, std::shared_future<QImage> ahead)
        : m_resource(resource), m_size(size), m_ahead(std::move(ahead))
    {
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (m_pixmap.isNull()) {
            m_pixmap = m_ahead.valid() ? QPixmap::fromImage(m_ahead.get()) : QPixmap(m_resource);
            m_ahead = {};
        }
        QPixmap out = size == m_pixmap.size() || m_pixmap.isNull()
                          ? m_pixmap
                          : m_pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption opt;
            out = QApplication::style()->generatedIconPixmap(mode, out, &opt);
        }
        return out;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_size.scaled(size, Qt::KeepAspectRatio).boundedTo(m_size);
    }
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
    const QSize size = QImageReader(resource).size();
    if (!size.isValid()) {
        setGlyph(QImage(resource));
        return;
    }
    setIcon(QIcon(new CarriedIconEngine(resource, size, when == Decode::Ahead ? decodeAhead(resource)
                                                                              : std::shared_future<QImage>())));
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

void PictureButton::paintEvent(QPaintEvent *e)
{
    if (!m_leftCaption) {
        QToolButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear(); // the face alone
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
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
