// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/board/tafel.h"
#include "content/colors.h"
#include "controls/focus_ring.h"
#include "controls/fonts.h"
#include "controls/geometry.h"
#include "controls/guard.h"
#include "controls/mouse_control.h"
#include "controls/label.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/text_line.h"
#include "media/media.h"

#include <QEvent>
#include <utility>
#include <QImage>

using namespace Board;

const SectionLook TForm_Tafel::look{
    .windowName = "Form_Tafel", .title = "ABC lövhə", .captionGap = 40,
    .panelName = "PanelTAFEL", .panelWidth = 899, .panelHeight = 741, .panelColor = Colors::Blue,
    .panelFillsClient = false, .framedEdge = false, .bevelEdges = {},
    .escapeCloses = true, .applicationIcon = true};

namespace {

QString latin(const char *text, const char *prefix)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(text);
}

// A silver frame, raised inside a single border; disabled, so the text boxes in it take no input.
Panel *textFrame(QWidget *parent, const char *name, const Box &b)
{
    Panel *p = innerPanel(parent, QString::fromLatin1(name), b, Colors::Silver);
    p->setEnabled(false);
    return p;
}

} // namespace

TForm_Tafel::~TForm_Tafel() { MouseControl::silenceWithin(this); }

TForm_Tafel::TForm_Tafel(QWidget *parent) : SectionWindow(look, parent)
{
    // Stacking follows creation: the panes lie above the tiles, the loudspeakers above the key pictures.
    buildTiles();
    buildPanes();
    buildTextBoxes();
}

void TForm_Tafel::buildTiles()
{
    for (const LetterEntry &letter : AlphabetCatalogue::all()) {
        Tile &tile = tileOf(letter);
        tile.panel = new Panel(mainPanel(), latin(letter.code, "Panel"), Colors::White);
        place(tile.panel, tileBox(letter.row(), letter.column()));

        tile.label = new Label(tile.panel, latin(letter.code, "Label"), QString::fromUtf8(letter.tileCaption));
        place(tile.label, kLabelBox);
        tile.label->setFont(tahoma(kLetterFontPx, true));
        tile.label->setTextColor(letter.letterColor);
        tile.label->setBackground(Colors::White);
        tile.label->setAlignment(Qt::AlignCenter);
        tile.label->setCursor(Qt::PointingHandCursor);
        tile.label->setPressable(true);
        FocusRing::joinGrid(tile.label, "tiles");
        const QString pair = QString::fromUtf8(letter.capital) + QLatin1Char(' ') + QString::fromUtf8(letter.small)
            + QStringLiteral(", ") + QString::fromUtf8(letter.keyWord).trimmed();
        tile.label->setAccessibleName(pair);
        tile.label->setAccessibleDescription(QStringLiteral("Hərfi dinlə"));

        tile.picture = new PictureBox(tile.panel, latin(letter.code, "Image"));
        place(tile.picture, kPictureBox);
        tile.picture->setProportional(true);
        tile.picture->setCenter(true);
        tile.picture->setCursor(Qt::PointingHandCursor);
        tile.picture->setPressable(true);
        FocusRing::joinGrid(tile.picture, "tiles");
        // The board is on screen from the start: its pictures are decoded while the windows after
        // it are built.
        tile.picture->setCarriedPicture(tilePictureResource(letter.code), PictureBox::Decode::Ahead);
        tile.picture->setAccessibleName(pair);
        tile.picture->setAccessibleDescription(QStringLiteral("Sözü dinlə"));
        if (std::strcmp(letter.code, kHintCode) == 0)
            tile.picture->setToolTip(QString::fromUtf8(kHintText));

        connectTile(letter, tile);
    }
}

void TForm_Tafel::connectTile(const LetterEntry &letter, const Tile &tile)
{
    // The label and the picture share moves, leaves, presses and releases; only their clicks differ.
    // The catalogue rows live for the whole program, so the handlers may hold on to them.
    const LetterEntry *row = &letter;
    for (MouseControl *part : {static_cast<MouseControl *>(tile.label), static_cast<MouseControl *>(tile.picture)}) {
        connect(part, &MouseControl::moved, this, guard([this, row] { TileMouseMove(*row); }));
        connect(part, &MouseControl::left, this, guard([this, row] { TileMouseLeave(*row); }));
        connect(part, &MouseControl::pressed, this,
                guard([this, row](Qt::MouseButton b) { TileMouseDown(*row, b); }));
        connect(part, &MouseControl::released, this,
                guard([this, row](Qt::MouseButton b) { TileMouseUp(*row, b); }));
    }
    connect(tile.label, &MouseControl::clicked, this, guard([this, row] { LabelClick(*row); }));
    connect(tile.picture, &MouseControl::clicked, this, guard([this, row] { ImageClick(*row); }));
}

void TForm_Tafel::buildPanes()
{
    for (int side = 0; side < 2; ++side) {
        PaneControls &pane = m_panes[std::size_t(side)];
        pane.panel = new Panel(mainPanel(), QString::fromLatin1(kPaneNames[side]), Colors::White);
        place(pane.panel, kPaneBoxes[side]);
        pane.panel->hide();
        // A pane only shows; the pointer over it is on the tiles below, whose hover and click
        // rule there. (A pane a typed letter opened lies under the resting pointer.)
        pane.panel->setAttribute(Qt::WA_TransparentForMouseEvents);

        pane.picture = new PictureBox(pane.panel, QString::fromLatin1(kPanePictureNames[side]));
        place(pane.picture, {0, 0, kPaneBoxes[side].width, kPaneBoxes[side].height});
        pane.picture->setProportional(true);
        pane.picture->setCenter(true);
        pane.picture->setCursor(Qt::PointingHandCursor);

        pane.loudspeaker = new PictureBox(pane.panel, QString::fromLatin1(kLoudspeakerNames[side]));
        place(pane.loudspeaker, kLoudspeakerBox);
        pane.loudspeaker->setCarriedPicture(QString::fromLatin1(kLoudspeakerResource));
        pane.loudspeaker->hide();
    }
}

void TForm_Tafel::buildTextBoxes()
{
    m_nameFrame = textFrame(mainPanel(), "PanelElyazma", kNameFrameBox);
    m_name = textBox(m_nameFrame, "TextName", kNameBox, tahoma(kNameFontPx), Colors::Yellow, kNameBackground,
                     QString::fromUtf8(kNameStartText));
    m_stripFrame = textFrame(mainPanel(), "PanelTextPlus", kStripFrameBox);
    m_strip = textBox(m_stripFrame, "TextPlus", kStripBox, tahoma(kStripFontPx), Colors::White, kStripBackground,
                      QString::fromUtf8(kStripStartText));
    // What each box is, for screen readers, which read the text itself as its name.
    m_name->setAccessibleDescription(QStringLiteral("açar söz"));
    m_strip->setAccessibleDescription(QStringLiteral("sözlər"));
    connect(m_name, &TextLine::entered, this, guard([this] { TextNameEnter(); }));
    connect(m_strip, &TextLine::entered, this, guard([this] { TextPlusEnter(); }));
}

void TForm_Tafel::FormCreate()
{
    // Besides the common steps: a pointer move anywhere on the board ends a typed letter's mark.
    // Qt paints every widget through its back buffer, so the panels need nothing more to change
    // text, colour and picture without flicker.
    mainPanel()->setMouseTracking(true);
    mainPanel()->installEventFilter(this);
}

bool TForm_Tafel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mainPanel() && event->type() == QEvent::MouseMove)
        guarded([this] { releaseTypedTile(); });
    return SectionWindow::eventFilter(watched, event);
}

void TForm_Tafel::releaseTypedTile()
{
    if (const LetterEntry *typed = std::exchange(m_typed, nullptr))
        TileMouseLeave(*typed);
}

// A typed letter does what a hover and a click on its letter do; the sound comes first, so a
// missing key picture cannot silence the letter.
bool TForm_Tafel::characterTyped(QChar character)
{
    const LetterEntry *letter = AlphabetCatalogue::byCharacter(character);
    if (!letter)
        return false;
    if (m_hovered && m_hovered != letter)
        TileMouseLeave(*m_hovered);
    if (m_typed && m_typed != letter)
        releaseTypedTile();
    m_typed = letter;
    LabelClick(*letter);
    TileMouseMove(*letter);
    return true;
}

// The hover steps, on every move event over the label or the picture, not only the first one.
void TForm_Tafel::TileMouseMove(const LetterEntry &letter)
{
    if (m_typed && m_typed != &letter)
        releaseTypedTile();
    // A tile whose leave never came (it went to an error box) gives way to this one.
    if (m_hovered && m_hovered != &letter)
        TileMouseLeave(*m_hovered);
    m_hovered = &letter;
    PaneControls &pane = paneControlsOf(letter);
    Tile &tile = tileOf(letter);
    pane.panel->show();
    m_strip->setText(QString::fromUtf8(letter.wordList));
    tile.label->setBackground(letter.hoverColor);
    tile.label->setTextColor(Colors::White);
    m_name->setText(QString::fromUtf8(letter.keyWord));
    // Last: a missing or broken picture ends the step here, with everything above standing.
    pane.picture->setPicture(LoadPictureFile(QString::fromUtf8(letter.keyPicture)));
}

// The name box, the word strip and the pane's picture keep what the last hover put there.
void TForm_Tafel::TileMouseLeave(const LetterEntry &letter)
{
    // The error box of this tile's own hover step takes the pointer: what the step did stands.
    if (ErrorReport::isShowing())
        return;
    if (m_hovered == &letter)
        m_hovered = nullptr;
    if (m_typed == &letter)
        m_typed = nullptr;
    paneControlsOf(letter).panel->hide();
    Tile &tile = tileOf(letter);
    tile.label->setBackground(Colors::White);
    tile.label->setTextColor(letter.letterColor);
}

void TForm_Tafel::TileMouseDown(const LetterEntry &letter, Qt::MouseButton)
{
    paneControlsOf(letter).loudspeaker->show();
}

// The click comes before the release, so the loudspeaker is still up when the sound starts.
void TForm_Tafel::TileMouseUp(const LetterEntry &letter, Qt::MouseButton)
{
    paneControlsOf(letter).loudspeaker->hide();
}

void TForm_Tafel::LabelClick(const LetterEntry &letter)
{
    playBankSound(letter.soundNumber);
}

void TForm_Tafel::ImageClick(const LetterEntry &letter)
{
    playSoundFile(QString::fromUtf8(letter.keySound));
}

void TForm_Tafel::TextNameEnter()
{
    passFocusOn(m_name);
}

void TForm_Tafel::TextPlusEnter()
{
    passFocusOn(m_strip);
}

// The text boxes only show; a focus that reaches one goes on to the next control that takes it
// by tab, or leaves the box when there is none.
void TForm_Tafel::passFocusOn(QWidget *from)
{
    if (!from->hasFocus())
        return;
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w == m_name || w == m_strip || w->window() != from->window())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    from->clearFocus();
}
