// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// The 76 spoken sounds carried inside the program: letters 1-32, numbers 33-53,
// seasons 54-57, months 58-69, weekdays 70-76.
namespace SoundBank {
constexpr int first = 1;
constexpr int last = 76;
inline bool contains(int number) { return number >= first && number <= last; }
// Resource path of an entry, e.g. ":/sounds/07.wav".
inline QString resourcePath(int number)
{
    return QStringLiteral(":/sounds/%1.wav").arg(number, 2, 10, QLatin1Char('0'));
}
}

// Carried sounds that speak no word, so they stand outside the numbered bank.
namespace CarriedSound {
// The short cheer for a letter traced to its end (tools/gen_alert), and how long it lasts: the
// letter is spoken after it.
inline QString cheer() { return QStringLiteral(":/cheer/cheer.wav"); }
constexpr int cheerMs = 600;
}
