// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

// The share of a widget's drawn pixels that are exactly this colour.
inline double colorShare(QWidget *w, const QColor &color)
{
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        return 0.0;
    int hits = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            hits += QColor(shot.pixel(x, y)) == color;
    return double(hits) / (shot.width() * shot.height());
}
