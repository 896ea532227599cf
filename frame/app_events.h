// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>
#include <functional>

// Program-wide event rules, installed on the application object:
// - key preview: Escape closes the window it was typed in, also while a control has the focus
//   (section windows that close on Escape, and the launcher);
// - hints stay up as long as the pointer rests on their control;
// - keyboard use: Tab, the arrows, Return and F6 turn the focus ring on, the mouse turns it off;
//   the arrows move within a grid of controls; F6 moves between a section and the launcher.
class AppEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static constexpr int HintHidePause = 2147483647;
    static void install();
    // Escape presses and releases as the windows see them; a press is fresh unless the key is
    // held (a repeat, marked or not). Timestamps are the window system's, in ms; 0 is unknown.
    static bool isFreshEscape(bool autoRepeat, quint64 timestamp = 0);
    static void escapeReleased(bool autoRepeat, quint64 timestamp = 0);
    // The launcher, which F6 reaches from every section, and what it does when reached: it
    // puts the focus on the button of the section it was reached from (nullptr: from none).
    static void setLauncher(QWidget *launcher, std::function<void(QWidget *fromSection)> reached);
    // F6 in a window of the program: the launcher from a section, back to that section from the
    // launcher. False where it goes nowhere (no section is open).
    static bool switchWindows(QWidget *from);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Property a top-level window sets when Escape should close it through QWidget::close().
inline constexpr const char *EscapeClosesProperty = "qarvelEscapeCloses";
