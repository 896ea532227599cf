#include "sections/time/caption_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

QRect LeftCaptionButton::captionRect() const
{
    // Inside the bevel line only; a pressed face moves the caption as the style moves its own.
    QRect r = rect().adjusted(1, 0, 0, 0);
    if (isDown() || isChecked())
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
    return r;
}

void LeftCaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    // The face alone; the tool button would centre the caption.
    opt.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}
