#include "sections/rhyme/tuelke.h"
#include "controls/document_pane.h"
#include "media/media.h"

#include <QVBoxLayout>

const SectionLook TForm_Tuelke::look{"Form_Tuelke", "Tülkü", 42, "PanelTUELKE", 900, 741, 10066176, true, true,
                              Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge), true, false};

TForm_Tuelke::TForm_Tuelke(QWidget *parent) : SectionWindow(look, parent)
{
    // The pane fills the panel inside its border (all edges) and its two bevels (top, right, bottom).
    auto *layout = new QVBoxLayout(mainPanel());
    layout->setContentsMargins(1, 3, 3, 3);
    layout->setSpacing(0);
    m_pane = new DocumentPane(mainPanel(), QStringLiteral("WebBrowserTulku"));
    m_pane->setCursor(Qt::PointingHandCursor);
    // The rhyme is read page by page: each opens whole, its pictures and verses at one glance.
    m_pane->setOpeningFit(PageView::Fit::WholePage);
    layout->addWidget(m_pane);
}

TForm_Tuelke::~TForm_Tuelke()
{
    // The pane goes first, before the panel that holds it.
    delete m_pane;
    m_pane = nullptr;
}

void TForm_Tuelke::FormCreate() {}

void TForm_Tuelke::openingStep()
{
    // No test for the file: a missing rhyme shows the pane's own not-found page, no message.
    ShowDocument(m_pane, QString::fromLatin1(kRhyme));
}
