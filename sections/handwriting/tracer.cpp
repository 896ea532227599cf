// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/handwriting/tracer.h"
#include "content/handwriting_picture.h"
#include "content/strokes.h"
#include "controls/guard.h"
#include "controls/picture_box.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {

// How the tracing looks and moves; the judging tolerances are in Trace::tolerances().
const QColor kInk(70, 96, 214);       // the child's soft pen
constexpr qreal kInkOpacity = 0.6;
constexpr qreal kInkWidthOfPen = 1.25; // of the picture's own pen
const QColor kAccepted(38, 166, 64);   // green
constexpr qreal kAcceptedWidthOfPen = 1.2;
const QColor kHint(255, 136, 0);       // the pulse and the guide
constexpr int kTickMs = 16;
constexpr int kPulseMs = 600;          // one pulse
constexpr int kPulses = 3;
constexpr qreal kPulseRadius = 16;     // picture pixels at rest
constexpr qreal kPulseSwell = 8;
constexpr int kFadeMs = 500;
constexpr qreal kGuideSpeed = 260;     // picture pixels a second
constexpr int kGuideMinMs = 900;
constexpr qreal kGuideDot = 8;         // picture pixels

qreal distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

} // namespace

Tracer::Tracer(PictureBox *picture) : QWidget(picture), m_picture(picture)
{
    setObjectName(QStringLiteral("tracer"));
    // Draws only: the pointer goes on to the picture box underneath, where this watches it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(picture->rect());
    picture->installEventFilter(this);
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &Tracer::animate);
    fitLayers();
}

Tracer::~Tracer() = default;

void Tracer::setLetter(const QString &capital, const QString &small)
{
    clear();
    if (!strokes::has(capital) || !strokes::has(small))
        return;
    m_capital = capital;
    m_small = small;
}

// The model is placed on the first press, so showing a letter (and starting the program) costs
// nothing until the child traces.
const std::vector<Tracer::FormState> &Tracer::forms() const
{
    if (m_forms.empty() && !m_capital.isEmpty()) {
        for (Trace::Form &f : Trace::pictureForms(m_capital, m_small))
            m_forms.push_back(FormState{std::move(f)});
        m_penWidth = strokes::pictureRules().penWidth;
    }
    return m_forms;
}

void Tracer::clear()
{
    m_capital.clear();
    m_small.clear();
    m_forms.clear();
    m_active = -1;
    m_path.clear();
    m_heldPress.reset();
    m_fades.clear();
    m_pulse = {};
    m_guide = {};
    m_tick.stop();
    fitLayers();
    update();
}

int Tracer::strokesDone(int form) const
{
    return form >= 0 && std::size_t(form) < forms().size() ? m_forms[std::size_t(form)].done : 0;
}

int Tracer::strokeCount(int form) const
{
    return form >= 0 && std::size_t(form) < forms().size() ? int(m_forms[std::size_t(form)].model.strokes.size()) : 0;
}

bool Tracer::letterDone() const
{
    if (forms().empty())
        return false;
    for (const FormState &f : m_forms)
        if (f.done < int(f.model.strokes.size()))
            return false;
    return true;
}

QPointF Tracer::strokeStart(int form, int stroke) const
{
    return toBox().map(forms().at(std::size_t(form)).model.strokes.at(std::size_t(stroke)).start());
}

QPointF Tracer::startDot(int form, int stroke) const
{
    return toBox().map(forms().at(std::size_t(form)).model.startDots.at(std::size_t(stroke)));
}

std::vector<QPointF> Tracer::strokePoints(int form, int stroke) const
{
    std::vector<QPointF> out;
    const QTransform t = toBox();
    for (const QPointF &p : forms().at(std::size_t(form)).model.strokes.at(std::size_t(stroke)).points())
        out.push_back(t.map(p));
    return out;
}

// The picture is drawn stretched into its place in the box; the model lives in the picture's
// own 900 x 335, so it goes through the same stretch and lies on the printed line.
QTransform Tracer::toBox() const
{
    const QRect r = m_picture->pictureRect();
    if (r.isEmpty())
        return {};
    return QTransform::fromTranslate(r.left(), r.top())
        .scale(qreal(r.width()) / strokes::kPictureWidth, qreal(r.height()) / strokes::kPictureHeight);
}

qreal Tracer::boxScale() const
{
    const QTransform t = toBox();
    return std::sqrt(std::abs(t.determinant()));
}

QImage Tracer::emptyLayer() const
{
    const qreal dpr = devicePixelRatioF();
    QImage layer((QSizeF(size()) * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    return layer;
}

void Tracer::fitLayers()
{
    m_ink = emptyLayer();
    m_inkArea = QRect();
    redrawDone();
}

void Tracer::redrawDone()
{
    m_done = emptyLayer();
    QPainter p(&m_done);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t f = 0; f < m_forms.size(); ++f)
        for (int s = 0; s < m_forms[f].done; ++s)
            drawAccepted(p, int(f), s);
}

void Tracer::drawAccepted(QPainter &p, int form, int stroke) const
{
    const Trace::ModelLine &line = m_forms[std::size_t(form)].model.strokes[std::size_t(stroke)];
    const QTransform t = toBox();
    const qreal width = m_penWidth * kAcceptedWidthOfPen * boxScale();
    if (line.isDot()) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccepted);
        p.drawEllipse(t.map(line.start()), width * 0.75, width * 0.75);
        return;
    }
    QPolygonF poly;
    for (const QPointF &pt : line.points())
        poly << t.map(pt);
    p.setPen(QPen(kAccepted, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(poly);
}

bool Tracer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_picture)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(m_picture->rect());
        fitLayers();
        return false;
    case QEvent::MouseButtonPress:
        return !m_replaying && handled(&Tracer::press, event);
    case QEvent::MouseMove:
        return m_active >= 0 && handled(&Tracer::move, event);
    case QEvent::MouseButtonRelease:
        return m_active >= 0 && handled(&Tracer::release, event);
    default:
        return false;
    }
}

// A mouse step of the tracing runs inside the guard, as every handler does; one that fails
// leaves the event to the picture box.
bool Tracer::handled(bool (Tracer::*step)(QMouseEvent *), QEvent *event)
{
    bool eaten = false;
    guarded([&] { eaten = (this->*step)(static_cast<QMouseEvent *>(event)); });
    return eaten;
}

bool Tracer::press(QMouseEvent *e)
{
    if (m_active >= 0) {
        e->accept();
        return true; // another button while drawing: the stroke goes on, and its release is kept too
    }
    if (e->button() != Qt::LeftButton || forms().empty() || m_picture->pictureRect().isEmpty())
        return false;
    const Trace::Tolerances &tol = Trace::tolerances();
    const QPointF at = toBox().inverted().map(e->position());
    int nearest = -1;
    qreal best = tol.startRadius;
    for (std::size_t f = 0; f < m_forms.size(); ++f) {
        const FormState &s = m_forms[f];
        if (s.done >= int(s.model.strokes.size()))
            continue;
        // On the stroke's start or on the dot printed beside it: the child aims at either.
        const qreal d = std::min(distance(at, s.model.strokes[std::size_t(s.done)].start()),
                                 distance(at, s.model.startDots[std::size_t(s.done)]));
        if (d <= best) {
            best = d;
            nearest = int(f);
        }
    }
    if (nearest < 0)
        return false; // not at a start: the picture's own press
    m_active = nearest;
    m_path = {at};
    m_pressedAt = e->position();
    m_dragged = false;
    m_heldPress.reset(static_cast<QMouseEvent *>(e->clone()));
    m_ink = emptyLayer();
    m_inkArea = QRect();
    e->accept();
    return true;
}

bool Tracer::move(QMouseEvent *e)
{
    const QPointF at = toBox().inverted().map(e->position());
    if (!m_dragged && distance(e->position(), m_pressedAt) < Trace::tolerances().clickSlop * boxScale()) {
        m_path.push_back(at);
        e->accept();
        return true;
    }
    const QPointF from = m_dragged ? m_path.back() : m_path.front();
    if (!m_dragged)
        m_path.resize(1); // the first few pixels were only the hand settling
    m_dragged = true;
    m_path.push_back(at);
    // Only the new piece is drawn, into the layer, and only its box is repainted.
    const QTransform t = toBox();
    const qreal width = m_penWidth * kInkWidthOfPen * boxScale();
    const QPointF a = t.map(from), b = t.map(at);
    {
        QPainter p(&m_ink);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    }
    const QRect dirty = QRectF(a, b).normalized().adjusted(-width, -width, width, width).toAlignedRect();
    m_inkArea |= dirty;
    update(dirty);
    e->accept();
    return true;
}

bool Tracer::release(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return true; // another button let go while drawing: the stroke goes on
    }
    const int form = m_active;
    const FormState &s = m_forms[std::size_t(form)];
    const bool dot = s.model.strokes[std::size_t(s.done)].isDot();
    if (!m_dragged && !dot) {
        // A click without a drag: the picture gets its press now and this release after it,
        // as if nothing had watched.
        m_active = -1;
        replayPress();
        return false;
    }
    m_path.push_back(toBox().inverted().map(e->position()));
    finishStroke();
    e->accept();
    return true;
}

void Tracer::replayPress()
{
    const std::unique_ptr<QMouseEvent> press = std::move(m_heldPress);
    m_path.clear();
    if (!press)
        return;
    m_replaying = true;
    QCoreApplication::sendEvent(m_picture, press.get());
    m_replaying = false;
}

void Tracer::finishStroke()
{
    const int form = m_active;
    m_active = -1;
    m_heldPress.reset();
    FormState &s = m_forms[std::size_t(form)];
    const Trace::Verdict v = Trace::judge(s.model.strokes[std::size_t(s.done)], m_path, s.model.band);
    m_path.clear();
    if (v.accepted())
        accept(form);
    else
        miss(form);
}

void Tracer::accept(int form)
{
    FormState &s = m_forms[std::size_t(form)];
    const int stroke = s.done++;
    s.misses = 0;
    if (m_guide.form == form)
        m_guide = {};
    // The child's own ink gives way to the model's line.
    update(m_inkArea);
    m_ink = emptyLayer();
    m_inkArea = QRect();
    {
        QPainter p(&m_done);
        p.setRenderHint(QPainter::Antialiasing);
        drawAccepted(p, form, stroke);
    }
    const qreal w = m_penWidth * kAcceptedWidthOfPen * boxScale();
    QRectF box;
    for (const QPointF &pt : strokePoints(form, stroke))
        box = box.isNull() ? QRectF(pt, QSizeF(0.01, 0.01)) : box.united(QRectF(pt, QSizeF(0.01, 0.01)));
    update(box.adjusted(-w, -w, w, w).toAlignedRect());
    if (m_pulse.form >= 0)
        update(pulseArea(m_pulse.form));
    m_pulse = {};
    // The next start of this form pulses; with this form done, the other form's next start.
    for (int f : {form, 1 - form}) {
        if (f < int(m_forms.size()) && m_forms[std::size_t(f)].done < int(m_forms[std::size_t(f)].model.strokes.size())) {
            m_pulse.form = f;
            m_pulse.clock.start();
            startTicking();
            break;
        }
    }
    emit strokeAccepted(form, stroke);
    if (letterDone())
        emit letterTraced();
}

void Tracer::miss(int form)
{
    FormState &s = m_forms[std::size_t(form)];
    const int stroke = s.done;
    ++s.misses;
    if (!m_inkArea.isEmpty()) {
        Fade f;
        f.layer = m_ink;
        f.area = m_inkArea;
        f.clock.start();
        m_fades.push_back(std::move(f));
    }
    m_ink = emptyLayer();
    m_inkArea = QRect();
    if (s.misses == Trace::tolerances().missesBeforeGuide) {
        m_guide.form = form;
        m_guide.stroke = stroke;
        m_guide.clock.start();
        m_guide.area = QRect();
    }
    startTicking();
    emit strokeMissed(form, stroke);
}

void Tracer::startTicking()
{
    if (!m_tick.isActive())
        m_tick.start();
}

QRect Tracer::pulseArea(int form) const
{
    const FormState &s = m_forms[std::size_t(form)];
    if (s.done >= int(s.model.strokes.size()))
        return {};
    const QPointF c = startDot(form, s.done);
    const qreal r = (kPulseRadius + kPulseSwell + 3) * boxScale();
    return QRectF(c - QPointF(r, r), c + QPointF(r, r)).toAlignedRect();
}

QPointF Tracer::guidePoint(const Guide &g, qreal *headingAngle) const
{
    const Trace::ModelLine &line = m_forms[std::size_t(g.form)].model.strokes[std::size_t(g.stroke)];
    const int ms = std::max(kGuideMinMs, int(line.length() / kGuideSpeed * 1000));
    const qreal s = std::min<qreal>(1, qreal(g.clock.elapsed()) / ms) * line.length();
    const QTransform t = toBox();
    const QPointF h = t.map(line.at(s) + line.heading(s)) - t.map(line.at(s));
    *headingAngle = std::atan2(h.y(), h.x());
    return t.map(line.at(s));
}

QRect Tracer::guideArea(QPointF at) const
{
    const qreal r = kGuideDot * 2.6 * boxScale();
    return QRectF(at - QPointF(r, r), at + QPointF(r, r)).toAlignedRect();
}

void Tracer::animate()
{
    bool moving = false;
    if (m_pulse.form >= 0) {
        update(pulseArea(m_pulse.form));
        if (m_pulse.clock.elapsed() < kPulseMs * kPulses)
            moving = true;
    }
    for (auto it = m_fades.begin(); it != m_fades.end();) {
        update(it->area);
        if (it->clock.elapsed() >= kFadeMs) {
            it = m_fades.erase(it);
        } else {
            moving = true;
            ++it;
        }
    }
    if (m_guide.form >= 0) {
        update(m_guide.area);
        const Trace::ModelLine &line = m_forms[std::size_t(m_guide.form)].model.strokes[std::size_t(m_guide.stroke)];
        const int ms = std::max(kGuideMinMs, int(line.length() / kGuideSpeed * 1000));
        if (m_guide.clock.elapsed() >= ms) {
            m_guide = {}; // once along the line, then the printed start shows the way again
        } else {
            qreal angle = 0;
            m_guide.area = guideArea(guidePoint(m_guide, &angle));
            update(m_guide.area);
            moving = true;
        }
    }
    if (!moving)
        m_tick.stop();
}

void Tracer::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const qreal dpr = m_done.devicePixelRatio();
    // The layers are copied only where the region asks, so a frame of inking costs its new piece.
    for (const QRect &r : event->region()) {
        const QRect src(QPointF(r.topLeft() * dpr).toPoint(), (QSizeF(r.size()) * dpr).toSize());
        p.drawImage(r, m_done, src);
        for (const Fade &f : m_fades) {
            if (!f.area.intersects(r))
                continue;
            p.setOpacity(kInkOpacity * std::max<qreal>(0, 1 - qreal(f.clock.elapsed()) / kFadeMs));
            p.drawImage(r, f.layer, src);
        }
        if (!m_inkArea.isEmpty() && m_inkArea.intersects(r)) {
            p.setOpacity(kInkOpacity);
            p.drawImage(r, m_ink, src);
        }
        p.setOpacity(1);
    }
    p.setClipRegion(event->region());
    p.setRenderHint(QPainter::Antialiasing);
    if (m_pulse.form >= 0) {
        const FormState &s = m_forms[std::size_t(m_pulse.form)];
        if (s.done < int(s.model.strokes.size())) {
            const qint64 t = m_pulse.clock.elapsed();
            const qreal swell = t < kPulseMs * kPulses ? std::sin(M_PI * qreal(t % kPulseMs) / kPulseMs) : 0;
            const qreal r = (kPulseRadius + kPulseSwell * swell) * boxScale();
            p.setPen(QPen(kHint, 3 * boxScale()));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(startDot(m_pulse.form, s.done), r, r);
        }
    }
    if (m_guide.form >= 0) {
        qreal angle = 0;
        const QPointF at = guidePoint(m_guide, &angle);
        const qreal r = kGuideDot * boxScale();
        p.setPen(Qt::NoPen);
        p.setBrush(kHint);
        p.drawEllipse(at, r, r);
        // The arrow's head, just ahead of the dot in the way the pen goes.
        QPolygonF head;
        head << QPointF(2.4 * r, 0) << QPointF(1.2 * r, -0.9 * r) << QPointF(1.2 * r, 0.9 * r);
        p.drawPolygon(QTransform().translate(at.x(), at.y()).rotateRadians(angle).map(head));
    }
}
