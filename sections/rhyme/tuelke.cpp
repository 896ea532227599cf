// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/rhyme/tuelke.h"
#include "controls/document_pane.h"
#include "media/media.h"

#include <QVBoxLayout>

const SectionLook TForm_Tuelke::look{
    .windowName = "Form_Tuelke", .title = "Tülkü", .captionGap = 42,
    .panelName = "PanelTUELKE", .panelWidth = 900, .panelHeight = 741, .panelColor = Colors::Teal,
    .panelFillsClient = true, .framedEdge = true,
    .bevelEdges = Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge),
    .escapeCloses = true, .applicationIcon = false};

TForm_Tuelke::TForm_Tuelke(const Services &services, QWidget *parent) : SectionWindow(look, services, parent)
{
}

// Built after the board is on screen, or when the window is first shown: the pane starts its
// document process as it is made.
void TForm_Tuelke::buildContents()
{
    // The pane fills the panel inside its sunken border (two pixels, all edges) and its two bevels
    // (top, right, bottom).
    mainPanel()->setSunkenBorder();
    auto *layout = new QVBoxLayout(mainPanel());
    layout->setContentsMargins(2, 4, 4, 4);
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

void TForm_Tuelke::openingStep()
{
    // No test for the file: a missing rhyme shows the pane's own not-found page, no message.
    if (!m_pane)
        return;
    const AssetFile rhyme = findAsset(QString::fromLatin1(kRhyme), services().roots);
    m_pane->navigate(rhyme.realPath, rhyme.tablePath);
}
