// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/section_window.h"
#include "content/maker.h"
#include "controls/fonts.h"
#include "controls/accessible.h"
#include "controls/guard.h"
#include "controls/scaled_view.h"
#include "content/colors.h"
#include "media/media.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtMath>
#include <array>

namespace {

// The window's own background: its colour, what a section paints on it, and clicks on it.
class Surface : public QWidget {
public:
    Surface(SectionWindow *window, QWidget *parent) : QWidget(parent), m_window(window)
    {
        setObjectName(QStringLiteral("surface"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), bgr(m_window->backgroundColor()));
        m_window->paintSurface(p, e->rect());
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            guarded([this] { m_window->surfaceClicked(); });
    }

private:
    SectionWindow *m_window;
};

std::array<SectionWindow *, SectionCount> &registry()
{
    static std::array<SectionWindow *, SectionCount> windows{};
    return windows;
}

} // namespace

QIcon windowIconFor(bool applicationIcon)
{
    static const QIcon app(QStringLiteral(":/icons/app.png"));
    static const QIcon section(QStringLiteral(":/icons/section.png"));
    return applicationIcon ? app : section;
}

SectionWindow *sectionWindow(Section section)
{
    return registry()[std::size_t(section)];
}

void registerSectionWindow(Section section, SectionWindow *window)
{
    registry()[std::size_t(section)] = window;
}

QString SectionWindow::captionFor(const char *title, int gap)
{
    return QString::fromUtf8(title) + QString(gap, QLatin1Char(' ')) + QString::fromUtf8(Program::version)
        + QString(43, QLatin1Char(' ')) + QString::fromUtf8(Maker::webAddress);
}

SectionWindow::SectionWindow(const SectionLook &look, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_look(look)
{
    installAccessibility(); // before the window's own name is announced
    setObjectName(QString::fromLatin1(look.windowName));
    setWindowTitle(captionFor(look.title, look.captionGap));
    setAccessibleName(QString::fromUtf8(look.title));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowIcon(windowIconFor(look.applicationIcon));
    setFont(tahoma(11));
    resize(ScreenFit::SectionClientWidth, ScreenFit::SectionClientHeight);
    move(ScreenFit::SectionTop, ScreenFit::SectionTop); // Left is replaced by the creation step

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, never to the view around them
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_surface = new Surface(this, nullptr);
    m_scroll->setWidget(m_surface);
    m_scroll->setGeometry(rect());

    m_panel = new Panel(m_surface, QString::fromLatin1(look.panelName), look.panelColor);
    m_panel->resize(look.panelWidth, look.panelHeight);
    if (look.framedEdge)
        m_panel->setFramedEdge(look.bevelEdges);
    placePanel();
}

void SectionWindow::centreHorizontally()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    const int outer = frameGeometry().width() > width() ? frameGeometry().width() : ScreenFit::DesignedSectionOuterWidth;
    move(centredLeft(screenWidth, outer), y());
}

void SectionWindow::create()
{
    move(0, ScreenFit::SectionTop);
    centreHorizontally();
    guarded([this] { FormCreate(); });
    nameControls(this);
}

void SectionWindow::showSection()
{
    // Window managers offer minimise though the frame asks for none; a minimised section comes
    // back as it was, normal or maximised, or the child would lose it for the rest of the run.
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | m_shownState);
    show();
    raise();
    activateWindow();
}

void SectionWindow::closeSection()
{
    hide();
}

QPoint SectionWindow::panelPosition() const
{
    if (m_view)
        return m_view->mapTo(const_cast<SectionWindow *>(this), QPoint(0, 0));
    return m_panel->mapTo(const_cast<SectionWindow *>(this), QPoint(0, 0));
}

QRect SectionWindow::panelArea() const
{
    return m_view ? m_view->geometry() : m_panel->geometry();
}

void SectionWindow::setBackgroundColor(BgrColor colorBgr)
{
    m_background = colorBgr;
    m_surface->update();
}

void SectionWindow::paintSurface(QPainter &, const QRect &) {}

void SectionWindow::setContentScale(double scale)
{
    if (!m_view && scale == 1.0)
        return;
    if (!m_view) {
        m_view = new ScaledView(m_panel, m_surface);
        m_view->show();
    }
    m_scale = scale;
    m_view->setScale(scale);
    placePanel();
}

QSize SectionWindow::scaledClientSize() const
{
    return QSize(qRound(ScreenFit::SectionClientWidth * m_scale), qRound(ScreenFit::SectionClientHeight * m_scale));
}

void SectionWindow::placePanel()
{
    m_scroll->setGeometry(rect());
    const int cw = width(), ch = height();
    if (m_view) {
        // Scaled: the panel keeps its designed size (or fills the client at the scale), and the
        // view that draws it is centred by the same rule in whole screen pixels.
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_surface->resize(cw, ch);
        if (m_look.panelFillsClient) {
            m_panel->resize(qCeil(cw / m_scale), qCeil(ch / m_scale));
            m_view->setScale(m_scale);
            m_view->setGeometry(0, 0, cw, ch);
        } else {
            const QSize v = m_view->scaledSize();
            m_view->setGeometry(centredOffset(cw, v.width()), centredOffset(ch, v.height()), v.width(), v.height());
        }
        return;
    }
    if (m_look.panelFillsClient) {
        m_surface->resize(cw, ch);
        m_panel->setGeometry(0, 0, cw, ch);
        return;
    }
    const int pw = m_panel->width(), ph = m_panel->height();
    const int left = centredOffset(cw, pw), top = centredOffset(ch, ph);
    // Too small a window: scroll bars reach every edge of the panel, and the view starts
    // where the centring rule puts it, cut equally on both sides.
    const bool needH = left < 0, needV = top < 0;
    m_scroll->setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize view = m_scroll->maximumViewportSize()
        - QSize(needV ? m_scroll->verticalScrollBar()->sizeHint().width() : 0,
                needH ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0);
    m_surface->resize(needH ? pw : qMax(view.width(), 1), needV ? ph : qMax(view.height(), 1));
    m_panel->move(needH ? 0 : left, needV ? 0 : top);
    m_scroll->horizontalScrollBar()->setValue(needH ? -left : 0);
    m_scroll->verticalScrollBar()->setValue(needV ? -top : 0);
}

void SectionWindow::FormResize()
{
    placePanel();
}

void SectionWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    guarded([this] { FormResize(); });
}

void SectionWindow::closeEvent(QCloseEvent *e)
{
    // Closing only hides; contents, size and maximised state stay for the next showing.
    e->accept();
}

void SectionWindow::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        m_shownState = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void SectionWindow::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // A hidden window needs no screen buffer: the smallest one stands in until the next showing,
    // which sizes it to the window again and repaints it whole. Six of the seven are hidden at
    // any time, and a maximised one holds a screen's worth.
    if (!e->spontaneous() && isWindow())
        if (QBackingStore *store = backingStore())
            store->resize(QSize(1, 1));
}

void SectionWindow::playBankSound(int number)
{
    m_lastBankSound = number;
    m_lastSoundFile.clear();
    PlayEmbeddedSound(number);
}

void SectionWindow::playSoundFile(const QString &path)
{
    m_lastBankSound = 0;
    m_lastSoundFile = path;
    PlaySoundFile(path);
}

void SectionWindow::replayLastSound()
{
    if (m_lastBankSound > 0)
        PlayEmbeddedSound(m_lastBankSound);
    else if (!m_lastSoundFile.isEmpty())
        PlaySoundFile(m_lastSoundFile);
}

void SectionWindow::keyPressEvent(QKeyEvent *e)
{
    // A held key speaks once: children rest on keys, and the repeat would drown every sound.
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString text = e->text();
    if (plain && e->key() == Qt::Key_Space) {
        if (!e->isAutoRepeat())
            guarded([this] { replayLastSound(); });
        e->accept();
        return;
    }
    if (plain && text.size() == 1 && text.at(0).isPrint()) {
        bool used = false;
        if (!e->isAutoRepeat())
            guarded([this, &used, c = text.at(0)] { used = characterTyped(c); });
        if (used || e->isAutoRepeat()) {
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}
