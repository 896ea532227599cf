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
// The family tahoma() resolved to on this machine.
QString tahomaFamily();
// Every letter of the Azerbaijani alphabet, capital and small.
QString azerbaijaniLetters();
