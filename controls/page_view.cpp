// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/page_view.h"
#include "document/protocol.h"

#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {
// Stacks the pages of a document in a scrolling column and paints those in view from pictures that
// arrive from outside. Each change of pages, fit, zoom or view size goes through relayout(), which
// works out the page tops and scroll ranges; painting then reads them and asks for pictures
// through pageWanted. When one document replaces another, hold() comes first and setPages() after
// it: paintEvent() shows the grabbed old view until the new pages in view have pictures, or a
// timer drops it.
constexpr int kMargin = 6;  // around the pages and between them
constexpr qreal kPointsPerInch = 72.0;
constexpr qreal kScreenDpi = 96.0;
const QColor kBackground(128, 128, 128);
}

PageView::PageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, kBackground);
    viewport()->setPalette(pal);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PageView::setPages(const QList<QSizeF> &pointSizes)
{
    // The pages have come, but m_held stays: paintEvent() may now ask for the new pictures and
    // goes on drawing the old view until they are there.
    m_heldForPages = false;
    m_points = pointSizes;
    m_pictures.clear();
    m_asked.clear();
    relayout();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::clear()
{
    // The held view must go first. With no pages paintEvent() never counts as ready, so it would
    // go on drawing the old document.
    m_held = QPixmap();
    setPages({});
}

void PageView::hold()
{
    // A second click while the first sheet is still on its way keeps the picture already held.
    // The pages stay laid out as they are, scroll bars and all, so the picture still fits.
    if (m_held.isNull() && !m_points.isEmpty())
        m_held = viewport()->grab();
    if (m_held.isNull()) {
        clear();
        return;
    }
    m_heldForPages = true;
    // A second hold within the time takes a new number, so the first timer finds a mismatch and
    // does nothing, and the wait starts afresh.
    const quint64 hold = ++m_holding;
    QTimer::singleShot(kHoldMs, this, [this, hold] {
        if (hold != m_holding || m_held.isNull())
            return;
        m_held = QPixmap();
        if (m_heldForPages) // the last document is not shown again, as if it were still there
            clear();
        viewport()->update();
        emit holdEnded();
    });
}

void PageView::setFit(Fit fit)
{
    m_fit = fit;
    relayout();
}

// Undoes the conversion in scale(), so it also gives the zoom of a fitted view. A custom zoom of
// 1.0 is 96 / 72 = 1.333 pixels per point, and 1.333 * 72 / 96 is 1.0 again.
qreal PageView::zoom() const { return scale() * kPointsPerInch / kScreenDpi; }

void PageView::setZoom(qreal factor)
{
    m_fit = Fit::Custom;
    m_zoom = factor;
    relayout();
}

qreal PageView::scale() const
{
    if (m_points.isEmpty())
        return 1.0;
    if (m_fit == Fit::Custom)
        return m_zoom * kScreenDpi / kPointsPerInch;
    return DocumentWire::fittedScale(m_points, room(), m_fit == Fit::WholePage);
}

QSize PageView::room() const { return viewport()->size() - QSize(2 * kMargin, 2 * kMargin); }

QSize PageView::roomIn(QSize outer, Fit fit) const
{
    // Works from the outer size because the viewport has not yet been laid out for that document.
    // With no frame, 800 by 600 leaves 788 by 588 for a whole page; a fit to the width also gives
    // up the scroll bar's width.
    const int frame = 2 * frameWidth() + 2 * kMargin;
    const int bar = fit == Fit::Width ? verticalScrollBar()->sizeHint().width() : 0;
    return outer - QSize(frame + bar, frame);
}

QSize PageView::pageSize(int page) const
{
    if (page < 0 || page >= m_points.size())
        return QSize();
    return DocumentWire::pixelSize(m_points[page], scale());
}

// Two pages 100 and 200 pixels high get the tops 6 and 112, and the content is 318 high, margins
// included. An empty document has height 0, so there is nothing to scroll.
void PageView::relayout()
{
    m_tops.clear();
    int y = kMargin, widest = 0;
    for (int k = 0; k < m_points.size(); ++k) {
        m_tops << y;
        const QSize s = pageSize(k);
        y += s.height() + kMargin;
        widest = qMax(widest, s.width());
    }
    m_content = QSize(widest + 2 * kMargin, m_points.isEmpty() ? 0 : y);
    // Earlier requests were for the old scale; forgetting them lets the pages in view ask again at
    // their new size.
    m_asked.clear();
    const QSize view = viewport()->size();
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, qMax(0, m_content.height() - view.height()));
    horizontalScrollBar()->setRange(0, qMax(0, m_content.width() - view.width()));
    viewport()->update();
}

QRect PageView::pageRect(int page) const
{
    const QSize s = pageSize(page);
    // Centres the page in the content or the viewport, whichever is wider. With a widest page of
    // 400 the content is 412, so in a narrower view a page 200 wide starts at 106 and the widest
    // at 6, the margin.
    const int left = qMax(kMargin, (qMax(m_content.width(), viewport()->width()) - s.width()) / 2);
    return QRect(QPoint(left, m_tops.value(page)), s);
}

int PageView::currentPage() const
{
    if (m_points.isEmpty())
        return -1;
    // The page that reaches a third of the way down the view counts as current. With tops 6 and
    // 112, a view 90 high scrolled to 80 probes 110; the second page counts from 106, so it is
    // current.
    const int probe = verticalScrollBar()->value() + viewport()->height() / 3;
    int page = 0;
    for (int k = 0; k < m_tops.size(); ++k)
        if (m_tops[k] - kMargin <= probe)
            page = k;
    return page;
}

void PageView::jumpTo(int page)
{
    if (page < 0 || page >= m_tops.size())
        return;
    verticalScrollBar()->setValue(m_tops[page] - kMargin);
}

void PageView::setPicture(int page, const QImage &image)
{
    if (page < 0 || page >= m_points.size() || image.isNull())
        return;
    m_pictures.insert(page, image);
    if (image.size() != pageSize(page))
        m_asked.remove(page);
    viewport()->update();
}

bool PageView::hasPictureFor(int page) const
{
    return m_pictures.contains(page) && m_pictures.value(page).size() == pageSize(page);
}

void PageView::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    relayout();
}

// Repaints everything instead of shifting pixels, since paintEvent() is also where pages newly in
// view are asked for.
void PageView::scrollContentsBy(int, int) { viewport()->update(); }

void PageView::dropFarPictures()
{
    // Only the pages near the view keep a picture, so memory stays the same on any length.
    const int current = currentPage();
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (qAbs(it.key() - current) > 3)
            it = m_pictures.erase(it);
        else
            ++it;
    }
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    // Grey around and between the pages, whatever the window's style makes of the palette: a
    // white sheet must not run into the next one.
    p.fillRect(viewport()->rect(), kBackground);
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect seen(offset, viewport()->size());
    if (!m_held.isNull()) {
        // The pages in view are asked for; the old document stays until each has its picture.
        bool ready = !m_heldForPages && !m_points.isEmpty();
        // While m_heldForPages is set, m_points still describes the old document, so nothing is
        // asked for.
        for (int k = 0; k < m_points.size() && !m_heldForPages; ++k) {
            const QRect r = pageRect(k);
            if (!r.intersects(seen))
                continue;
            const QImage picture = m_pictures.value(k);
            // A picture of another size will do here; it is drawn scaled below until the right one
            // comes.
            ready = ready && !picture.isNull();
            askFor(k, r.size(), picture.size());
        }
        if (!ready) {
            p.drawPixmap(0, 0, m_held);
            return;
        }
        // Dropping it here lets this same paint go on to the new pages, and the timer, finding
        // nothing held, does not emit holdEnded.
        m_held = QPixmap();
    }
    for (int k = 0; k < m_points.size(); ++k) {
        const QRect r = pageRect(k);
        if (!r.intersects(seen))
            continue;
        const QRect target = r.translated(-offset);
        const QImage picture = m_pictures.value(k);
        if (picture.isNull()) {
            p.fillRect(target, Qt::white);
        } else if (picture.size() == r.size()) {
            p.drawImage(target.topLeft(), picture);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, picture);
        }
        askFor(k, r.size(), picture.size());
    }
    dropFarPictures();
}

void PageView::askFor(int page, QSize shown, QSize have)
{
    if (have == shown || m_asked.contains(page))
        return;
    QSize want = shown;
    // Past the largest picture the process makes, a smaller one is scaled up.
    if (want.width() > DocumentWire::kMaxPageSide || want.height() > DocumentWire::kMaxPageSide
        || qint64(want.width()) * want.height() > DocumentWire::kMaxPagePixels)
        want.scale(QSize(4096, 5800), Qt::KeepAspectRatio);
    // A reduced picture never matches the shown size, so it is compared with the size asked for;
    // otherwise each arrival would lead to another request. A page shown at 8000 by 8000 and over
    // the limit is asked for at 4096 by 4096.
    if (have != want) {
        m_asked.insert(page);
        emit pageWanted(page, want);
    }
}
