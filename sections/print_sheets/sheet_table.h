// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include <array>
#include <cstddef>

// The sheet buttons of the print sheets window, one row per button.
namespace PrintSheets {

struct SheetRow {
    const char *button;  // objectName: the letter code, or the picture button's name
    const char *caption; // the letter's capital, or the picture button's hint (UTF-8)
    int left;
    int top;
    BgrColor color;      // letter colour; black for the picture buttons
    const char *sheet;   // what is opened, tested for and named when missing
    const char *shownAs; // how the status line names it: the letters and "boş" say ".PDF"
};

constexpr BgrColor kVowel = Colors::Crimson;     // crimson
constexpr BgrColor kConsonant = Colors::DarkBlue; // dark blue

// Two columns of 16, tops 5 + 42 x row; the right column keeps its own order (L before Q, V before U).
constexpr std::array<SheetRow, 32> kLetters{{
    {"A", "A", 5, 5, kVowel, "\\Qarvel20\\PDF\\A.pdf", "\\Qarvel20\\PDF\\A.PDF"},
    {"B", "B", 5, 47, kConsonant, "\\Qarvel20\\PDF\\B.pdf", "\\Qarvel20\\PDF\\B.PDF"},
    {"C", "C", 5, 89, kConsonant, "\\Qarvel20\\PDF\\C.pdf", "\\Qarvel20\\PDF\\C.PDF"},
    {"CC", "Ç", 5, 131, kConsonant, "\\Qarvel20\\PDF\\CC.pdf", "\\Qarvel20\\PDF\\CC.PDF"},
    {"D", "D", 5, 173, kConsonant, "\\Qarvel20\\PDF\\D.pdf", "\\Qarvel20\\PDF\\D.PDF"},
    {"E", "E", 5, 215, kVowel, "\\Qarvel20\\PDF\\E.pdf", "\\Qarvel20\\PDF\\E.PDF"},
    {"EE", "Ə", 5, 257, kVowel, "\\Qarvel20\\PDF\\EE.pdf", "\\Qarvel20\\PDF\\EE.PDF"},
    {"F", "F", 5, 299, kConsonant, "\\Qarvel20\\PDF\\F.pdf", "\\Qarvel20\\PDF\\F.PDF"},
    {"G", "G", 5, 341, kConsonant, "\\Qarvel20\\PDF\\G.pdf", "\\Qarvel20\\PDF\\G.PDF"},
    {"GG", "Ğ", 5, 383, kConsonant, "\\Qarvel20\\PDF\\GG.pdf", "\\Qarvel20\\PDF\\GG.PDF"},
    {"H", "H", 5, 425, kConsonant, "\\Qarvel20\\PDF\\H.pdf", "\\Qarvel20\\PDF\\H.PDF"},
    {"X", "X", 5, 467, kConsonant, "\\Qarvel20\\PDF\\X.pdf", "\\Qarvel20\\PDF\\X.PDF"},
    {"II", "I", 5, 509, kVowel, "\\Qarvel20\\PDF\\II.pdf", "\\Qarvel20\\PDF\\II.PDF"},
    {"I", "İ", 5, 551, kVowel, "\\Qarvel20\\PDF\\I.pdf", "\\Qarvel20\\PDF\\I.PDF"},
    {"J", "J", 5, 593, kConsonant, "\\Qarvel20\\PDF\\J.pdf", "\\Qarvel20\\PDF\\J.PDF"},
    {"K", "K", 5, 635, kConsonant, "\\Qarvel20\\PDF\\K.pdf", "\\Qarvel20\\PDF\\K.PDF"},
    {"L", "L", 47, 5, kConsonant, "\\Qarvel20\\PDF\\L.pdf", "\\Qarvel20\\PDF\\L.PDF"},
    {"Q", "Q", 47, 47, kConsonant, "\\Qarvel20\\PDF\\Q.pdf", "\\Qarvel20\\PDF\\Q.PDF"},
    {"M", "M", 47, 89, kConsonant, "\\Qarvel20\\PDF\\M.pdf", "\\Qarvel20\\PDF\\M.PDF"},
    {"N", "N", 47, 131, kConsonant, "\\Qarvel20\\PDF\\N.pdf", "\\Qarvel20\\PDF\\N.PDF"},
    {"O", "O", 47, 173, kVowel, "\\Qarvel20\\PDF\\O.pdf", "\\Qarvel20\\PDF\\O.PDF"},
    {"OO", "Ö", 47, 215, kVowel, "\\Qarvel20\\PDF\\OO.pdf", "\\Qarvel20\\PDF\\OO.PDF"},
    {"P", "P", 47, 257, kConsonant, "\\Qarvel20\\PDF\\P.pdf", "\\Qarvel20\\PDF\\P.PDF"},
    {"R", "R", 47, 299, kConsonant, "\\Qarvel20\\PDF\\R.pdf", "\\Qarvel20\\PDF\\R.PDF"},
    {"S", "S", 47, 341, kConsonant, "\\Qarvel20\\PDF\\S.pdf", "\\Qarvel20\\PDF\\S.PDF"},
    {"SS", "Ş", 47, 383, kConsonant, "\\Qarvel20\\PDF\\SS.pdf", "\\Qarvel20\\PDF\\SS.PDF"},
    {"T", "T", 47, 425, kConsonant, "\\Qarvel20\\PDF\\T.pdf", "\\Qarvel20\\PDF\\T.PDF"},
    {"V", "V", 47, 467, kConsonant, "\\Qarvel20\\PDF\\V.pdf", "\\Qarvel20\\PDF\\V.PDF"},
    {"U", "U", 47, 509, kVowel, "\\Qarvel20\\PDF\\U.pdf", "\\Qarvel20\\PDF\\U.PDF"},
    {"UU", "Ü", 47, 551, kVowel, "\\Qarvel20\\PDF\\UU.pdf", "\\Qarvel20\\PDF\\UU.PDF"},
    {"Y", "Y", 47, 593, kConsonant, "\\Qarvel20\\PDF\\Y.pdf", "\\Qarvel20\\PDF\\Y.PDF"},
    {"Z", "Z", 47, 635, kConsonant, "\\Qarvel20\\PDF\\Z.pdf", "\\Qarvel20\\PDF\\Z.PDF"},
}};

// The general sheets on the right; "düz otur" and "AZ əlifba" keep ".pdf" in the status line.
constexpr std::array<SheetRow, 3> kGeneral{{
    {"DuzOtur", "düz otur", 3, 5, Colors::Black, "\\Qarvel20\\PDF\\DuzOtur.pdf", "\\Qarvel20\\PDF\\DuzOtur.pdf"},
    {"AZ_Elifba_Ox", "AZ əlifba", 3, 57, Colors::Black, "\\Qarvel20\\PDF\\AZ_Elifba.pdf", "\\Qarvel20\\PDF\\AZ_Elifba.pdf"},
    {"SpeedButtonBos", "boş", 3, 110, Colors::Black, "\\Qarvel20\\PDF\\Bos.pdf", "\\Qarvel20\\PDF\\Bos.PDF"},
}};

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
