// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/print_sheets/cap.h"
#include "content/colors.h"
#include "controls/document_pane.h"
#include "controls/focus_ring.h"
#include "controls/fonts.h"
#include "controls/guard.h"
#include "controls/panel.h"
#include "controls/picture_button.h"
#include "media/media.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

using PrintSheets::SheetRow;

const SectionLook TForm_Cap::look{
    .windowName = "Form_Cap", .title = "Çap", .captionGap = 42,
    .panelName = "PanelCap", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::MidBlue,
    .panelFillsClient = true, .framedEdge = true,
    .bevelEdges = Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge),
    .escapeCloses = true, .applicationIcon = false};

namespace {

// Inside PanelCap: its border on every side, its two bevels on top, right and bottom only.
constexpr int kInsetLeft = 1;
constexpr int kInsetTop = 3;
constexpr int kInsetRight = 3;
constexpr int kInsetBottom = 3;
constexpr int kStatusHeight = 19;
constexpr int kStatusFieldWidth = 348;
constexpr int kToolBarWidth = 98;
constexpr int kPicturePanelWidth = 100;
constexpr QRect kLetterPanelBox{0, 0, 94, 680};
constexpr BgrColor kGradientStart = Colors::White; // the window colour, white
constexpr BgrColor kGradientEnd = Colors::MidBlue;

// The letter column's holder: a tool bar painted with a top-to-bottom gradient.
class GradientToolBar : public QToolBar {
public:
    GradientToolBar(QWidget *parent, const QString &name) : QToolBar(parent)
    {
        setObjectName(name);
        setMovable(false);
        setFloatable(false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, bgr(kGradientStart));
        g.setColorAt(1, bgr(kGradientEnd));
        p.fillRect(rect(), g);
    }
};

Panel *bevelledPanel(QWidget *parent, const char *name, BgrColor color)
{
    auto *p = new Panel(parent, QString::fromLatin1(name), color);
    p->setBorder(true);
    p->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);
    return p;
}

} // namespace

namespace SheetMessage {

QString missingText(const QString &sheet)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Mən burada bu faylı tapmadım:") + crlf + crlf + QStringLiteral("I did not find the file here:")
        + crlf + crlf + sheet + crlf + QStringLiteral(" ");
}

} // namespace SheetMessage

TForm_Cap::TForm_Cap(QWidget *parent) : SectionWindow(look, parent)
{
    buildControls();
    layoutControls();
}

TForm_Cap::~TForm_Cap()
{
    // The pane goes first, before the panels it sits on.
    delete m_pane;
    m_pane = nullptr;
}

void TForm_Cap::buildControls()
{
    Panel *panel = mainPanel();

    m_statusBar = new QStatusBar(panel);
    m_statusBar->setSizeGripEnabled(false); // the window frame resizes; the line only shows text
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setAutoFillBackground(true);
    QPalette yellow = m_statusBar->palette();
    yellow.setColor(QPalette::Window, bgr(Colors::Yellow));
    yellow.setColor(QPalette::WindowText, bgr(Colors::Black));
    m_statusBar->setPalette(yellow);
    m_statusField = new QLabel(m_statusBar);
    m_statusField->setObjectName(QStringLiteral("StatusBar1Panel0"));
    m_statusField->setTextFormat(Qt::PlainText);
    m_statusField->setFixedWidth(kStatusFieldWidth);
    m_statusBar->addWidget(m_statusField);

    m_toolBar = new GradientToolBar(panel, QStringLiteral("ToolBar1"));
    m_letterPanel = bevelledPanel(m_toolBar, "PanelCap2", Colors::Navy);
    m_letterPanel->setGeometry(kLetterPanelBox);

    m_picturePanel = bevelledPanel(panel, "Panel1", Colors::DarkBlue);

    m_pane = new DocumentPane(panel, QStringLiteral("WebBrowser1"));
    // A sheet printed to a file: the status line tells where it went, after the same lead blanks.
    connect(m_pane, &DocumentPane::printedToFile, this,
            guard([this](const QString &note) { m_statusField->setText(QStringLiteral("   ") + note); }));

    m_letters = new QButtonGroup(this);
    m_letters->setExclusive(true);
    for (const SheetRow &row : PrintSheets::letterRows()) {
        auto *b = new PictureButton(m_letterPanel, row.button);
        b->setGeometry(row.left, row.top, PrintSheets::kLetterSize, PrintSheets::kLetterSize);
        b->setCaption(row.caption, tahoma(19, true), row.color);
        b->setAccessibleDescription(QStringLiteral("Vərəqi göstər"));
        b->setCheckable(true);
        // The letter of the sheet shown lights up in the yellow of the status line; vowels and
        // consonants keep their colours.
        b->setDownLook(Colors::Yellow);
        FocusRing::joinGrid(b, "sheets");
        m_letters->addButton(b);
        connect(b, &QAbstractButton::clicked, this, guard([this, &row] { sheetClick(row); }));
    }

    m_pictures = new QButtonGroup(this);
    m_pictures->setExclusive(true);
    auto pictureButton = [this](const QString &name, const QString &hint, int left, int top) {
        auto *b = new PictureButton(m_picturePanel, name);
        b->setGeometry(left, top, PrintSheets::kPictureWidth, PrintSheets::kPictureHeight);
        b->setGlyph(QStringLiteral(":/print_sheets/%1.png").arg(name));
        b->setFlat(true);
        b->setToolTip(hint);
        b->setCheckable(true);
        b->setDownLook(Colors::Yellow);
        FocusRing::joinGrid(b, "sheets");
        m_pictures->addButton(b);
        return b;
    };
    for (const SheetRow &row : PrintSheets::generalRows()) {
        PictureButton *b = pictureButton(row.button, row.caption, row.left, row.top);
        connect(b, &QAbstractButton::clicked, this, guard([this, &row] { sheetClick(row); }));
    }
    findChild<PictureButton *>(PrintSheets::generalRows()[0].button)->setChecked(true);
    m_handwriting = pictureButton(QString::fromLatin1(PrintSheets::kHandwritingButton),
                                  QString::fromUtf8(PrintSheets::kHandwritingHint),
                                  PrintSheets::kHandwritingLeft, PrintSheets::kHandwritingDesignTop);
    connect(m_handwriting, &QAbstractButton::clicked, this, guard([this] { ELyazmaClick(); }));

    // Tab goes down the letters, then the sheets on the right, then the pane's tools; the focus
    // starts on the first letter.
    QList<QWidget *> order;
    for (QAbstractButton *b : m_letters->buttons() + m_pictures->buttons())
        order << b;
    FocusRing::setTabOrder(order);
}

// The status line along the bottom, the letter bar on the left and the picture panel on the
// right, both down to the status line; the pane takes what is left between them.
void TForm_Cap::layoutControls()
{
    const QRect inner = mainPanel()->rect().adjusted(kInsetLeft, kInsetTop, -kInsetRight, -kInsetBottom);
    const int statusTop = inner.bottom() + 1 - kStatusHeight;
    const int sideHeight = qMax(0, statusTop - inner.top());
    m_statusBar->setGeometry(inner.left(), statusTop, inner.width(), kStatusHeight);
    m_toolBar->setGeometry(inner.left(), inner.top(), kToolBarWidth, sideHeight);
    const int rightLeft = inner.right() + 1 - kPicturePanelWidth;
    m_picturePanel->setGeometry(rightLeft, inner.top(), kPicturePanelWidth, sideHeight);
    const int paneLeft = inner.left() + kToolBarWidth;
    m_pane->setGeometry(paneLeft, inner.top(), qMax(0, rightLeft - paneLeft), sideHeight);
}

int TForm_Cap::handwritingTop(int clientHeight)
{
    return (clientHeight + 180) / 2 - PrintSheets::kPictureHeight / 2;
}

void TForm_Cap::FormResize()
{
    // PanelCap fills the window, so instead of centring it only ELyazma moves.
    placePanel();
    layoutControls();
    if (m_handwriting)
        m_handwriting->move(m_handwriting->x(), handwritingTop(mainPanel()->height()));
}

QString TForm_Cap::statusText() const
{
    return m_statusField->text();
}

void TForm_Cap::sheetClick(const SheetRow &row)
{
    const AssetFile sheet = findAsset(row.sheet);
    // The pane is asked first, whether or not the file is there.
    m_pane->navigate(sheet.realPath, sheet.tablePath);
    if (sheet.present) {
        m_statusField->setText(QString::fromUtf8(PrintSheets::kStatusLead) + row.shownAs);
        return;
    }
    // The status line keeps naming the sheet shown before.
    ErrorReport::notify(ErrorReport::Kind::MissingSheet, SheetMessage::missingText(sheet.tablePath));
}

void TForm_Cap::ELyazmaClick()
{
    if (SectionWindow *handwriting = sectionWindow(Section::ElYazma))
        handwriting->showSection();
    closeSection();
}
