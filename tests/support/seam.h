// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "controls/guard.h"
#include "frame/section_window.h"
#include "media/media.h"
#include "sections/time/time_source.h"

#include <QString>
#include <functional>
#include <vector>

// Every process-wide service a test may replace, in one place: the sound output, the external
// opener, the error and notice sink, the time source, the asset roots and the section registry.
// A TestSeam puts the replacements in; when it goes, everything it replaced comes back, in the
// reverse order, so a test that fails half-way leaves no fake behind for the next one.
class TestSeam {
public:
    TestSeam() = default;
    ~TestSeam();
    TestSeam(const TestSeam &) = delete;
    TestSeam &operator=(const TestSeam &) = delete;

    void sound(SoundService *service);
    void opener(ExternalOpener *opener);
    void errors(ErrorReport::Sink sink);
    void time(TimeSource *source);
    // An empty programDir: no second root for the resolver.
    void roots(const QString &workDir, const QString &driveRoot, const QString &programDir = QString());
    void section(Section id, SectionWindow *window);

private:
    std::vector<std::function<void()>> m_undo;
};
