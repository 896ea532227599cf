// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "controls/label.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

// An opaque label whose text changes every second, drawn straight to a small X window of its own.
//
// A label in the window's shared-memory back buffer costs three wake-ups for each new text: the
// back buffer waits for the X server to finish reading the area it last sent before it paints
// there again, a round trip that wakes Qt's X reader thread and then the label's thread. Drawn
// here and sent in one request, a new text costs only the wake-up of the timer that brought it,
// and only the pixels that changed are sent. A line of digits and time marks is laid out once for
// its shape ("00:00:00"), and each new text takes those places, without being shaped again.
//
// Elsewhere (another platform, a window that is not 24 bits deep, a transparent label, a window
// drawn through a scale, a grab or a render of the window) it draws as any label does.
class ScreenLabel : public Label {
    Q_OBJECT
public:
    ScreenLabel(QWidget *parent, const QString &name, const QString &text = QString());
    ~ScreenLabel() override;
    // Whether it draws to its own window, as it does on X until that proves impossible.
    bool drawsToScreen() const { return m_direct; }
    // The drawing sent to the window, the same as any label's. True where it took the places of
    // the line's shape.
    bool paintLine(QPainter &p);
    // Brings the drawing for a window of this many pixels up to the label's text, and gives the
    // part that changed: all of it when whole. The window's contents; public for the tests.
    QRect redraw(const QSize &pixels, qreal ratio, bool whole);
    const QImage &drawing() const { return m_image; }
    // Whether the last redraw copied in the changed places' drawings instead of painting.
    bool composedLast() const { return m_composed; }

protected:
    QPaintEngine *paintEngine() const override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void textChanged() override;

private:
    // Draws the label and sends what changed since the last time (all of it when whole).
    bool send(bool whole);
    bool knowWindow();
    // Inside a scaled view, where the window's contents are drawn through a scene.
    bool embedded() const;
    void fallBack();
    void fallBackSoon();
    bool paintLine(QPainter &p, const QString &text);
    bool paintLaidOut(QPainter &p, const QString &text);
    void paintDrawing(QImage &image, const QString &text);
    QImage drawingOf(const QString &text);
    // The label drawn with every digit 0, and with each digit place on its own turned to each
    // digit: the band of pixels each place changes, and what it shows there. Where no two
    // places' bands meet, a new text is the last drawing with the changed places' bands copied
    // in: no painter, no comparison.
    struct Cells;
    void learnCells();
    bool composeChange(QRect &part);

    bool m_direct = false;
    bool m_fallingBack = false;
    std::uint32_t m_window = 0; // the X window the rest was made for
    std::uint32_t m_gc = 0;
    QSize m_windowSize;         // in the X server's pixels
    QImage m_image;             // the drawing last sent
    QImage m_next;
    // The line of the last shape laid out: its glyphs' places, its width and height. An empty
    // run where that shape's places do not hold for its other texts.
    QString m_shape;
    QFont m_shapeFont;
    QGlyphRun m_run;
    QSizeF m_lineSize;
    std::unique_ptr<Cells> m_cells;
    QString m_drawn; // the text the drawing shows
    bool m_composed = false;
};
