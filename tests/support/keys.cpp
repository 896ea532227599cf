// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace Keys {

namespace {
// Both events are sent and not posted, so w has handled the press and the release when this
// returns.
void pressAndRelease(QWidget *w, int key, const QString &text, bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(w, &release);
}
} // namespace

void type(QWidget *w, const QString &character, bool autoRepeat)
{
    // The text must hold at least one character. An ASCII letter takes the code of its capital as
    // its key, so "a" gives 65, which is Qt::Key_A; "ə" gives Key_unknown and is known by its text
    // alone.
    const QChar c = character.at(0);
    const int key = c.unicode() < 128 ? QChar(c).toUpper().unicode() : int(Qt::Key_unknown);
    pressAndRelease(w, key, character, autoRepeat);
}

void space(QWidget *w, bool autoRepeat)
{
    pressAndRelease(w, Qt::Key_Space, QStringLiteral(" "), autoRepeat);
}

} // namespace Keys
