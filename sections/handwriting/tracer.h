// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "sections/handwriting/trace_judge.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class PictureBox;
class QMouseEvent;

// Tracing the letter on the handwriting picture. Lies over the picture box and draws only; the
// pointer goes on to the picture box, and this watches it there. A press near the next
// stroke's start of the capital or of the small letter begins a stroke; the pointer's path is
// inked as it moves and judged on release. An accepted stroke is redrawn green along the model's
// line and the next start pulses; a missed one fades; after two misses on a stroke its start moves
// along the line once to show the way. Any other press, and a click without a drag, reach the
// picture box untouched, as if nothing watched.
class Tracer : public QWidget {
    Q_OBJECT
public:
    explicit Tracer(PictureBox *picture);
    ~Tracer() override;

    // The picture now shows this pair's handwriting: a fresh start, the old ink gone.
    void setLetter(const QString &capital, const QString &small);
    // The picture shows no letter (the grammar chart): nothing to trace.
    void clear();

    // How far each form (0 the capital, 1 the small letter) has been traced, of how many strokes.
    int strokesDone(int form) const;
    int strokeCount(int form) const;
    bool letterDone() const;
    // The model in the picture box's pixels: the start of a stroke and its line's points.
    QPointF strokeStart(int form, int stroke) const;
    QPointF startDot(int form, int stroke) const; // as printed beside the start
    std::vector<QPointF> strokePoints(int form, int stroke) const;
    // Whether something is still moving (a pulse, a fade, a guide).
    bool animating() const { return m_tick.isActive(); }

signals:
    void strokeAccepted(int form, int stroke);
    void strokeMissed(int form, int stroke);
    // Every stroke of both forms is done.
    void letterTraced();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct FormState {
        Trace::Form model;
        int done = 0;
        int misses = 0;
    };
    // What moves for a while after a stroke: the next start's pulse, a miss fading, a guide.
    struct Pulse {
        int form = -1;
        QElapsedTimer clock;
    };
    struct Fade {
        QImage layer;
        QRect area;
        QElapsedTimer clock;
    };
    struct Guide {
        int form = -1;
        int stroke = -1;
        QElapsedTimer clock;
        QRect area;
    };

    bool handled(bool (Tracer::*step)(QMouseEvent *), QEvent *event);
    bool press(QMouseEvent *e);
    bool move(QMouseEvent *e);
    bool release(QMouseEvent *e);
    void finishStroke();
    void accept(int form);
    void miss(int form);
    void replayPress();
    void animate();
    void startTicking();

    QTransform toBox() const;
    qreal boxScale() const;
    void fitLayers();
    void redrawDone();
    void drawAccepted(QPainter &p, int form, int stroke) const;
    QRect pulseArea(int form) const;
    QRect guideArea(QPointF at) const;
    QPointF guidePoint(const Guide &g, qreal *headingAngle) const;
    QImage emptyLayer() const;

    const std::vector<FormState> &forms() const;

    PictureBox *m_picture = nullptr;
    QString m_capital;
    QString m_small;
    mutable std::vector<FormState> m_forms;
    mutable qreal m_penWidth = 0; // picture pixels

    // The stroke being drawn: the form it belongs to, or -1.
    int m_active = -1;
    std::vector<QPointF> m_path; // picture pixels
    QPointF m_pressedAt;         // the box's pixels
    bool m_dragged = false;
    std::unique_ptr<QMouseEvent> m_heldPress;
    bool m_replaying = false;

    QImage m_ink;  // the stroke being drawn
    QImage m_done; // the accepted strokes, green
    QRect m_inkArea;
    Pulse m_pulse;
    std::vector<Fade> m_fades;
    Guide m_guide;
    QTimer m_tick;
};
