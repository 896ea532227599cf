// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"

class DocumentPane;

// The rhyme section: one PDF, the fox rhyme, in a pane that fills the window. The launcher's
// opening step loads it again every time, also when the pane already shows it.
class TForm_Tuelke : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    static constexpr const char *kRhyme = "\\Qarvel20\\PDF\\Tulku.pdf";

    explicit TForm_Tuelke(const Services &services, QWidget *parent = nullptr);
    ~TForm_Tuelke() override;

    void openingStep() override;
    DocumentPane *pane() const { return m_pane; }

protected:
    void buildContents() override;

private:
    DocumentPane *m_pane = nullptr;
};
