// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/asset_paths.h"
#include "controls/guard.h"
#include "media/media.h"

#include <QByteArray>
#include <QDateTime>
#include <array>
#include <cstddef>

class SectionWindow;

enum class Section { Zahlen, Vaxt, ElYazma, Tafel, Cap, Tuelke, Info };
// How many section windows there are: Info is the last.
constexpr int SectionCount = int(Section::Info) + 1;

// The clock and the regional settings the time section reads; tests put a fixed one in its place.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const = 0;
    // The locale whose date and time formats the user chose (LC_TIME), as the C library names
    // it: "de_DE.UTF-8", "C".
    virtual QByteArray region() const = 0;
};

// The section windows by name, so that one section can hand the child on to another (the
// handwriting and the print sheets). The window set owns it; a test fills one with stand-ins.
class SectionRegistry {
public:
    SectionWindow *window(Section section) const { return m_windows[std::size_t(section)]; }
    void enrol(Section section, SectionWindow *window) { m_windows[std::size_t(section)] = window; }

private:
    std::array<SectionWindow *, SectionCount> m_windows{};
};

// Everything a window reaches outside itself, made by the program (app/) and handed to each
// window as it is made; a test makes its own with recorders in place of the real ones. The
// pointed-to services outlive the windows.
struct Services {
    SoundService *sound = &silentSound();
    ExternalOpener *opener = &desktopOpener();
    // Where a section's own notices go (the missing sheet); empty: the log. Failures caught by
    // the guard go to the guard's sink, which the program sets to this same one.
    ErrorReport::Sink errors;
    // None: the system clock and the user's regional settings.
    const TimeSource *time = nullptr;
    AssetRoots roots;
    // None: no section can reach another.
    const SectionRegistry *sections = nullptr;
};
