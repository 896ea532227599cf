// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/scaled_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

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
    content->setParent(nullptr);
    m_proxy = scene->addWidget(content);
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
