// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

class QWidget;

// Key events sent straight to a window, carrying the character a keyboard layout made, so a
// letter no layout of this machine has (ə, ğ) can be typed too.
namespace Keys {
void type(QWidget *w, const QString &character, bool autoRepeat = false);
void space(QWidget *w, bool autoRepeat = false);
}
