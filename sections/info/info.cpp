// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/info/info.h"
#include "content/colors.h"
#include "content/maker.h"
#include "controls/carried.h"
#include "controls/focus_ring.h"
#include "controls/fonts.h"
#include "controls/geometry.h"
#include "controls/guard.h"
#include "controls/mouse_control.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/shape.h"
#include "controls/text_line.h"
#include "media/media.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWindow>

using ColorBoard::ColorRow;

const SectionLook TForm_Info::look{
    .windowName = "Form_Info", .title = "İnfo", .captionGap = 42,
    .panelName = "PanelInfo", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::DarkBlue,
    .panelFillsClient = false, .framedEdge = true,
    .bevelEdges = Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge),
    .escapeCloses = true, .applicationIcon = false};

namespace {

// Where everything sits, inside its parent.
constexpr Box kFlamingoBox{408, 301, 161, 220};
constexpr Box kSbGBox{47, 582, 96, 96};
constexpr Box kSbKBox{764, 582, 96, 96};
constexpr Box kKlaviaturaBox{190, 545, 518, 170};
constexpr Box kKeyboardBox{10, 10, 496, 150};
constexpr Box kVersionBox{30, 20, 368, 501};
constexpr Box kBadgeBox{70, 180, 226, 88};
constexpr Box kLabel3Box{15, 218, 45, 19};
constexpr Box kLabel5Box{306, 218, 45, 19};
constexpr Box kLabelVersionBox{150, 270, 65, 16};
constexpr QPoint kEmailAt{38, 300};
constexpr QPoint kWebAt{225, 300};
constexpr Box kAudienceBox{10, 336, 346, 153};
constexpr Box kBoardBox{10, 10, 346, 139};
constexpr Box kLogoBox{208, 58, 64, 64};
constexpr Box kHeadingBox{140, 5, 200, 40};
constexpr Box kOrnamentPanelBox{577, 20, 285, 501};
constexpr Box kOrnamentBox{1, 1, 281, 497};

constexpr BgrColor kPanelColor = Colors::DarkBlue;
// A light blue: the links stay blue, and readable on the panel's dark blue (over 4.5:1).
constexpr BgrColor kLinkColor = BgrColor{0xFFCC99};
constexpr BgrColor kLinkHoverColor = Colors::White;

Label *label(QWidget *parent, const char *name, const QString &text, const QFont &font, BgrColor color)
{
    auto *l = new Label(parent, QString::fromLatin1(name), text);
    l->setFont(font);
    l->setTextColor(color);
    l->setTransparent();
    return l;
}

PictureButton *faceButton(QWidget *parent, const char *name, const Box &b, const char *hint)
{
    auto *button = new PictureButton(parent, QString::fromLatin1(name));
    place(button, b);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

// The mail link's target. QUrl percent-encodes the blanks and the line break, so the mail
// program shows the same subject and two-line body on every desktop.
QUrl mailTarget()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromUtf8(Maker::mailSubject));
    query.addQueryItem(QStringLiteral("Body"), QString::fromUtf8(Maker::mailBody));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromUtf8(Maker::mail));
    url.setQuery(query);
    return url;
}

quint32 clockSeed()
{
    return quint32(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

TForm_Info::~TForm_Info() { MouseControl::silenceWithin(this); }

TForm_Info::TForm_Info(QWidget *parent) : SectionWindow(look, parent), m_random(clockSeed()), m_seedSource(clockSeed)
{
    buildControls();
}

void TForm_Info::buildControls()
{
    Panel *panel = mainPanel();

    // Stacking follows creation, bottom to top within each parent.
    m_flamingo = pictureBox(panel, "Image_Flaminqo", kFlamingoBox, ":/info/Image_Flaminqo.png", "flaminqo (Qızılqaz)");
    m_flamingo->setStretch(true);

    m_sbG = faceButton(panel, "SB_G", kSbGBox, "böyük əlifba");
    m_sbK = faceButton(panel, "SB_K", kSbKBox, "kiçik əlifba");
    m_sbK->hide();
    connect(m_sbG, &QAbstractButton::clicked, this, guard([this] { SB_GClick(); }));
    connect(m_sbK, &QAbstractButton::clicked, this, guard([this] { SB_KClick(); }));

    m_klaviatura = innerPanel(panel, "PanelKlaviatura", kKlaviaturaBox, kPanelColor);
    m_klaviatura->setToolTip(QStringLiteral("klaviatura"));
    // Both pictures are visible at start; the small letters lie above and hide the capitals.
    m_keyboardCapital = pictureBox(m_klaviatura, "Image_Klaviatura_G", kKeyboardBox, ":/info/Image_Klaviatura_G.gif", nullptr);
    m_keyboardSmall = pictureBox(m_klaviatura, "Image_Klaviatura_K", kKeyboardBox, ":/info/Image_Klaviatura_K.gif", nullptr);

    m_version = innerPanel(panel, "PanelVersion", kVersionBox, kPanelColor);
    m_badge = pictureBox(m_version, "Image3", kBadgeBox, ":/info/Image3.jpg", "pulsuz proqram / freeware");
    place(label(m_version, "Label3", QStringLiteral("pulsuz"), tahoma(16), Colors::Yellow), kLabel3Box);
    place(label(m_version, "Label5", QStringLiteral("pulsuz"), tahoma(16), Colors::Yellow), kLabel5Box);
    place(label(m_version, "LabelVersion", QStringLiteral("Version 2.0"), tahoma(13), Colors::Yellow), kLabelVersionBox);

    m_email = label(m_version, "LabelEmail", QString::fromUtf8(Maker::mail), tahoma(13, true), kLinkColor);
    m_web = label(m_version, "LabelDalvoEU", QString::fromUtf8(Maker::webAddress), tahoma(13, true), kLinkColor);
    for (Label *link : {m_email, m_web}) {
        link->fitToText();
        link->setCursor(Qt::PointingHandCursor);
        connect(link, &MouseControl::moved, this, guard([this, link] { LinkMouseMove(link); }));
        connect(link, &MouseControl::left, this, guard([this, link] { LinkMouseLeave(link); }));
    }
    m_email->setLinkAddress(mailTarget().toString(QUrl::FullyEncoded));
    m_web->setLinkAddress(QString::fromUtf8(Maker::webUrl));
    m_email->move(kEmailAt);
    m_web->move(kWebAt);
    connect(m_email, &MouseControl::clicked, this, guard([this] { LabelEmailClick(); }));
    connect(m_web, &MouseControl::clicked, this, guard([this] { LabelDalvoEUClick(); }));

    m_audience = pictureBox(m_version, "Image1", kAudienceBox, ":/info/Image1.png",
                            "Proqram hərfləri öyrənmək istəyən kiçikyaşlı uşaqlar üçün nəzərdə tutulub.");

    m_board = new Panel(m_version, QStringLiteral("Panel4"), ColorBoard::kBoardColor);
    place(m_board, kBoardBox);
    m_board->setBevels(Panel::Bevel::Raised, Panel::Bevel::None);
    for (const ColorRow &row : ColorBoard::kRows) {
        auto *square = new Shape(m_board, QString::fromLatin1(row.name));
        square->setGeometry(row.left, row.top, ColorBoard::kSquareSize, ColorBoard::kSquareSize);
        square->setPen(Colors::Black, 1);
        square->setFill(row.color);
        square->setCursor(Qt::PointingHandCursor);
        square->setPressable(true);
        FocusRing::joinGrid(square, "colours");
        square->setAccessibleName(QString::fromUtf8(row.word).simplified());
        square->setAccessibleDescription(QStringLiteral("Fonu bu rəngə boya"));
        connect(square, &MouseControl::pressed, this, guard([this, &row] { ShapeMouseDown(row); }));
    }
    m_sbLogo = faceButton(m_board, "SB_Logo", kLogoBox, "ilkin rəng");
    FocusRing::joinGrid(m_sbLogo, "colours");
    connect(m_sbLogo, &QAbstractButton::clicked, this, guard([this] { SB_LogoClick(); }));
    m_heading = textBox(m_board, "TextFarbe2", kHeadingBox, tahoma(24, true), Colors::White, Colors::Red,
                        QString::fromUtf8(ColorBoard::kHeading));
    m_heading->setAccessibleDescription(QStringLiteral("rəngin adı"));

    m_ornamentPanel = innerPanel(panel, "Panel_Ornament", kOrnamentPanelBox, ColorBoard::kOrnamentColor);
    m_ornament = pictureBox(m_ornamentPanel, "Image_Ornament", kOrnamentBox, ":/info/Image_Ornament.png",
                            Maker::secondWeb);

    // Tab in reading order: the links, the colour squares row by row and the logo, then the
    // keyboard switch below; the focus starts on the first link.
    QList<QWidget *> order{m_email, m_web};
    for (const ColorRow &row : ColorBoard::kRows)
        order << m_board->findChild<QWidget *>(QString::fromLatin1(row.name));
    order << m_sbLogo << m_sbG << m_sbK;
    FocusRing::setTabOrder(order);

    // At double size on a screen of pixel ratio 2, like every carried picture.
    for (int k = 0; k < int(m_imageList.size()); ++k)
        m_imageList[k] = readCarried(QStringLiteral(":/info/list%1.png").arg(k));

    // Slowly until the window is first activated. It runs only while the window is shown: a
    // figure drawn on a hidden window is never seen, and each activation reseeds the generator,
    // so the ticks left out change nothing on screen.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(LayoutInterval);
    connect(m_timer, &QTimer::timeout, this, guard([this] { Timer1Timer(); }));

    connect(qApp, &QGuiApplication::focusWindowChanged, this, guard([this](QWindow *w) { focusWindowChanged(w); }));
}

void TForm_Info::FormCreate()
{
    m_sbK->setGlyph(m_imageList[0]);
    m_sbG->setGlyph(m_imageList[1]);
    // Unscaled and centred in its 64-pixel box: only the middle of the face shows.
    m_sbLogo->setGlyph(m_imageList[2]);
}

void TForm_Info::setSeedSource(SeedSource source)
{
    m_seedSource = source ? std::move(source) : SeedSource(clockSeed);
}

void TForm_Info::focusWindowChanged(QWindow *window)
{
    if (!window)
        return; // another program has the focus; this window stays the program's active one
    if (window != windowHandle()) {
        m_programActive = false;
        return;
    }
    if (m_programActive)
        return;
    m_programActive = true;
    FormActivate();
}

void TForm_Info::FormActivate()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    m_timer->setInterval(ActiveInterval);
    m_random.seed(m_seedSource());
}

void TForm_Info::showEvent(QShowEvent *e)
{
    SectionWindow::showEvent(e);
    // A window coming back paints its background afresh; figures drawn while hidden never showed.
    wipeFigures();
    m_timer->start();
}

void TForm_Info::hideEvent(QHideEvent *e)
{
    SectionWindow::hideEvent(e);
    // Shown again, it becomes the active window anew.
    m_programActive = false;
    m_timer->stop();
    // The showing wipes the figures anyway; the layer (a screen's worth once maximised) goes now.
    m_layer = QImage();
}

void TForm_Info::FormResize()
{
    SectionWindow::FormResize();
    wipeFigures();
}

void TForm_Info::Timer1Timer()
{
    // The numbers are drawn in this order on every tick.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    Figure f;
    f.x = m_random.bounded(qMax(1, screenSize.width() - 10));
    f.y = m_random.bounded(qMax(1, screenSize.height() - 10));
    f.penColor = BgrColor(m_random.bounded(65535u));
    f.penWidth = m_random.bounded(8);
    f.width = m_random.bounded(400);
    f.height = m_random.bounded(400);
    m_lastFigure = f;
    if (!isVisible())
        return;

    QWidget *bg = surface();
    if (m_layer.size() != bg->size()) {
        m_layer = QImage(bg->size(), QImage::Format_ARGB32_Premultiplied);
        m_layer.fill(Qt::transparent);
    }
    // Client coordinates of the window, which differ from the surface's while it is scrolled.
    const QRect figure(bg->mapFrom(this, QPoint(f.x, f.y)), QSize(f.width, f.height));
    QPainter p(&m_layer);
    // The panel hides the background: nothing of a figure lies under it.
    p.setClipRegion(QRegion(m_layer.rect()) - QRegion(panelArea()));
    p.setPen(QPen(bgr(f.penColor), f.penWidth));
    p.setBrush(Qt::white);
    p.drawRoundedRect(figure, (f.width / 2) / 2.0, (f.height / 2) / 2.0, Qt::AbsoluteSize);
    p.end();
    const int margin = f.penWidth + 2;
    bg->update(figure.adjusted(-margin, -margin, margin, margin));
}

void TForm_Info::paintSurface(QPainter &painter, const QRect &area)
{
    if (!m_layer.isNull())
        painter.drawImage(area, m_layer, area);
}

void TForm_Info::wipeFigures()
{
    m_layer = QImage();
    surface()->update();
}

void TForm_Info::setWindowColor(BgrColor colorBgr)
{
    // The same colour again repaints nothing, so the figures stay.
    if (colorBgr == backgroundColor())
        return;
    wipeFigures();
    setBackgroundColor(colorBgr);
}

void TForm_Info::ShapeMouseDown(const ColorRow &row)
{
    m_heading->clear();
    m_heading->setText(QString::fromUtf8(row.word));
    setWindowColor(row.color);
    m_board->setColor(row.color);
    m_ornamentPanel->setColor(row.color);
}

void TForm_Info::SB_LogoClick()
{
    setWindowColor(ColorBoard::kWindowColor);
    m_board->setColor(ColorBoard::kBoardColor);
    m_heading->setText(QString::fromUtf8(ColorBoard::kHeading));
    m_ornamentPanel->setColor(ColorBoard::kOrnamentColor);
}

void TForm_Info::SB_GClick()
{
    // The switch is two buttons in one place: a focus on the one going goes to the one coming.
    const bool focused = m_sbG->hasFocus();
    m_sbK->show();
    if (focused)
        m_sbK->setFocus(Qt::OtherFocusReason);
    m_sbG->hide();
    m_keyboardCapital->show();
    m_keyboardSmall->hide();
}

void TForm_Info::SB_KClick()
{
    const bool focused = m_sbK->hasFocus();
    m_sbG->show();
    if (focused)
        m_sbG->setFocus(Qt::OtherFocusReason);
    m_sbK->hide();
    m_keyboardCapital->hide();
    m_keyboardSmall->show();
}

void TForm_Info::LinkMouseMove(Label *link)
{
    link->setTextColor(kLinkHoverColor);
}

void TForm_Info::LinkMouseLeave(Label *link)
{
    link->setTextColor(kLinkColor);
}

void TForm_Info::LabelDalvoEUClick()
{
    OpenExternal(QUrl(QString::fromUtf8(Maker::webUrl)));
}

void TForm_Info::LabelEmailClick()
{
    OpenExternal(mailTarget());
}
