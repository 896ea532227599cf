#pragma once
#include "controls/mouse_control.h"

// A rectangle with a pen and an optional solid fill; transparent inside when it has no fill.
class Shape : public MouseControl {
    Q_OBJECT
public:
    Shape(QWidget *parent, const QString &name);

    void setPen(int colorBgr, int width);
    int penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    void setFill(int colorBgr);
    void setNoFill();
    bool hasFill() const { return m_filled; }
    int fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int m_penColor = 0;
    int m_penWidth = 1;
    bool m_filled = false;
    int m_fill = 16777215;
};
