// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

// Where the launcher and the section windows go on a screen, and how large they are drawn.
// Where the designed windows fit the screen's available area (the screen less its panels) they
// keep their designed places and sizes; otherwise the whole program is drawn smaller by one
// uniform factor (layout, fonts, pictures and hit areas together), the launcher at the top of
// the area and the section right below it.
namespace ScreenFit {

// Client sizes and places the windows were designed for.
inline constexpr int LauncherClientWidth = 764;
inline constexpr int LauncherClientHeight = 117;
inline constexpr int LauncherTop = 10;
inline constexpr int SectionClientWidth = 900;
inline constexpr int SectionClientHeight = 741;
inline constexpr int SectionTop = 164;
// Designed window frames (the launcher's dialog frame, the sections' sizeable frame), used until
// the window manager tells the real ones.
inline constexpr QMargins DesignedLauncherFrame{3, 26, 3, 3};
inline constexpr QMargins DesignedSectionFrame{8, 31, 8, 8};
inline constexpr int DesignedLauncherOuterWidth =
    LauncherClientWidth + DesignedLauncherFrame.left() + DesignedLauncherFrame.right();
inline constexpr int DesignedSectionOuterWidth =
    SectionClientWidth + DesignedSectionFrame.left() + DesignedSectionFrame.right();
// Space between the launcher's frame and the section's at the designed places.
inline constexpr int DesignedGap =
    SectionTop - LauncherTop - LauncherClientHeight - DesignedLauncherFrame.top() - DesignedLauncherFrame.bottom();
// The smallest factor worth drawing at; below it the windows simply overflow.
inline constexpr double MinimumScale = 0.4;

struct Layout {
    double scale = 1.0;   // 1: drawn at the designed size
    bool designed = true; // designed places (false: fitted to the available area)
    QPoint launcher;      // top-left of the launcher's frame
    QPoint section;       // top-left of a section window's frame
    QSize launcherClient{LauncherClientWidth, LauncherClientHeight};
    QSize sectionClient{SectionClientWidth, SectionClientHeight};
};

// The rule on its own: screen and available area, frames as the window manager draws them
// (frames are not scaled: decorations keep their size).
Layout layoutFor(const QRect &screen, const QRect &available, const QMargins &launcherFrame,
                 const QMargins &sectionFrame);

// From start-up on: places the launcher and every section window by the rule, and again whenever
// the screen's geometry changes or the window manager first reports a window's real frame.
// scaleLauncher draws the launcher at a factor (the launcher lives in a layer above this one).
void manage(QWidget *launcher, std::function<void(double)> scaleLauncher);

} // namespace ScreenFit
