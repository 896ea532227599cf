// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"
#include "sections/numbers/number_table.h"

#include <array>

class PictureBox;
class PictureButton;
class TextLine;
class QButtonGroup;

// The numbers section: a number button shows the number as digits and as a word, uncovers
// that many birds on the hundred-board and speaks where the number has a sound.
class TForm_Zahlen : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Zahlen(const Services &services, QWidget *parent = nullptr);

    // FormPaint and FormClick: the window's own background.
    void paintSurface(QPainter &painter, const QRect &area) override;
    void surfaceClicked() override;

protected:
    void buildContents() override;
    void FormCreate() override;
    bool characterTyped(QChar character) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    friend class TstNumbers;
    // The thousand display: the panel is hidden and the window is tiled with birds.
    bool starter() const { return m_starter; }

    void buildControls();
    void numberClick(const Numbers::NumberRow &row);
    void showNumber(const Numbers::NumberRow &row);
    void SB1000Click();
    void SBPlusClick();
    void PanelZahlenClick();
    void SB0MouseDown(Qt::MouseButton button);
    void SB0MouseUp(Qt::MouseButton button);

    PictureBox *m_kachel = nullptr;
    PictureBox *m_vogel = nullptr;
    std::array<PictureBox *, Numbers::kCovers> m_covers{};
    PictureBox *m_plus = nullptr;
    PictureBox *m_hesab = nullptr;
    PictureBox *m_lautsprecher = nullptr;
    Panel *m_buttons = nullptr;
    Panel *m_bedeutung = nullptr;
    TextLine *m_ziffern = nullptr;
    TextLine *m_wort = nullptr;
    QButtonGroup *m_group = nullptr;
    bool m_starter = false;
};
