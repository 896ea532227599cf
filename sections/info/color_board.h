// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include <array>

// The sixteen colour squares of the info window, one row per square: where it sits on the
// board, its colour (0x00BBGGRR) and the name the heading shows. The names are the section's
// own.
namespace ColorBoard {

constexpr int kSquareSize = 30;

struct ColorRow {
    const char *name;  // objectName of the square
    int left;
    int top;
    BgrColor color;
    const char *word;  // UTF-8, the exact text of the heading
};

// clang-format off
inline constexpr std::array<ColorRow, 16> kRows{{
    {"ShapeSchwarz",   5,   5, BgrColor{0x000000}, "qara rəng"},
    {"ShapeMaroon",   38,   5, BgrColor{0x000080}, "tünd qırmızı"},
    {"ShapeGreen",    71,   5, BgrColor{0x008000}, "yaşıl rəng"},
    {"ShapeOlive",   104,   5, BgrColor{0x008080}, "zeytun rəngi"},
    {"ShapeNavy",      5,  38, BgrColor{0x800000}, "dəniz rəngi"},
    {"ShapeFuchsia",  38,  38, BgrColor{0xFF00FF}, "çəhrayı rəng"},
    {"ShapeBlue",     71,  38, BgrColor{0xFF0000}, "göy rəng"},
    {"ShapeGray",    104,  38, BgrColor{0x808080}, "boz rəng"},
    {"ShapeAqua",      5,  71, BgrColor{0xFFFF00}, "firuzəyi rəng"},
    {"ShapeRed",      38,  71, BgrColor{0x0000FF}, "qırmızı rəng"},
    {"ShapeOrange",   71,  71, BgrColor{0x0080FF}, "narıncı rəng"},
    {"ShapeSilver",  104,  71, BgrColor{0xC0C0C0}, "gümüşü rəng"},
    {"ShapeMaron",     5, 104, BgrColor{0x112D40}, "qəhvəyi rəng"},
    {"ShapeViolet",   38, 104, BgrColor{0xFF8080}, "bənövşəyi rəng"},
    {"ShapeYellow",   71, 104, BgrColor{0x00FFFF}, "sarı rəng"},
    {"ShapeWhite",   104, 104, BgrColor{0xFFFFFF}, "ağ rəng"},
}};
// clang-format on
static_assert(kRows.size() == 16, "four rows of four squares");

// The layout's colours, which the logo button brings back.
constexpr BgrColor kWindowColor = Colors::WindowGrey;
constexpr BgrColor kBoardColor = Colors::Red;
constexpr BgrColor kOrnamentColor = BgrColor{0x9BFFFF};
constexpr const char *kHeading = "rənglər";

} // namespace ColorBoard
