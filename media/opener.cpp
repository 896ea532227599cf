// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/opener.h"

#include <QElapsedTimer>

// Holds back repeated links by remembering when each encoded address was last admitted; the free
// functions share one gate and one clock.
bool LinkGate::admit(const QUrl &target, qint64 nowMs)
{
    const QString key = target.toString(QUrl::FullyEncoded);
    const auto last = m_last.constFind(key);
    // A refusal leaves the stored time alone: of clicks at 0, 4000 and 5000 ms, the third passes.
    if (last != m_last.cend() && nowMs - *last < kIntervalMs)
        return false;
    m_last.insert(key, nowMs);
    return true;
}

namespace {

LinkGate &gate()
{
    static LinkGate g;
    return g;
}

qint64 steadyMs()
{
    // Started once, by the first call, so stored times stay comparable.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

bool admitLink(const QUrl &target)
{
    return gate().admit(target, steadyMs());
}

void clearLinkGate()
{
    gate().clear();
}
