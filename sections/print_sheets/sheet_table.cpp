// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/print_sheets/sheet_table.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace PrintSheets {

// Builds the button rows of the print sheets window from the alphabet catalogue and the table of
// general sheets. letterRows first puts the catalogue entries in display order by applying
// kLetterMoves, then turns each position into a place in one of two columns. generalRows copies
// its table field by field into the same row type. Both build their rows on the first call and
// return the same static array afterwards, so callers may keep references to the rows.
const std::array<SheetRow, AlphabetCatalogue::count> &letterRows()
{
    static const std::array<SheetRow, AlphabetCatalogue::count> rows = [] {
        std::vector<const LetterEntry *> order;
        for (const LetterEntry &e : AlphabetCatalogue::all())
            order.push_back(&e);
        const auto find = [&order](const char *code) {
            return std::find_if(order.begin(), order.end(), [code](const LetterEntry *e) { return std::strcmp(e->code, code) == 0; });
        };
        for (const LetterMove &m : kLetterMoves) {
            const auto from = find(m.letter);
            // A move naming a letter that is not in the list is passed over, so the count stays
            // unchanged.
            if (from == order.end() || find(m.before) == order.end())
                continue;
            const LetterEntry *moved = *from;
            // Erasing invalidates iterators, so the entry is saved first and the target is
            // searched for again afterwards.
            order.erase(from);
            order.insert(find(m.before), moved);
        }
        std::array<SheetRow, AlphabetCatalogue::count> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Entry 18 gets column 18 / 16 = 1, left 47, and row 18 % 16 = 2, top 5 + 42 x 2 = 89.
            const LetterEntry &e = *order[i];
            const QString sheet = e.printSheet();
            made[i] = SheetRow{.button = e.codeText(),
                               .caption = QString::fromUtf8(e.capital),
                               .left = kColumnLefts[i / kColumnLength],
                               .top = kLetterTop + kLetterPitch * int(i % kColumnLength),
                               .color = e.isVowel() ? kVowel : kConsonant,
                               .sheet = sheet,
                               .shownAs = sheet.chopped(4) + QStringLiteral(".PDF")};
        }
        return made;
    }();
    return rows;
}

const std::array<SheetRow, kGeneral.size()> &generalRows()
{
    static const std::array<SheetRow, kGeneral.size()> rows = [] {
        std::array<SheetRow, kGeneral.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const GeneralSheet &g = kGeneral[i];
            // Captions hold letters such as ə and need fromUtf8; button names are plain ASCII.
            made[i] = SheetRow{.button = QString::fromLatin1(g.button),
                               .caption = QString::fromUtf8(g.caption),
                               .left = g.left,
                               .top = g.top,
                               .color = Colors::Black,
                               .sheet = QString::fromUtf8(g.sheet),
                               .shownAs = QString::fromUtf8(g.shownAs)};
        }
        return made;
    }();
    return rows;
}

} // namespace PrintSheets
