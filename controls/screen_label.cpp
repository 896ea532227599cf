// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/screen_label.h"

#include "content/colors.h"
#include "controls/focus_ring.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QRawFont>
#include <QResizeEvent>
#include <QTextLayout>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_connection_t *xConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The server takes Qt's RGB32 as it stands: 24 bits deep, 32 bits a pixel, rows padded to 32
// bits, the bytes in this machine's order.
bool takesRgb32(xcb_connection_t *c, std::uint8_t depth)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const bool little = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (depth != 24 || (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != little)
        return false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == 24)
            return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
    return false;
}

// The smallest rectangle in which two images of one size differ.
QRect changedPart(const QImage &a, const QImage &b)
{
    int top = a.height(), bottom = -1, left = a.width(), right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const quint32 *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        if (std::memcmp(p, q, std::size_t(a.width()) * 4) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        int l = 0, r = a.width() - 1;
        while (p[l] == q[l])
            ++l;
        while (p[r] == q[r])
            --r;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The line's shape: every digit a 0. Empty where it has more than digits, spaces and time marks.
QString digitShape(const QString &text)
{
    QString shape = text;
    for (QChar &c : shape) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            c = QLatin1Char('0');
        else if (u != u':' && u != u'.' && u != u' ')
            return {};
    }
    return shape;
}

// The places a line's digits take: every digit a 0, the rest as it stands ("0:00:00 AM"). Empty
// where it has no digit.
QString placesOf(const QString &text)
{
    QString shape = text;
    bool digits = false;
    for (QChar &c : shape)
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            c = QLatin1Char('0');
            digits = true;
        }
    return digits ? shape : QString();
}

// All ten digits as wide as each other, so one line's places hold for every number.
bool tabularDigits(const QRawFont &font)
{
    const QList<QPointF> advances = font.advancesForGlyphIndexes(font.glyphIndexesForString(QStringLiteral("0123456789")));
    if (advances.size() != 10)
        return false;
    for (const QPointF &a : advances)
        if (a != advances.front())
            return false;
    return true;
}

// Puts a band's pixels into a drawing at the band's place.
void copyBand(QImage &to, const QRect &band, const QImage &pixels)
{
    for (int y = 0; y < band.height(); ++y)
        std::memcpy(to.scanLine(band.top() + y) + band.left() * 4, pixels.constScanLine(y), std::size_t(band.width()) * 4);
}

// What a line's learnt drawings hold for: any other font, colour, size or shape draws otherwise.
struct CellsKey {
    QString shape;
    QFont font;
    BgrColor text, background;
    QSize size, pixels;
    qreal ratio = 1;
    bool operator==(const CellsKey &o) const
    {
        return shape == o.shape && font == o.font && text == o.text && background == o.background && size == o.size &&
               pixels == o.pixels && ratio == o.ratio;
    }
};

CellsKey keyOf(const ScreenLabel &l, const QString &text)
{
    const QImage &d = l.drawing();
    return {placesOf(text), l.font(), l.textColor(), l.background(), l.size(), d.size(), d.devicePixelRatio()};
}

} // namespace

struct ScreenLabel::Cells {
    using Key = CellsKey;
    struct Place {
        int at = 0;       // its index in the text
        QRect band;       // in the drawing's pixels
        QImage digits[10]; // the band with each digit drawn in it
    };
    Key key;
    std::vector<Place> places;
};

ScreenLabel::ScreenLabel(QWidget *parent, const QString &name, const QString &text) : Label(parent, name, text)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || embedded())
        return;
    // A window of its own, and none for the panels around it or beside it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    m_direct = true;
}

ScreenLabel::~ScreenLabel()
{
    if (m_gc)
        if (xcb_connection_t *c = xConnection())
            xcb_free_gc(c, m_gc);
}

QPaintEngine *ScreenLabel::paintEngine() const
{
    // No engine: Qt then leaves the drawing of its window to the label.
    return m_direct ? nullptr : Label::paintEngine();
}

bool ScreenLabel::embedded() const
{
    for (const QWidget *w = this; w; w = w->parentWidget())
        if (w->graphicsProxyWidget())
            return true;
    return false;
}

// From now on an ordinary label. A window of its own would stand over the scene, unscaled, so it
// is given up: the label is drawn with its panel again.
void ScreenLabel::fallBack()
{
    if (!m_direct)
        return;
    m_direct = false;
    setAttribute(Qt::WA_PaintOnScreen, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    if (internalWinId()) {
        if (m_gc)
            if (xcb_connection_t *c = xConnection())
                xcb_free_gc(c, m_gc);
        m_gc = 0;
        m_window = 0;
        setAttribute(Qt::WA_NativeWindow, false);
        destroy(true, true);
        create();
        if (isVisible())
            show();
    }
    update();
}

// Not within a paint event, which its window's end would cut short.
void ScreenLabel::fallBackSoon()
{
    if (m_fallingBack)
        return;
    m_fallingBack = true;
    QMetaObject::invokeMethod(this, [this] { fallBack(); }, Qt::QueuedConnection);
}

void ScreenLabel::paintEvent(QPaintEvent *e)
{
    if (m_direct && embedded())
        fallBackSoon();
    // A grab or a render paints onto the device it is redirected to.
    if (!m_direct || redirected(nullptr)) {
        Label::paintEvent(e);
        return;
    }
    if (m_fallingBack)
        return; // drawn with its panel once its window is gone
    // An exposure: the window's contents are gone, so all of it is sent.
    if (isTransparent() || !send(true))
        fallBackSoon();
}

void ScreenLabel::resizeEvent(QResizeEvent *e)
{
    m_window = 0; // its size in the server's pixels is asked again
    Label::resizeEvent(e);
}

// A new text is sent at once, without a round of the repaint machinery.
void ScreenLabel::textChanged()
{
    if (m_direct && embedded())
        fallBack();
    if (m_direct && m_window && isVisible() && !isTransparent()) {
        if (!send(false))
            fallBack();
        return;
    }
    Label::textChanged();
}

// The window's depth and size, asked once for each window and each size. False where the server
// cannot take the label's pixels as they are.
bool ScreenLabel::knowWindow()
{
    xcb_connection_t *c = xConnection();
    const auto window = xcb_window_t(internalWinId());
    if (!c || !window)
        return false;
    if (window == m_window)
        return true;
    xcb_get_geometry_reply_t *geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const bool fits = geo && takesRgb32(c, geo->depth);
    if (fits)
        m_windowSize = QSize(geo->width, geo->height);
    std::free(geo);
    if (!fits)
        return false;
    if (m_gc)
        xcb_free_gc(c, m_gc);
    m_gc = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, m_gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_window = window;
    m_image = QImage();
    return true;
}

bool ScreenLabel::paintLine(QPainter &p)
{
    return paintLine(p, text());
}

bool ScreenLabel::paintLine(QPainter &p, const QString &t)
{
    if (!paintLaidOut(p, t)) {
        paintOn(p, t);
        return false;
    }
    FocusRing::paint(this, p);
    return true;
}

// Draws the line as a label's centred text is drawn (Qt's own centring of one laid-out line),
// with the glyphs of the new text in the places of the shape's.
bool ScreenLabel::paintLaidOut(QPainter &p, const QString &t)
{
    if (isTransparent() || !drawnAsLaidOut())
        return false;
    const QString shape = digitShape(t);
    if (shape.isEmpty())
        return false;
    if (shape != m_shape || font() != m_shapeFont) {
        m_shape = shape;
        m_shapeFont = font();
        m_run = QGlyphRun();
        QTextLayout layout(shape, m_shapeFont);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (!line.isValid() || runs.size() != 1 || runs.front().glyphIndexes().size() != shape.size() ||
            !tabularDigits(runs.front().rawFont()))
            return false;
        m_run = runs.front();
        m_lineSize = QSizeF(line.horizontalAdvance(), line.ascent() + line.descent());
    }
    if (m_run.isEmpty())
        return false;
    const QList<quint32> glyphs = m_run.rawFont().glyphIndexesForString(t);
    if (glyphs.size() != m_run.glyphIndexes().size())
        return false;
    m_run.setGlyphIndexes(glyphs);
    p.fillRect(rect(), bgr(background()));
    p.setPen(bgr(textColor()));
    p.drawGlyphRun(QPointF((width() - m_lineSize.width()) / 2, (height() - m_lineSize.height()) / 2), m_run);
    return true;
}

QRect ScreenLabel::redraw(const QSize &pixels, qreal ratio, bool whole)
{
    const bool same = m_image.size() == pixels && m_image.devicePixelRatio() == ratio;
    QRect part;
    m_composed = !whole && same && composeChange(part);
    if (m_composed)
        return part;
    if (m_next.size() != pixels || m_next.devicePixelRatio() != ratio) {
        m_next = QImage(pixels, QImage::Format_RGB32);
        m_next.setDevicePixelRatio(ratio);
    }
    paintDrawing(m_next, text());
    part = whole || !same ? m_next.rect() : changedPart(m_image, m_next);
    std::swap(m_image, m_next);
    m_drawn = text();
    // Learnt at a new text rather than at an exposure, so a window's first frame does not wait.
    if (!whole)
        learnCells();
    return part;
}

void ScreenLabel::paintDrawing(QImage &image, const QString &t)
{
    QPainter p(&image);
    // Where the server's rounding of a fractional scale made the window a pixel larger.
    p.fillRect(QRectF(QPointF(), QSizeF(image.size()) / image.devicePixelRatio()), bgr(background()));
    paintLine(p, t);
}

QImage ScreenLabel::drawingOf(const QString &t)
{
    QImage image(m_image.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(m_image.devicePixelRatio());
    paintDrawing(image, t);
    return image;
}

void ScreenLabel::learnCells()
{
    const Cells::Key key = keyOf(*this, m_drawn);
    const QString &shape = key.shape;
    if (m_cells && m_cells->key == key)
        return;
    m_cells.reset();
    if (shape.isEmpty() || hasFocus() || isTransparent())
        return;
    const QImage ground = drawingOf(shape);
    auto cells = std::make_unique<Cells>();
    cells->key = key;
    QImage rebuilt = ground;
    for (int i = 0; i < shape.size(); ++i) {
        if (shape.at(i) != QLatin1Char('0'))
            continue;
        QImage turned[10];
        turned[0] = ground;
        QRect band;
        for (int d = 1; d < 10; ++d) {
            QString t = shape;
            t[i] = QChar(char16_t(u'0' + d));
            turned[d] = drawingOf(t);
            band |= changedPart(ground, turned[d]);
        }
        if (band.isEmpty())
            continue;
        for (const Cells::Place &other : cells->places)
            if (band.intersects(other.band))
                return; // two places change the same pixels: each text is painted whole
        Cells::Place place;
        place.at = i;
        place.band = band;
        for (int d = 0; d < 10; ++d)
            place.digits[d] = turned[d].copy(band);
        copyBand(rebuilt, band, place.digits[m_drawn.at(i).unicode() - u'0']);
        cells->places.push_back(std::move(place));
    }
    // The places' bands must make up the line as it was painted.
    if (rebuilt != m_image)
        return;
    m_cells = std::move(cells);
}

bool ScreenLabel::composeChange(QRect &part)
{
    const QString now = text();
    if (!m_cells || hasFocus() || isTransparent() || placesOf(m_drawn) != m_cells->key.shape ||
        !(keyOf(*this, now) == m_cells->key))
        return false;
    part = QRect();
    for (const Cells::Place &place : m_cells->places) {
        const QChar c = now.at(place.at);
        if (c == m_drawn.at(place.at))
            continue;
        copyBand(m_image, place.band, place.digits[c.unicode() - u'0']);
        part |= place.band;
    }
    m_drawn = now;
    return true;
}

bool ScreenLabel::send(bool whole)
{
    if (!internalWinId())
        return true; // drawn on its first exposure
    if (!knowWindow())
        return false;
    if (m_windowSize.isEmpty())
        return true;
    const QRect part = redraw(m_windowSize, devicePixelRatioF(), whole);
    if (part.isEmpty())
        return true;

    xcb_connection_t *c = xConnection();
    const auto stride = std::uint32_t(part.width()) * 4;
    const std::uint32_t most = xcb_get_maximum_request_length(c) * 4 - sizeof(xcb_put_image_request_t);
    const int rows = std::max(1, int(most / stride));
    std::vector<std::uint8_t> band;
    for (int y = part.top(); y <= part.bottom(); y += rows) {
        const int h = std::min(rows, part.bottom() + 1 - y);
        band.resize(std::size_t(stride) * std::size_t(h));
        for (int r = 0; r < h; ++r)
            std::memcpy(band.data() + std::size_t(r) * stride, m_image.constScanLine(y + r) + part.left() * 4, stride);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc, std::uint16_t(part.width()), std::uint16_t(h),
                      std::int16_t(part.left()), std::int16_t(y), 0, 24, std::uint32_t(band.size()), band.data());
    }
    xcb_flush(c);
    return true;
}
