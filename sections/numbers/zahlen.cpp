// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/numbers/zahlen.h"
#include "content/colors.h"
#include "controls/focus_ring.h"
#include "controls/fonts.h"
#include "controls/geometry.h"
#include "controls/guard.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "controls/text_line.h"
#include "media/media.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using Numbers::NumberRow;

// Runs the numbers window, which has two states told apart by m_starter. Normally the panel is
// visible, and a click on a number button goes through numberClick to showNumber, which fills the
// text boxes, sizes the covers and starts the sound. The button for 1000 hides the panel instead
// and has paintSurface tile the background, until surfaceClicked brings the panel back.
// buildControls has to run before the handlers, since they use the widgets it creates without
// checking the pointers.
const SectionLook TForm_Zahlen::look{
    .windowName = "Form_Zahlen", .title = "1 2 3 . . .", .captionGap = 42,
    .panelName = "PanelZahlen", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::MidBlue,
    .panelFillsClient = false, .framedEdge = true,
    .bevelEdges = Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge),
    .escapeCloses = true, .applicationIcon = false};

namespace {

// Where everything sits, inside its parent.
constexpr Box kKachelBox{0, 0, 70, 60};
constexpr Box kVogelBox{117, 4, 778, 624};
constexpr Box kPlusBox{283, 148, 447, 315};
// The same box as the board, so the chart hides the board and its covers completely when shown.
constexpr Box kHesabBox{117, 4, 778, 624};
constexpr Box kLautsprecherBox{28, 660, 64, 43};
// Must hold both button columns: the right one ends at 55 + 52 = 107 and the lowest button at 591
// + 30 = 621.
constexpr Box kButtonsBox{4, 4, 112, 624};
constexpr Box kBedeutungBox{192, 630, 626, 105};
constexpr Box kZiffernBox{8, 8, 180, 87};
constexpr Box kWortBox{195, 8, 420, 87};
constexpr int kButtonWidth = 52;
constexpr int kButtonHeight = 30;
constexpr BgrColor kNumberColor = Colors::DarkBlue;
constexpr BgrColor kPlusColor = Colors::Crimson;
constexpr const char *kStartWord = "1 2 3 . . .";

} // namespace

TForm_Zahlen::TForm_Zahlen(QWidget *parent) : SectionWindow(look, parent)
{
    buildControls();
}

void TForm_Zahlen::buildControls()
{
    Panel *panel = mainPanel();

    // The tile of the thousand display; it is never shown itself, only painted from.
    m_kachel = pictureBox(surface(), "ImageKachel", kKachelBox);
    m_kachel->setAutoSize(true);
    m_kachel->setCarriedPicture(QStringLiteral(":/numbers/ImageKachel.bmp"));
    // Hiding the box does not matter to paintSurface, which reads its picture and draws that
    // itself.
    m_kachel->hide();

    // Stacking follows creation: board, covers, digit picture, chart, loudspeaker, panels.
    m_vogel = pictureBox(panel, "ImageVogelZahlen", kVogelBox, QStringLiteral(":/numbers/ImageVogelZahlen.png"));
    for (int k = 0; k < Numbers::kCovers; ++k) {
        const Numbers::CoverRow &c = Numbers::kCoverRows[k];
        // Covers start at full height, so the board is fully covered until a number is chosen.
        m_covers[k] = pictureBox(panel, c.name, {c.left, Numbers::kCoverTop, Numbers::kCoverWidth, Numbers::kCoverFull},
                                 QStringLiteral(":/numbers/cover%1.png").arg(k));
    }
    // Created without a picture; numberClick loads one for 0 to 9.
    m_plus = pictureBox(panel, "ImagePlus", kPlusBox);
    m_plus->setStretch(true);
    m_hesab = pictureBox(panel, "ImageHesab", kHesabBox, QStringLiteral(":/numbers/ImageHesab.jpg"));
    m_hesab->hide();
    m_lautsprecher = pictureBox(panel, "Lautsprecher", kLautsprecherBox, QStringLiteral(":/common/loudspeaker.png"));
    m_lautsprecher->setCursor(Qt::PointingHandCursor);
    m_lautsprecher->hide();

    m_buttons = innerPanel(panel, "PanelButtons", kButtonsBox, Colors::Navy);
    m_buttons->setCursor(Qt::PointingHandCursor);
    m_group = new QButtonGroup(this);
    // At most one button stays down. Clicking the one already down keeps it down but still sends
    // clicked, so a number can be heard again.
    m_group->setExclusive(true);
    auto makeButton = [this](const char *name, const char *caption, int left, int top, BgrColor color) {
        // The object name is what characterTyped and keyPressEvent later search for.
        auto *b = new PictureButton(m_buttons, QString::fromLatin1(name));
        b->setGeometry(left, top, kButtonWidth, kButtonHeight);
        b->setCaption(QString::fromLatin1(caption), tahoma(19, true), color);
        b->setCheckable(true);
        // The chosen number stands out in the section's own blue, lettered in white.
        b->setDownLook(Colors::MidBlue, Colors::White);
        b->setAccessibleDescription(QStringLiteral("Ədədi göstər və dinlə"));
        FocusRing::joinGrid(b, "numbers");
        m_group->addButton(b);
        return b;
    };
    // The handlers below keep a reference to row. That works because kRows has static storage;
    // looping over a local copy would leave them dangling.
    for (const NumberRow &row : Numbers::kRows) {
        PictureButton *b = makeButton(row.button, row.digits, row.left, row.top, kNumberColor);
        if (row.number == 1000)
            connect(b, &QAbstractButton::clicked, this, guard([this] { SB1000Click(); }));
        else
            connect(b, &QAbstractButton::clicked, this, guard([this, &row] { numberClick(row); }));
        // 11 has sound 0, for example, so pressing it never shows the loudspeaker.
        if (row.sound != 0) {
            connect(b, &PictureButton::mouseDown, this, guard([this](Qt::MouseButton m) { SB0MouseDown(m); }));
            connect(b, &PictureButton::mouseUp, this, guard([this](Qt::MouseButton m) { SB0MouseUp(m); }));
        }
    }
    // Joins the same exclusive group, so choosing it releases the number that was down.
    PictureButton *plus = makeButton(Numbers::kPlusButton, Numbers::kPlusCaption, Numbers::kPlusLeft,
                                     Numbers::kPlusTop, kPlusColor);
    connect(plus, &QAbstractButton::clicked, this, guard([this] { SBPlusClick(); }));

    m_bedeutung = innerPanel(panel, "PanelBedeutung", kBedeutungBox, Colors::Silver);
    m_bedeutung->setEnabled(false); // neither text box takes input
    m_ziffern = textBox(m_bedeutung, "LabelZiffern", kZiffernBox, tahoma(51, true), Colors::Red, Colors::White);
    m_wort = textBox(m_bedeutung, "TextZiffern", kWortBox, tahoma(51, true), Colors::Red, Colors::White,
                     QString::fromLatin1(kStartWord));
    m_ziffern->setAccessibleDescription(QStringLiteral("rəqəmlər"));
    m_wort->setAccessibleDescription(QStringLiteral("ədədin adı"));

    connect(panel, &MouseControl::clicked, this, guard([this] { PanelZahlenClick(); }));
}

void TForm_Zahlen::FormCreate()
{
    m_plus->show();
    // The chart was created later and would otherwise lie above this box.
    m_plus->raise();
}

// Steps 2 to 5 of a number click: texts, digit picture box, covers, sound.
void TForm_Zahlen::showNumber(const NumberRow &row)
{
    m_wort->clear();
    m_ziffern->setText(QString::fromLatin1(row.digits));
    // The words hold letters outside Latin-1, such as ə, so they need fromUtf8 where the digits do
    // not.
    m_wort->setText(QString::fromUtf8(row.word));
    if (row.picture) {
        // Only the box is shown here; its new picture comes from numberClick afterwards.
        m_plus->show();
        m_plus->raise();
    } else {
        m_plus->hide();
    }
    // resize keeps the top-left corner, so the lower edge moves. For 23 the first two covers
    // shrink to height 0, the third to 420, and the rest return to 600.
    for (int k = 0; k < Numbers::kCovers; ++k)
        m_covers[k]->resize(Numbers::kCoverWidth, row.covers[k]);
    // A number without a sound lets the one still playing go on.
    if (row.sound != 0)
        playBankSound(row.sound);
}

// A typed digit presses its number button.
bool TForm_Zahlen::characterTyped(QChar character)
{
    if (character < QLatin1Char('0') || character > QLatin1Char('9'))
        return false;
    // One character gives SB0 to SB9 only: typing 1 and then 2 presses those two buttons in turn,
    // not SB12.
    const QString name = QStringLiteral("SB") + character;
    for (QAbstractButton *b : m_group->buttons())
        if (b->objectName() == name) {
            // Takes the same path as a mouse click, including the checked state. During the
            // thousand display the panel is disabled, so click() does nothing, yet the key still
            // counts as handled.
            b->click();
            return true;
        }
    return false;
}

void TForm_Zahlen::numberClick(const NumberRow &row)
{
    // The chart would otherwise keep covering the board whose covers are about to change.
    m_hesab->hide();
    showNumber(row);
    // Last, after the sound has started: a missing picture ends the click here.
    if (row.picture)
        m_plus->setPicture(LoadPictureFile(QString::fromLatin1(row.picture)));
}

void TForm_Zahlen::SB1000Click()
{
    // Disabling the panel also disables its buttons, so typed digits have no effect while the
    // tiles are shown.
    mainPanel()->setEnabled(false);
    mainPanel()->hide();
    // Must be set before the repaint, because paintSurface draws nothing while it is false.
    m_starter = true;
    // repaint() paints at once, where update() would wait for the event loop, so the tiles are
    // drawn before showNumber starts the sound.
    surface()->repaint();
    // Only the hidden panel changes now; the window click hides the chart when it brings the panel back.
    showNumber(Numbers::kRows.back());
}

void TForm_Zahlen::SBPlusClick()
{
    // Switches the chart on and off with each click. isHidden() reads the box's own flag, not
    // whether its parents are visible.
    m_hesab->setVisible(m_hesab->isHidden());
    m_ziffern->clear();
    m_wort->setText(QString::fromLatin1(Numbers::kPlusWord));
    // A digit picture was raised above the chart and would lie across it.
    m_plus->hide();
}

void TForm_Zahlen::paintSurface(QPainter &painter, const QRect &)
{
    if (!m_starter)
        return;
    const QImage &tile = m_kachel->picture();
    // Also protects the loops below: a null image has width and height 0, so their steps would
    // never advance.
    if (tile.isNull())
        return;
    // The tiles start at the window's top-left corner, also when the view is scrolled.
    const QPoint origin(scrollArea()->horizontalScrollBar()->value(), scrollArea()->verticalScrollBar()->value());
    // Takes the larger of the width with and without the window frame. With a tile 70 wide and a
    // window 1000 wide this gives 15 columns, the last one cut off.
    const int right = std::max(frameGeometry().width(), width());
    const int bottom = std::max(frameGeometry().height(), height());
    for (int y = 0; y < bottom; y += tile.height())
        for (int x = 0; x < right; x += tile.width())
            painter.drawImage(origin + QPoint(x, y), tile);
}

void TForm_Zahlen::surfaceClicked()
{
    centreHorizontally();
    // Cleared before the repaint so that the tiles disappear. m_starter is not tested here, so a
    // background click in the normal state also clears the texts and hides the chart.
    m_starter = false;
    surface()->repaint();
    mainPanel()->setEnabled(true);
    mainPanel()->show();
    // The covers are left alone: after 1000 they stay at height 0 and the whole board is open
    // until another number is chosen.
    m_ziffern->clear();
    m_wort->clear();
    m_hesab->hide();
}

// With the panel gone behind the birds there is nothing left to focus: Return does what a click
// on the background does, and the focus goes back to the thousand.
void TForm_Zahlen::keyPressEvent(QKeyEvent *e)
{
    if (m_starter && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        guarded([this] { surfaceClicked(); });
        // Comes after surfaceClicked because Qt does not give focus to a disabled widget, and the
        // button is disabled until the panel is enabled again.
        if (auto *thousand = findChild<QWidget *>(QStringLiteral("SB1000")))
            thousand->setFocus(Qt::OtherFocusReason);
        return;
    }
    SectionWindow::keyPressEvent(e);
}

void TForm_Zahlen::PanelZahlenClick()
{
    // Clears the display only; the covers, the chart and the checked button stay as they are.
    m_ziffern->clear();
    m_wort->clear();
    m_plus->hide();
}

void TForm_Zahlen::SB0MouseDown(Qt::MouseButton)
{
    // Shared by all buttons with a sound, not just SB0, and the same for any mouse button.
    m_lautsprecher->show();
}

void TForm_Zahlen::SB0MouseUp(Qt::MouseButton)
{
    m_lautsprecher->hide();
}
