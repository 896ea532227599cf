// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFont>
#include <QString>

// The windows ask for Tahoma at pixel heights. Where Tahoma is missing or lacks an Azerbaijani
// letter, a narrow font that has them all stands in, so the longest texts still fit their boxes.
QFont tahoma(int pixelHeight, bool bold = false);
QFont arial(int pixelHeight, bool bold = false);
// Whether the family is installed and every face of it has every Azerbaijani letter.
bool familyHasAllLetters(const QString &family);
// The family tahoma() resolved to on this machine.
QString tahomaFamily();
// The font configuration (its files parsed, its cache read) takes as long as the rest of Qt's
// start: it is loaded on a thread of its own while Qt connects to the display, and the first
// font asked for waits for it. Call before the application object is made.
void loadFontConfigurationAhead();
// Every letter of the Azerbaijani alphabet, capital and small.
QString azerbaijaniLetters();
