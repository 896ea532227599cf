// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QGraphicsView>

class QGraphicsProxyWidget;

// Shows one control, with everything in it, at a uniform scale. The control keeps its designed
// geometry, fonts and pictures; it is drawn through the scale (text rasterised at the smaller
// size, pictures smoothed) and its hit areas shrink with it, as the pointer is mapped back.
// Used only once the designed windows have not fitted a screen: a program that starts where they
// fit embeds nothing, and every control paints straight into its window.
class ScaledView : public QGraphicsView {
    Q_OBJECT
public:
    // Takes content out of its parent and into the view; content keeps its size.
    ScaledView(QWidget *content, QWidget *parent);
    ~ScaledView() override;

    void setScale(double scale);
    double scale() const { return m_scale; }
    QWidget *content() const { return m_content; }
    // The view's size for the content at the scale, rounded to whole pixels.
    QSize scaledSize() const;

private:
    QWidget *m_content = nullptr;
    QGraphicsProxyWidget *m_proxy = nullptr;
    double m_scale = 1.0;
};
