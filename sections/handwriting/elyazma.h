// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"
#include "sections/handwriting/button_table.h"

#include <QTimer>
#include <array>

class Panel;
class PictureBox;
class PictureButton;
class Tracer;
struct LetterEntry;

// The handwriting section: a letter button speaks its letter and shows its handwritten form;
// the two header buttons light up their group, one button shows the grammar chart and one
// switches to the print sheets.
class TForm_ElYazma : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_ElYazma(const Services &services, QWidget *parent = nullptr);
    // Starts reading the picture the creation step loads from disk, so that step need not wait.
    static void readAhead(const AssetRoots &roots);

protected:
    void buildContents() override;
    void FormCreate() override;
    bool characterTyped(QChar character) override;

private:
    void buildControls();
    PictureButton *makeButton(const Handwriting::ButtonRow &row);
    void assignGlyphs();

    void letterClick(const LetterEntry &letter);
    void SpeedButtonAMouseDown(Qt::MouseButton button);
    void SpeedButtonAMouseUp(Qt::MouseButton button);
    void SpeedButtonSAITLERMouseDown(Qt::MouseButton button);
    void SpeedButtonSAITLERMouseUp(Qt::MouseButton button);
    void SpeedButtonSAMITLERMouseDown(Qt::MouseButton button);
    void SpeedButtonSAMITLERMouseUp(Qt::MouseButton button);
    void SB_QramatikaClick();
    void CapClick();
    void showTracing(const LetterEntry *letter);
    void letterTraced();

    Panel *m_picturePanel = nullptr;
    Panel *m_sait = nullptr;
    Panel *m_tools = nullptr;
    PictureBox *m_picture = nullptr;
    PictureBox *m_loudspeaker = nullptr;
    Tracer *m_tracer = nullptr;
    const LetterEntry *m_traced = nullptr; // the letter the picture shows for tracing
    QTimer m_afterCheer;                   // the letter is spoken once the cheer is over
    std::array<PictureButton *, Handwriting::kButtons.size()> m_buttons{};
};
