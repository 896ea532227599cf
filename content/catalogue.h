// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

enum class LetterKind { Vowel, Consonant };

// One letter of the alphabet with everything the alphabet sections show or play for it.
// Texts are UTF-8 literals; take them with QString::fromUtf8.
struct LetterEntry {
    int position;
    const char *code;        // one or two ASCII capitals: Ç CC, Ə EE, Ğ GG, Ö OO, Ş SS, Ü UU, İ I, I ı II
    const char *capital;
    const char *small;
    const char *tileCaption; // "L l ", "R r ", "T t " keep their trailing blank
    LetterKind kind;
    BgrColor letterColor;
    BgrColor hoverColor;
    int soundNumber;         // I ı and İ i swap: 14 and 13
    const char *keyWord;     // " əlcək " keeps its blanks
    const char *keyPicture;
    const char *keySound;
    const char *wordList;

    QString codeText() const { return QString::fromLatin1(code); }
    QString handwritingPicture() const { return QStringLiteral("IMAGE\\") + codeText() + QStringLiteral(".JPG"); }
    QString printSheet() const { return QStringLiteral("\\Qarvel20\\PDF\\") + codeText() + QStringLiteral(".pdf"); }
    int row() const { return (position - 1) / 8; }
    int column() const { return (position - 1) % 8; }
    bool isVowel() const { return kind == LetterKind::Vowel; }
};

namespace AlphabetCatalogue {
constexpr std::size_t count = 32;
const std::array<LetterEntry, count> &all();
// Position 1 to 32; anything else finds nothing.
const LetterEntry *byPosition(int position);
// Exact letter code ("CC", "II"); an unknown code finds nothing.
const LetterEntry *byCode(QStringView code);
// The letter whose capital or small form is this character, as a keyboard layout types it.
// No case folding: İ i and I ı are four characters of two letters, whatever the locale says.
const LetterEntry *byCharacter(QChar character);
}
