// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/seam.h"
#include "content/asset_paths.h"

#include <utility>

// Swaps process-wide services for a test's own and undoes each swap on destruction. Each method
// pushes its undo function, and the destructor runs them from the last to the first. After
// sound(A) and sound(B), the undo first brings back A and then the service that was there before
// A.
TestSeam::~TestSeam()
{
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it)
        (*it)();
}

void TestSeam::sound(SoundService *service)
{
    SoundService *previous = setSoundService(service);
    m_undo.push_back([previous] { setSoundService(previous); });
}

void TestSeam::opener(ExternalOpener *opener)
{
    ExternalOpener *previous = setExternalOpener(opener);
    m_undo.push_back([previous] { setExternalOpener(previous); });
}

void TestSeam::errors(ErrorReport::Sink sink)
{
    ErrorReport::Sink previous = ErrorReport::setSink(std::move(sink));
    // The lambda is mutable because it moves the saved sink out when it runs, so it can serve for
    // one undo only.
    m_undo.push_back([previous = std::move(previous)]() mutable { ErrorReport::setSink(std::move(previous)); });
}

void TestSeam::time(TimeSource *source)
{
    TimeSource *previous = Vaxt::setTimeSource(source);
    m_undo.push_back([previous] { Vaxt::setTimeSource(previous); });
}

void TestSeam::roots(const QString &workDir, const QString &driveRoot, const QString &programDir)
{
    AssetResolver::setRoots(workDir, driveRoot, programDir);
    // Tests never nest roots: the process's own come back.
    m_undo.push_back([] { AssetResolver::resetRoots(); });
}

void TestSeam::section(Section id, SectionWindow *window)
{
    // Asked for before the new window is registered, as the registry would otherwise answer with
    // the new one.
    SectionWindow *previous = sectionWindow(id);
    registerSectionWindow(id, window);
    m_undo.push_back([id, previous] { registerSectionWindow(id, previous); });
}
