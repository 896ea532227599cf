// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/services.h"
#include "tests/support/fixtures.h"
#include "tests/support/recorders.h"

#include <QObject>
#include <QString>
#include <QTest>

// A named control under root. A missing one ends the run: every check made through it would be void.
template <class T>
T *findChildOrDie(const QObject *root, const QString &name)
{
    T *w = root->findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// What most section suites set up for each test: a throw-away program folder, recorded error reports,
// sounds and links, the window under test, and the services it is made with. A test changes
// m_services (a clock of its own, stand-ins in m_registry) before it makes the window. Mixed into
// the test class next to QObject.
template <class W>
class SectionFixture {
protected:
    AssetFixture *m_assets = nullptr;
    RecordingErrors *m_errors = nullptr;
    RecordingSound *m_sound = nullptr;
    RecordingOpener *m_opener = nullptr;
    SectionRegistry m_registry;
    Services m_services;
    W *m_window = nullptr;

    // The folder and the recorders; fill the folder before making the window, which reads it.
    void startFixture()
    {
        m_assets = new AssetFixture;
        m_errors = new RecordingErrors;
        m_sound = new RecordingSound;
        m_opener = new RecordingOpener;
        m_registry = SectionRegistry();
        m_services = Services();
        m_services.sound = m_sound;
        m_services.opener = m_opener;
        m_services.errors = m_errors->sink();
        m_services.roots = m_assets->roots();
        m_services.sections = &m_registry;
    }
    // A fresh window, created as the program creates it, not yet shown.
    void makeWindow()
    {
        closeWindow();
        m_window = new W(m_services);
        m_window->create();
    }
    void showWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void openWindow()
    {
        makeWindow();
        showWindow();
    }
    void closeWindow()
    {
        delete m_window;
        m_window = nullptr;
    }
    // The window goes first: it may still reach the recorders and the folder while it closes.
    void endFixture()
    {
        closeWindow();
        m_services = Services();
        m_registry = SectionRegistry();
        delete m_opener;
        m_opener = nullptr;
        delete m_sound;
        m_sound = nullptr;
        delete m_errors;
        m_errors = nullptr;
        delete m_assets;
        m_assets = nullptr;
    }

    template <class T>
    T *child(const QString &name) const
    {
        return findChildOrDie<T>(m_window, name);
    }
};
