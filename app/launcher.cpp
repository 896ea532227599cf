// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/launcher.h"
#include "frame/app_events.h"
#include "content/colors.h"
#include "content/maker.h"
#include "controls/fonts.h"
#include "controls/accessible.h"
#include "controls/focus_ring.h"
#include "controls/guard.h"
#include "controls/panel.h"
#include "controls/picture_button.h"
#include "controls/scaled_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <QToolTip>
#include <optional>

#ifdef QARVEL_HAVE_XCB
#include "frame/x11_atoms.h"
#include <xcb/xcb.h>
#endif

namespace {

// Where the launcher's parts sit: the button panel in the client area, and the buttons on it,
// one row at `buttonTop`, each at its own left.
struct LauncherLayout {
    int designedLeft;   // before the creation step centres the window
    QRect panel;
    int buttonTop;
    QSize buttonSize;
    QSize faceSize;     // the picture on each button
};
constexpr LauncherLayout kLayout{.designedLeft = 269,
                                 .panel = QRect(2, 3, 760, 112),
                                 .buttonTop = 6,
                                 .buttonSize = QSize(100, 100),
                                 .faceSize = QSize(96, 96)};

struct LauncherButton {
    const char *name;
    int left;
    const char *hint;
    int glyph;                       // index in the launcher's picture list
    std::optional<Section> opens;    // none: the switch-off button
    std::array<Section, 6> closes;   // closed in this order before the section is shown
};

using S = Section;
constexpr std::array<LauncherButton, 7> kButtons{{
    {"SpeedButtonTAFEL", 8, " A B C ", 0, S::Tafel, {S::Zahlen, S::Vaxt, S::Info, S::Tuelke, S::ElYazma, S::Cap}},
    {"SpeedButtonELYAZMA", 116, "əlyazma", 6, S::ElYazma, {S::Tafel, S::Vaxt, S::Zahlen, S::Info, S::Tuelke, S::Cap}},
    {"SpeedButtonZAHLEN", 224, " 1 2 3 ", 1, S::Zahlen, {S::Vaxt, S::Tafel, S::Info, S::Tuelke, S::ElYazma, S::Cap}},
    {"SpeedButtonVaxt", 332, " vaxt", 2, S::Vaxt, {S::Tafel, S::ElYazma, S::Zahlen, S::Info, S::Tuelke, S::Cap}},
    {"SpeedButtonTULKU", 440, " tülkü, tülkü, tünbəki", 3, S::Tuelke, {S::Tafel, S::Vaxt, S::Zahlen, S::Info, S::ElYazma, S::Cap}},
    {"SpeedButtonINFO", 548, "info", 4, S::Info, {S::Zahlen, S::Tafel, S::Vaxt, S::Tuelke, S::ElYazma, S::Cap}},
    {"SpeedButtonEND", 656, "söndür", 5, std::nullopt, {}},
}};
static_assert(kButtons.size() == 7, "seven launcher buttons");

constexpr BgrColor HintColor = Colors::HintYellow;

// The frame offers closing and moving only. Qt asks for that in the Motif hints, and most window
// managers leave minimise and maximise out for it. Openbox reads those hints only for resizing
// and moving, and leaves minimise out only for a tool bar window; elsewhere a tool bar loses its
// task bar entry, so the launcher says it is one only there. Set before the window is first
// mapped, where the window manager reads it.
void askForCloseAndMoveOnly([[maybe_unused]] QWidget *w)
{
#ifdef QARVEL_HAVE_XCB
    // Only on X itself: the offscreen platform answers as an X application with no connection.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (!c)
        return; // another window system: it draws its own frames
    const std::vector<xcb_atom_t> atoms =
        atomsNamed(c, {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING", "_NET_WM_WINDOW_TYPE",
                       "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_NORMAL"});
    // The running window manager's name, from the window it names itself on.
    const auto property = [c](xcb_window_t on, xcb_atom_t name, xcb_atom_t type) {
        QByteArray value;
        xcb_get_property_reply_t *r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, on, name, type, 0, 64), nullptr);
        if (r)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
        return value;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QByteArray check = property(root, atoms[0], XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return;
    xcb_window_t wm = 0;
    std::memcpy(&wm, check.constData(), sizeof wm);
    if (property(wm, atoms[1], atoms[2]) != "Openbox")
        return;
    const xcb_atom_t types[] = {atoms[4], atoms[5]};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(w->winId()), atoms[3], XCB_ATOM_ATOM, 32, 2, types);
    xcb_flush(c);
#endif
}

} // namespace

THauptform::THauptform(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    installAccessibility();
    setObjectName(QStringLiteral("Hauptform"));
    setWindowTitle(QString::fromUtf8(Program::title));
    setWindowIcon(windowIconFor(true));
    setFont(tahoma(11));
    setFixedSize(ScreenFit::LauncherClientWidth, ScreenFit::LauncherClientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    move(kLayout.designedLeft, ScreenFit::LauncherTop);
    setProperty(EscapeClosesProperty, true);
    // Hints show whichever of the program's windows is active (at start it is the board).
    setAttribute(Qt::WA_AlwaysShowToolTips);

    m_panel = new Panel(this, QStringLiteral("PanelHauptbuttons"), Colors::Green);
    m_panel->setGeometry(kLayout.panel);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto *b = new PictureButton(m_panel, QString::fromLatin1(kButtons[i].name));
        b->setGeometry(QRect(QPoint(kButtons[i].left, kLayout.buttonTop), kLayout.buttonSize));
        b->setFlat(true);
        b->setIconSize(kLayout.faceSize);
        b->setToolTip(QString::fromUtf8(kButtons[i].hint));
        b->setAccessibleDescription(kButtons[i].opens ? QStringLiteral("Bölməni aç") : QStringLiteral("Proqramı bağla"));
        FocusRing::joinGrid(b, "launcher");
        m_buttons[i] = b;
        if (kButtons[i].opens)
            connect(b, &PictureButton::clicked, this, guard([this, i] { sectionButtonClick(i); }));
        else
            connect(b, &PictureButton::clicked, this, guard([this] { SpeedButtonENDClick(); }));
    }
}

THauptform::~THauptform()
{
    // The buttons go first, in table order.
    for (PictureButton *&b : m_buttons) {
        delete b;
        b = nullptr;
    }
}

void THauptform::FormCreate()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    move(leftFor(screen ? screen->geometry().width() : 1024), ScreenFit::LauncherTop);
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        m_buttons[i]->setGlyph(QStringLiteral(":/launcher/face%1.png").arg(kButtons[i].glyph),
                               PictureButton::Decode::Ahead); // on screen from the start
    AppTitle::set(QString::fromUtf8(Program::title));
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, bgr(HintColor));
    tip.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tip);
    AppEvents::install();
    // F6 from a section lands on that section's button (on the handwriting button from the
    // print sheets, which have none of their own).
    AppEvents::setLauncher(this, [this](QWidget *from) {
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            const std::optional<Section> opens = kButtons[i].opens;
            if (opens && (sectionWindow(*opens) == from || (*opens == Section::ElYazma && sectionWindow(Section::Cap) == from)))
                m_buttons[i]->setFocus(Qt::TabFocusReason);
        }
    });
    nameControls(this);
    askForCloseAndMoveOnly(this);
}

void THauptform::setContentScale(double scale)
{
    if (!m_view && scale == 1.0)
        return;
    if (!m_view) {
        m_view = new ScaledView(m_panel, this);
        m_view->show();
    }
    m_view->setScale(scale);
    const QSize v = m_view->scaledSize();
    m_view->setGeometry(qRound(2 * scale), qRound(3 * scale), v.width(), v.height());
    setFixedSize(qRound(ScreenFit::LauncherClientWidth * scale), qRound(ScreenFit::LauncherClientHeight * scale));
}

void THauptform::sectionButtonClick(std::size_t row)
{
    const LauncherButton &b = kButtons[row];
    for (Section s : b.closes)
        if (SectionWindow *w = sectionWindow(s))
            w->closeSection();
    SectionWindow *target = sectionWindow(*b.opens);
    if (!target)
        return;
    target->showSection();
    target->openingStep();
}

void THauptform::SpeedButtonENDClick()
{
    close();
}

void THauptform::closeEvent(QCloseEvent *e)
{
    m_closing = true;
    showMinimized();
    e->accept();
    QCoreApplication::quit();
}

void THauptform::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Window managers offer minimise although the launcher asks for none; minimised, it would
    // leave the child no way to switch sections or to end the program. So it comes back.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && !m_closing) {
        QTimer::singleShot(0, this, [this] {
            if (m_closing || !(windowState() & Qt::WindowMinimized))
                return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
        });
    }
}
