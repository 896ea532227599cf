// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <cstddef>

namespace Handwriting {

// Which panel a button sits on.
enum class Holder { Sait, Samit, Tools };

// What a button does: a letter plays and shows its letter; the rest have their own handlers.
enum class Role { Letter, SaitHeader, SamitHeader, Grammar, Print };

// One row describes one button. The handwriting window builds its buttons from these rows and
// keeps them under the same indexes, so a row and its button are matched by position when the
// faces are handed out.
struct ButtonRow {
    // For a letter this must be "SpeedButton" followed by the code, because a typed letter finds
    // its button by that name.
    const char *name;   // objectName
    const char *code;   // letter code, empty for the four other buttons
    Role role;
    Holder holder;
    // Left and top are measured inside the holder, so the first Sait button is at 6, 3 in its own
    // panel, while Samit positions count from the window's main panel.
    int left;
    int top;
    // Counts from 1, while index counts from 0; code that looks up kListSizes has to subtract 1
    // from the list.
    int list;           // picture list 1, 2 or 3
    int index;          // place in that list
};

// Letter buttons stand 99 pixels apart (6, 105, 204), which leaves 3 pixels between neighbours at
// this size.
constexpr int kLetterSize = 96;
constexpr int kToolWidth = 92;
constexpr int kToolHeight = 68;
constexpr std::array<int, 3> kListSizes{10, 24, 2};

// Where each button sits and which face it takes, in the order the window lays them out.
constexpr std::array<ButtonRow, 36> kButtons{{
    {"SpeedButtonO", "O", Role::Letter, Holder::Sait, 6, 3, 1, 1},
    {"SpeedButtonU", "U", Role::Letter, Holder::Sait, 105, 3, 1, 2},
    {"SpeedButtonUU", "UU", Role::Letter, Holder::Sait, 204, 3, 1, 8},
    {"SpeedButtonOO", "OO", Role::Letter, Holder::Sait, 303, 3, 1, 7},
    {"SpeedButtonSAITLER", "", Role::SaitHeader, Holder::Sait, 402, 3, 1, 9},
    {"SpeedButtonA", "A", Role::Letter, Holder::Sait, 6, 102, 1, 0},
    {"SpeedButtonII", "II", Role::Letter, Holder::Sait, 105, 102, 1, 3},
    {"SpeedButtonI", "I", Role::Letter, Holder::Sait, 204, 102, 1, 6},
    {"SpeedButtonEE", "EE", Role::Letter, Holder::Sait, 303, 102, 1, 5},
    {"SpeedButtonE", "E", Role::Letter, Holder::Sait, 402, 102, 1, 4},
    {"SpeedButtonSAMITLER", "", Role::SamitHeader, Holder::Samit, 600, 340, 2, 23},
    {"SpeedButtonM", "M", Role::Letter, Holder::Samit, 699, 340, 2, 11},
    {"SpeedButtonL", "L", Role::Letter, Holder::Samit, 798, 340, 2, 10},
    {"SpeedButtonQ", "Q", Role::Letter, Holder::Samit, 600, 439, 2, 14},
    {"SpeedButtonN", "N", Role::Letter, Holder::Samit, 699, 439, 2, 12},
    {"SpeedButtonR", "R", Role::Letter, Holder::Samit, 798, 439, 2, 15},
    {"SpeedButtonB", "B", Role::Letter, Holder::Samit, 6, 540, 2, 0},
    {"SpeedButtonD", "D", Role::Letter, Holder::Samit, 105, 540, 2, 3},
    {"SpeedButtonC", "C", Role::Letter, Holder::Samit, 204, 540, 2, 1},
    {"SpeedButtonG", "G", Role::Letter, Holder::Samit, 303, 540, 2, 5},
    {"SpeedButtonGG", "GG", Role::Letter, Holder::Samit, 402, 540, 2, 6},
    {"SpeedButtonZ", "Z", Role::Letter, Holder::Samit, 501, 540, 2, 22},
    {"SpeedButtonJ", "J", Role::Letter, Holder::Samit, 600, 540, 2, 8},
    {"SpeedButtonY", "Y", Role::Letter, Holder::Samit, 699, 540, 2, 21},
    {"SpeedButtonV", "V", Role::Letter, Holder::Samit, 798, 540, 2, 19},
    {"SpeedButtonP", "P", Role::Letter, Holder::Samit, 6, 639, 2, 13},
    {"SpeedButtonT", "T", Role::Letter, Holder::Samit, 105, 639, 2, 18},
    {"SpeedButtonCC", "CC", Role::Letter, Holder::Samit, 204, 639, 2, 2},
    {"SpeedButtonK", "K", Role::Letter, Holder::Samit, 303, 639, 2, 9},
    {"SpeedButtonX", "X", Role::Letter, Holder::Samit, 402, 639, 2, 20},
    {"SpeedButtonS", "S", Role::Letter, Holder::Samit, 501, 639, 2, 16},
    {"SpeedButtonSS", "SS", Role::Letter, Holder::Samit, 600, 639, 2, 17},
    {"SpeedButtonH", "H", Role::Letter, Holder::Samit, 699, 639, 2, 7},
    {"SpeedButtonF", "F", Role::Letter, Holder::Samit, 798, 639, 2, 4},
    {"SB_Qramatika", "", Role::Grammar, Holder::Tools, 0, 115, 3, 0},
    {"Cap", "", Role::Print, Holder::Tools, 0, 19, 3, 1},
}};

// Every place of every picture list is taken by exactly one button.
constexpr bool listsCoveredOnce()
{
    // Runs while compiling, so a wrong list or index in the table stops the build instead of
    // leaving a button with a wrong face.
    for (int list = 1; list <= 3; ++list) {
        for (int index = 0; index < kListSizes[std::size_t(list - 1)]; ++index) {
            int uses = 0;
            for (const ButtonRow &b : kButtons)
                uses += (b.list == list && b.index == index) ? 1 : 0;
            // Zero uses would be a picture that no button shows, two uses the same picture on two
            // buttons.
            if (uses != 1)
                return false;
        }
    }
    return true;
}
static_assert(listsCoveredOnce());
// Closes the gap the check above leaves: 10 + 24 + 2 places, each used once, take up all 36 rows,
// so no row can point outside the lists.
static_assert(kListSizes[0] + kListSizes[1] + kListSizes[2] == int(kButtons.size()));

constexpr int letterCount()
{
    int n = 0;
    for (const ButtonRow &b : kButtons)
        n += b.role == Role::Letter ? 1 : 0;
    return n;
}
// Nine letters on the Sait panel and 23 in the Samit group; the two headers and the two tools are
// not counted.
static_assert(letterCount() == 32);

} // namespace Handwriting
