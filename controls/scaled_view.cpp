// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/scaled_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>

namespace {

bool takesTab(const QWidget *w, const QWidget *content)
{
    return w != content && content->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
        && !w->focusProxy() && w->isVisibleTo(content) && w->isEnabled();
}

// Tab past the last control comes round to the first, as in a window of its own, and Tab where no
// control has the focus yet (a click came first) goes to the first. The proxy alone hands the
// focus to the scene in both cases, which gives it back to the one proxy, already focused, so the
// focus stayed on the last control, or on none, for good.
class WrappingProxy : public QGraphicsProxyWidget {
protected:
    bool focusNextPrevChild(bool next) override
    {
        QWidget *content = widget();
        QWidget *before = content ? content->focusWidget() : nullptr;
        if (!before)
            return QGraphicsProxyWidget::focusNextPrevChild(next);
        const bool moved = QGraphicsProxyWidget::focusNextPrevChild(next);
        return content->focusWidget() != before || focusEnd(next) || moved;
    }
    // With no control focused, the proxy lets Tab go without a word.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && widget() && !widget()->focusWidget()) {
            auto *k = static_cast<QKeyEvent *>(e);
            const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
            if (tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                && focusEnd(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier)))
                return true;
        }
        return QGraphicsProxyWidget::event(e);
    }

private:
    // The first control of the chain going forward, the last going back.
    bool focusEnd(bool next)
    {
        QWidget *content = widget();
        for (QWidget *w = next ? content->nextInFocusChain() : content->previousInFocusChain(); w != content;
             w = next ? w->nextInFocusChain() : w->previousInFocusChain())
            if (takesTab(w, content)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        return false;
    }
};

} // namespace

ScaledView::ScaledView(QWidget *content, QWidget *parent) : QGraphicsView(parent), m_content(content)
{
    setObjectName(QStringLiteral("scaledView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setBackgroundBrush(Qt::NoBrush);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent"));

    auto *scene = new QGraphicsScene(this);
    // A click on a control that takes no focus (a picture, a panel, any control by the mouse)
    // would clear the scene's focus, and Tab would then reach nothing in the window at all.
    scene->setStickyFocus(true);
    content->setParent(nullptr);
    m_proxy = new WrappingProxy;
    m_proxy->setWidget(content);
    scene->addItem(m_proxy);
    m_proxy->setPos(0, 0);
    content->move(0, 0);
    setScene(scene);
    setScale(1.0);
}

// The proxy owns the content from now on and deletes it with the scene.
ScaledView::~ScaledView() = default;

void ScaledView::setScale(double scale)
{
    m_scale = scale;
    setTransform(QTransform::fromScale(scale, scale));
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_content->size())));
}

QSize ScaledView::scaledSize() const
{
    return QSize(qRound(m_content->width() * m_scale), qRound(m_content->height() * m_scale));
}
