// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/screen_fit.h"
#include "frame/section_window.h"

#include <QWidget>
#include <array>

class Panel;
class ScaledView;
class PictureButton;

// The launcher bar at the top of the screen: six section buttons and the switch-off button.
// Closing it ends the program.
class THauptform : public QWidget {
    Q_OBJECT
public:
    explicit THauptform(QWidget *parent = nullptr);
    ~THauptform() override;

    void FormCreate();
    // Draws the bar at a uniform scale (below 1 only where the screen is too small).
    void setContentScale(double scale);
    PictureButton *button(int index) const { return m_buttons[std::size_t(index)]; }

    // Left of the launcher on a screen of that width (truncating, negative on a narrow screen).
    static int leftFor(int screenWidth) { return (screenWidth - ScreenFit::DesignedLauncherOuterWidth) / 2; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void sectionButtonClick(std::size_t row);
    void SpeedButtonENDClick();

    Panel *m_panel = nullptr;
    ScaledView *m_view = nullptr; // only once the bar is drawn scaled
    // Set by the closing step, the one step that may leave the launcher minimised.
    bool m_closing = false;
    std::array<PictureButton *, 7> m_buttons{};
};
