// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QHash>
#include <QString>
#include <QUrl>

// Hands a link's address on at most once in every interval, counted from the last time it was
// handed on: twenty clicks of a child in four seconds start one browser, not twenty. Each
// address counts on its own, so the web link does not hold back the mail link.
class LinkGate {
public:
    static constexpr qint64 kIntervalMs = 5000;

    // True when the target may be handed on at now (milliseconds on a steady clock); it then
    // counts as handed on.
    bool admit(const QUrl &target, qint64 nowMs);
    void clear() { m_last.clear(); }

private:
    QHash<QString, qint64> m_last;
};

// The program's gate for OpenExternal, on the steady clock.
bool admitLink(const QUrl &target);
// A new opener has been handed nothing yet.
void clearLinkGate();
