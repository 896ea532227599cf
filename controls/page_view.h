// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QSizeF>

// The pages of one document, one below the other, drawn from pictures of the pages that the
// document process makes. It asks for a picture (pageWanted) whenever a visible page has none
// at the size it is shown at, and shows the old one scaled, or white paper, until it comes.
// Between two documents it keeps the old one on screen until the new one's pages are drawn, so
// a child who picks another sheet sees it replace the last one, with no white page between.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Fit { Width, WholePage, Custom };

    explicit PageView(QWidget *parent = nullptr);

    // How long the old document stays while the new one is still being opened or drawn; after
    // that the new one's white paper shows that the click was taken.
    static constexpr int kHoldMs = 500;

    void setPages(const QList<QSizeF> &pointSizes);
    void clear();
    // What the view shows stays on screen, as it is, until the next setPages() has a picture for
    // every page in view, or for kHoldMs.
    void hold();
    bool isHolding() const { return !m_held.isNull(); }
    int pageCount() const { return int(m_points.size()); }

    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    // 1.0 is a page at 96 dots per inch.
    qreal zoom() const;
    void setZoom(qreal factor);

    int currentPage() const;
    void jumpTo(int page);

    // A page's picture arrives; one for a size no longer shown is still used, scaled.
    void setPicture(int page, const QImage &image);
    // The picture size a page is shown at now.
    QSize pageSize(int page) const;
    // What a fitted document's pages are fitted into.
    QSize room() const;
    // The room the view will have once it shows a document fitted by fit in outer (its stack's
    // size): a sheet fitted to the width is taller than the view, so its scroll bar takes room.
    QSize roomIn(QSize outer, Fit fit) const;
    bool hasPictureFor(int page) const;

signals:
    void pageWanted(int page, QSize pixels);
    // The hold ran out before the next document was drawn.
    void holdEnded();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal scale() const; // pixels per point
    void relayout();
    QRect pageRect(int page) const; // in content coordinates
    void dropFarPictures();
    void askFor(int page, QSize shown, QSize have);

    QList<QSizeF> m_points;
    QList<int> m_tops;
    QSize m_content;
    Fit m_fit = Fit::Width;
    qreal m_zoom = 1.0;
    QHash<int, QImage> m_pictures;
    QSet<int> m_asked; // pages asked for at the current scale
    QPixmap m_held;    // the last document's view, while the next one has no pictures yet
    bool m_heldForPages = false; // held, and the next document's pages have not come yet
    quint64 m_holding = 0; // counts holds, so an old hold's timer leaves a newer one alone
};
