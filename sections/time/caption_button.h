#pragma once
#include "controls/picture_button.h"

// A picture button whose caption starts at its left edge with no margin: the captions bring
// their own leading blanks, which line the month numbers and the weekday names up in a column.
class LeftCaptionButton : public PictureButton {
    Q_OBJECT
public:
    using PictureButton::PictureButton;
    // Where the caption begins inside the button.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *e) override;
};
