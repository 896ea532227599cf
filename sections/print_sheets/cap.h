// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"
#include "sections/print_sheets/sheet_table.h"

#include <QString>
#include <functional>

class DocumentPane;
class PictureButton;
class QButtonGroup;
class QLabel;
class QStatusBar;
class QToolBar;

// The missing-sheet message goes to ErrorReport as a notice of its own kind (MissingSheet).
namespace SheetMessage {
// The six lines naming a sheet that is not there, separated by CR LF.
QString missingText(const QString &sheet);
}

// The print sheets section: 32 letter buttons and three general sheets, each showing its PDF
// in the pane and naming where it lies in the status line; a fourth picture button switches
// back to handwriting.
class TForm_Cap : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Cap(const Services &services, QWidget *parent = nullptr);
    ~TForm_Cap() override;

    DocumentPane *pane() const { return m_pane; }

    // Where ELyazma goes for a client height: (height + 180) div 2 - (button height div 2).
    static int handwritingTop(int clientHeight);

protected:
    void buildContents() override;
    void FormResize() override;

private:
    friend class TstPrintSheets;
    // What the status line says.
    QString statusText() const;

    void buildControls();
    void layoutControls();
    void sheetClick(const PrintSheets::SheetRow &row);
    void ELyazmaClick();

    Panel *m_letterPanel = nullptr;   // PanelCap2
    Panel *m_picturePanel = nullptr;  // Panel1
    QToolBar *m_toolBar = nullptr;    // ToolBar1
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_statusField = nullptr;
    DocumentPane *m_pane = nullptr;   // WebBrowser1
    PictureButton *m_handwriting = nullptr;
    QButtonGroup *m_letters = nullptr;
    QButtonGroup *m_pictures = nullptr;
};
