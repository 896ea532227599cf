#pragma once
#include <QToolButton>

// A picture button. Its order is press, release, click: mouseDown and mouseUp come for any mouse
// button (the platform's own button reacts to the primary one only), clicked() after the release
// of the primary button over it. Checkable buttons in a QButtonGroup form the exclusive groups.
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
    void setCaption(const QString &text, const QFont &font, int colorBgr, Qt::Alignment align = Qt::AlignCenter);
    // Where a left-aligned caption begins inside the button.
    QRect captionRect() const;
    void setFlat(bool flat);

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_leftCaption = false;
};
