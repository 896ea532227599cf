// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/catalogue.h"
#include "content/colors.h"

#include <QString>
#include <array>
#include <cstddef>

// The sheet buttons of the print sheets window, one row per button.
namespace PrintSheets {

struct SheetRow {
    QString button;  // objectName: the letter code, or the picture button's name
    QString caption; // the letter's capital, or the picture button's hint
    int left = 0;
    int top = 0;
    BgrColor color;  // letter colour; black for the picture buttons
    QString sheet;   // what is opened, tested for and named when missing
    QString shownAs; // how the status line names it: the letters and "boş" say ".PDF"
};

constexpr BgrColor kVowel = Colors::Crimson;
constexpr BgrColor kConsonant = Colors::DarkBlue;

// The letters stand in two columns of 16 in alphabet order, tops 5 + 42 x row, except that the
// right column keeps its own order: each of these letters stands right before the other.
struct LetterMove {
    const char *letter;
    const char *before;
};
constexpr std::array<LetterMove, 2> kLetterMoves{{{"L", "Q"}, {"V", "U"}}};
constexpr int kColumnLength = 16;
constexpr std::array<int, 2> kColumnLefts{5, 47};
constexpr int kLetterTop = 5;
constexpr int kLetterPitch = 42;
static_assert(kColumnLefts.size() * kColumnLength == AlphabetCatalogue::count, "two full columns");

// One row per letter of the alphabet catalogue, in the order they stand.
const std::array<SheetRow, AlphabetCatalogue::count> &letterRows();

// The general sheets on the right; "düz otur" and "AZ əlifba" keep ".pdf" in the status line.
struct GeneralSheet {
    const char *button;
    const char *caption; // UTF-8
    int left;
    int top;
    const char *sheet;
    const char *shownAs;
};
constexpr std::array<GeneralSheet, 3> kGeneral{{
    {"DuzOtur", "düz otur", 3, 5, "\\Qarvel20\\PDF\\DuzOtur.pdf", "\\Qarvel20\\PDF\\DuzOtur.pdf"},
    {"AZ_Elifba_Ox", "AZ əlifba", 3, 57, "\\Qarvel20\\PDF\\AZ_Elifba.pdf", "\\Qarvel20\\PDF\\AZ_Elifba.pdf"},
    {"SpeedButtonBos", "boş", 3, 110, "\\Qarvel20\\PDF\\Bos.pdf", "\\Qarvel20\\PDF\\Bos.PDF"},
}};
const std::array<SheetRow, kGeneral.size()> &generalRows();

// The switch back to handwriting sits in the same group; its top follows the window's height.
constexpr const char *kHandwritingButton = "ELyazma";
constexpr const char *kHandwritingHint = "əlyazma";
constexpr int kHandwritingLeft = 3;
constexpr int kHandwritingDesignTop = 660;

constexpr int kLetterSize = 40;
constexpr int kPictureWidth = 92;
constexpr int kPictureHeight = 50;

constexpr const char *kStatusLead = "   faylın yeri: ";

} // namespace PrintSheets
