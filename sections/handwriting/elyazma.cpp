// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/handwriting/elyazma.h"
#include "content/picture_format.h"
#include "content/catalogue.h"
#include "content/colors.h"
#include "content/sound_bank.h"
#include "controls/geometry.h"
#include "controls/guard.h"
#include "controls/panel.h"
#include "controls/picture_box.h"
#include "controls/picture_button.h"
#include "media/media.h"
#include "sections/handwriting/tracer.h"

#include <QImage>

using Handwriting::ButtonRow;
using Handwriting::Holder;
using Handwriting::Role;

// The window's main panel is itself the consonant group: Samit buttons are placed straight on it,
// and the Samit header lights it as a whole.
const SectionLook TForm_ElYazma::look{
    .windowName = "Form_ElYazma", .title = "Əlyazma", .captionGap = 42,
    .panelName = "PanelSamit", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::DarkBlue,
    .panelFillsClient = false, .framedEdge = false, .bevelEdges = {},
    .escapeCloses = true, .applicationIcon = false};

namespace {

// Where the panels and pictures sit, inside their parent.
constexpr Box kPicturePanelBox{0, 0, 900, 335};
constexpr Box kPictureBox{0, 0, 900, 335};
constexpr Box kLoudspeakerBox{433, 199, 64, 43};
// Ends at x 503, where the tools begin, and at y 537, just above the consonant row at 540. The
// tools end at x 596, left of the consonant column at 600. A change here has to keep clear of
// those buttons in the table.
constexpr Box kSaitBox{0, 335, 503, 202};
constexpr Box kToolsBox{503, 335, 93, 202};
// Has to equal the panel colour in the look above, since releasing the Samit header paints the
// main panel with this one.
constexpr BgrColor kGroupColor = Colors::DarkBlue;
constexpr BgrColor kLitColor = Colors::White;

constexpr const char *kStartPicture = "IMAGE\\A.jpg";
constexpr const char *kGrammarPicture = "IMAGE\\Qramatika.JPG";
constexpr const char *kLoudspeaker = ":/common/loudspeaker.png";

Panel *groupPanel(QWidget *parent, const char *name, const Box &b, BgrColor color)
{
    auto *p = new Panel(parent, QString::fromLatin1(name), color);
    place(p, b);
    return p;
}

// The switch names every role and has no default, so a compiler that warns about unhandled enum
// values will point here when a role is added.
const char *hintOf(Role role)
{
    switch (role) {
    case Role::SaitHeader: return "saitlər";
    case Role::SamitHeader: return "samitlər";
    case Role::Grammar: return "qrammatika";
    case Role::Print: return "çap edin";
    case Role::Letter: break;
    }
    return "";
}

// The numbers are those of the button table: list 2, index 11 gives ":/handwriting/list2_11.png",
// the face of M.
QString listPicture(int list, int index)
{
    return QStringLiteral(":/handwriting/list%1_%2.png").arg(list).arg(index);
}

} // namespace

// Only the frame is set up here; the controls do not exist until buildContents has run.
TForm_ElYazma::TForm_ElYazma(const Services &services, QWidget *parent) : SectionWindow(look, services, parent)
{
}

// Built after the board is on screen, or when the window is first shown.
void TForm_ElYazma::buildContents()
{
    buildControls();
}

void TForm_ElYazma::buildControls()
{
    Panel *samit = mainPanel();

    m_picturePanel = groupPanel(samit, "Panel_ElYazma2", kPicturePanelBox, Colors::White);
    m_picture = new PictureBox(m_picturePanel, QStringLiteral("ImageElyazma2"));
    place(m_picture, kPictureBox);
    m_picture->setStretch(true);
    m_picture->setCenter(true);
    // Over the picture and under the loudspeaker, which is made after it.
    m_tracer = new Tracer(m_picture);
    // A finished tracing leads to letterTraced, which plays the cheer and starts the timer set up
    // next; when that runs out, the letter itself is spoken.
    connect(m_tracer, &Tracer::letterTraced, this, guard([this] { letterTraced(); }));
    m_afterCheer.setSingleShot(true);
    m_afterCheer.setInterval(CarriedSound::cheerMs);
    // The letter is looked up when the timer fires, not when it starts, and there is none while
    // the grammar chart is shown.
    connect(&m_afterCheer, &QTimer::timeout, this, guard([this] {
        if (m_traced)
            playBankSound(m_traced->soundNumber);
    }));
    // Created after the picture, so it lies above it.
    m_loudspeaker = new PictureBox(m_picturePanel, QStringLiteral("ImageLautsprecher1"));
    place(m_loudspeaker, kLoudspeakerBox);
    m_loudspeaker->setAutoSize(true);
    // A loudspeaker picture that is not there leaves an empty box, never a broken window.
    const QImage speaker = readImageFile(QString::fromLatin1(kLoudspeaker));
    if (!speaker.isNull())
        m_loudspeaker->setPicture(speaker);
    m_loudspeaker->hide();

    // Both group panels must exist before the loop below, because makeButton hands them to the
    // buttons as parents.
    m_sait = groupPanel(samit, "PanelSait", kSaitBox, kGroupColor);
    m_tools = groupPanel(samit, "Panel1", kToolsBox, kGroupColor);

    for (std::size_t i = 0; i < Handwriting::kButtons.size(); ++i)
        m_buttons[i] = makeButton(Handwriting::kButtons[i]);
}

PictureButton *TForm_ElYazma::makeButton(const ButtonRow &row)
{
    // The parent decides what the row's left and top are measured from, so a wrong holder would
    // also move the button.
    QWidget *holder = row.holder == Holder::Sait ? static_cast<QWidget *>(m_sait)
        : row.holder == Holder::Tools            ? static_cast<QWidget *>(m_tools)
                                                 : static_cast<QWidget *>(mainPanel());
    auto *b = new PictureButton(holder, QString::fromLatin1(row.name));
    const bool tool = row.role == Role::Grammar || row.role == Role::Print;
    b->setGeometry(row.left, row.top, tool ? Handwriting::kToolWidth : Handwriting::kLetterSize,
                   tool ? Handwriting::kToolHeight : Handwriting::kLetterSize);
    b->setFlat(true);
    b->setToolTip(QString::fromUtf8(hintOf(row.role)));

    switch (row.role) {
    case Role::Letter: {
        // Each letter code in the table must be known to the catalogue: the names below read the
        // entry at once, and the click handler keeps the pointer for as long as the button is
        // connected.
        const LetterEntry *letter = AlphabetCatalogue::byCode(QString::fromLatin1(row.code));
        Q_ASSERT(letter);
        b->setAccessibleName(QString::fromUtf8(letter->capital) + QLatin1Char(' ') + QString::fromUtf8(letter->small));
        b->setAccessibleDescription(QStringLiteral("Hərfi dinlə və yazılışına bax"));
        connect(b, &QAbstractButton::clicked, this, guard([this, letter] { letterClick(*letter); }));
        connect(b, &PictureButton::mouseDown, this, guard([this](Qt::MouseButton m) { SpeedButtonAMouseDown(m); }));
        connect(b, &PictureButton::mouseUp, this, guard([this](Qt::MouseButton m) { SpeedButtonAMouseUp(m); }));
        break;
    }
    case Role::SaitHeader:
        // The headers have no click handler: they only light their group while the mouse button is
        // held down.
        connect(b, &PictureButton::mouseDown, this, guard([this](Qt::MouseButton m) { SpeedButtonSAITLERMouseDown(m); }));
        connect(b, &PictureButton::mouseUp, this, guard([this](Qt::MouseButton m) { SpeedButtonSAITLERMouseUp(m); }));
        break;
    case Role::SamitHeader:
        connect(b, &PictureButton::mouseDown, this, guard([this](Qt::MouseButton m) { SpeedButtonSAMITLERMouseDown(m); }));
        connect(b, &PictureButton::mouseUp, this, guard([this](Qt::MouseButton m) { SpeedButtonSAMITLERMouseUp(m); }));
        break;
    case Role::Grammar:
        connect(b, &QAbstractButton::clicked, this, guard([this] { SB_QramatikaClick(); }));
        break;
    case Role::Print:
        connect(b, &QAbstractButton::clicked, this, guard([this] { CapClick(); }));
        break;
    }
    return b;
}

// Asks early for the picture that FormCreate loads first, under the same name and roots.
void TForm_ElYazma::readAhead(const AssetRoots &roots)
{
    ReadPictureAhead(QString::fromLatin1(kStartPicture), roots);
}

void TForm_ElYazma::FormCreate()
{
    // Every widget already paints through Qt's backing store, so the three panels are
    // double-buffered without a setting of their own.

    // A start picture that cannot be loaded ends the creation here: the buttons keep working
    // without their faces.
    m_picture->setPicture(LoadPictureFile(QString::fromLatin1(kStartPicture), services().roots));
    // Goes with the start picture, which shows the letter A; it comes after the load so that
    // tracing is not offered over a picture that failed.
    showTracing(AlphabetCatalogue::byCode(QStringLiteral("A")));
    assignGlyphs();
}

void TForm_ElYazma::assignGlyphs()
{
    // List by list and place by place: the vowels, the consonants, then the two tools.
    for (int list = 1; list <= int(Handwriting::kListSizes.size()); ++list)
        for (int index = 0; index < Handwriting::kListSizes[std::size_t(list - 1)]; ++index)
            for (std::size_t i = 0; i < Handwriting::kButtons.size(); ++i)
                if (Handwriting::kButtons[i].list == list && Handwriting::kButtons[i].index == index)
                    m_buttons[i]->setGlyph(listPicture(list, index));
}

// A typed letter presses its letter button.
bool TForm_ElYazma::characterTyped(QChar character)
{
    const LetterEntry *letter = AlphabetCatalogue::byCharacter(character);
    if (!letter)
        return false;
    // The code EE, for example, gives "SpeedButtonEE", the name in the button table. Going through
    // the button keeps typing and clicking on one path, letterClick.
    const QString name = QStringLiteral("SpeedButton") + letter->codeText();
    for (PictureButton *b : m_buttons)
        if (b && b->objectName() == name) {
            b->click();
            return true;
        }
    return false;
}

void TForm_ElYazma::letterClick(const LetterEntry &letter)
{
    playBankSound(letter.soundNumber);
    // After the sound has started: a missing picture ends the click with the old one still shown.
    m_picture->setPicture(LoadPictureFile(letter.handwritingPicture(), services().roots));
    // Reached only when the picture has loaded; otherwise the old picture and the old letter to
    // trace stay together.
    showTracing(&letter);
}

// The picture now shows this letter (none for the grammar chart): tracing starts afresh on it.
void TForm_ElYazma::showTracing(const LetterEntry *letter)
{
    // A letter still waiting for the cheer to end is dropped. Without this the timer would fire
    // after the change and speak the new letter, which nobody has traced.
    m_afterCheer.stop();
    m_traced = letter;
    if (letter)
        m_tracer->setLetter(QString::fromUtf8(letter->capital), QString::fromUtf8(letter->small));
    else
        m_tracer->clear();
}

void TForm_ElYazma::letterTraced()
{
    services().sound->playCheer();
    // The wait is as long as the cheer. One sound plays at a time, so speaking the letter sooner
    // would cut the cheer off.
    m_afterCheer.start();
}

void TForm_ElYazma::SpeedButtonAMouseDown(Qt::MouseButton)
{
    m_loudspeaker->show();
}

void TForm_ElYazma::SpeedButtonAMouseUp(Qt::MouseButton)
{
    m_loudspeaker->hide();
}

void TForm_ElYazma::SpeedButtonSAITLERMouseDown(Qt::MouseButton)
{
    m_sait->setColor(kLitColor);
}

void TForm_ElYazma::SpeedButtonSAITLERMouseUp(Qt::MouseButton)
{
    m_sait->setColor(kGroupColor);
}

void TForm_ElYazma::SpeedButtonSAMITLERMouseDown(Qt::MouseButton)
{
    // Colours the whole main panel, which shows between and around the consonant buttons; the
    // vowel and tool panels lie on top and keep their own colour.
    mainPanel()->setColor(kLitColor);
}

void TForm_ElYazma::SpeedButtonSAMITLERMouseUp(Qt::MouseButton)
{
    mainPanel()->setColor(kGroupColor);
}

void TForm_ElYazma::SB_QramatikaClick()
{
    m_picture->setPicture(LoadPictureFile(QString::fromLatin1(kGrammarPicture), services().roots));
    // Leaves no letter to trace and stops a pending one from being spoken over the chart. If the
    // chart cannot be loaded, this is not reached and the current letter stays.
    showTracing(nullptr);
}

void TForm_ElYazma::CapClick()
{
    // This window closes first, whether or not there is a Cap section to show in its place.
    closeSection();
    if (SectionWindow *sheets = section(Section::Cap))
        sheets->showSection();
}
