#pragma once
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
    int color;
    const char *word;  // UTF-8, the exact text of the heading
};

// clang-format off
inline constexpr std::array<ColorRow, 16> kRows{{
    {"ShapeSchwarz",   5,   5,        0, "qara rəng"},
    {"ShapeMaroon",   38,   5,      128, "tünd qırmızı"},
    {"ShapeGreen",    71,   5,    32768, "yaşıl rəng"},
    {"ShapeOlive",   104,   5,    32896, "zeytun rəngi"},
    {"ShapeNavy",      5,  38,  8388608, "dəniz rəngi"},
    {"ShapeFuchsia",  38,  38, 16711935, "çəhrayı rəng"},
    {"ShapeBlue",     71,  38, 16711680, "göy rəng"},
    {"ShapeGray",    104,  38,  8421504, "boz rəng"},
    {"ShapeAqua",      5,  71, 16776960, "firuzəyi rəng"},
    {"ShapeRed",      38,  71,      255, "qırmızı rəng"},
    {"ShapeOrange",   71,  71,    33023, "narıncı rəng"},
    {"ShapeSilver",  104,  71, 12632256, "gümüşü rəng"},
    {"ShapeMaron",     5, 104,  1125696, "qəhvəyi rəng"},
    {"ShapeViolet",   38, 104, 16744576, "bənövşəyi rəng"},
    {"ShapeYellow",   71, 104,    65535, "sarı rəng"},
    {"ShapeWhite",   104, 104, 16777215, "ağ rəng"},
}};
// clang-format on
static_assert(kRows.size() == 16, "four rows of four squares");

// The layout's colours, which the logo button brings back.
constexpr int kWindowColor = 3355443;
constexpr int kBoardColor = 255;
constexpr int kOrnamentColor = 10223615;
constexpr const char *kHeading = "rənglər";

} // namespace ColorBoard
