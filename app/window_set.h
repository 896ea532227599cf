// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"
#include "app/launcher.h"

#include <memory>

// The eight windows, each created once at start-up and destroyed only when the program ends.
class WindowSet {
public:
    // Creates the launcher and then the seven sections in their order. The board is shown as
    // soon as it is created and is the active window; the launcher is shown, without taking the
    // focus, right after the board's first frame. The hidden sections get their contents and
    // creation steps, in the same order, after that frame (or when one is shown before that).
    // The windows reach sound, links, notices, the clock and the asset folders through services.
    explicit WindowSet(const Services &services);
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    THauptform *launcher() const { return m_launcher.get(); }
    // Object names in the order the windows were created.
    static QStringList creationOrder();
    // Whether every section has its contents and has run its creation step.
    bool allBuilt() const;

private:
    void buildHidden(std::size_t from);
    void showLauncher();

    Services m_services;
    std::unique_ptr<THauptform> m_launcher;
    std::vector<std::unique_ptr<SectionWindow>> m_sections;
};

// The whole program: returns the event loop's exit code once every window, the sound output
// and the application object are gone.
int runProgram(int argc, char **argv);
// Ends the process with the code, without the libraries' static destructors.
[[noreturn]] void endProcess(int code);
