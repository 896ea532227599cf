// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <algorithm>
#include <array>

// The numbers the section teaches, one row per number button. The word texts are the
// section's own, blanks included: each word keeps a blank at either end.
namespace Numbers {

// Holds the fixed data of the numbers window and lets the compiler check it. Ten covers hang over
// a board of ten columns, and a number is shown by giving each cover the height stored in that
// number's row. The window walks kRows to make its buttons, keeps references to the rows, and on a
// click takes texts, sound, picture and heights from the row. coverHeight states the rule behind
// the heights, and coversFollowTheRule compares it with the stored ones during compilation, so a
// mistyped height stops the build. The row for 1000 must stay last, because the window fetches it
// with kRows.back().
constexpr int kCovers = 10;
// The same for every number; a cover changes in height alone.
constexpr int kCoverWidth = 70;
constexpr int kCoverFull = 600;
// Ten cells fill one cover, 10 x 60 = 600. Change kCoverFull along with it, or a full column no
// longer comes out at exactly 0.
constexpr int kCellHeight = 60;

// The strings are literals, so a row owns nothing and can be a compile-time constant.
struct NumberRow {
    int number;
    const char *button;  // objectName of the button
    int left;
    int top;
    // Also the caption of the button. It is read with fromLatin1, unlike word, so it has to stay
    // within Latin-1.
    const char *digits;  // the one line of the digits box
    const char *word;    // UTF-8, the exact text of the word box
    // A row with 0 also gets no mouse handlers, so pressing its button does not bring up the
    // loudspeaker.
    int sound;           // sound bank number, 0 for none
    // With nullptr a click hides the picture box instead of loading a file into it.
    const char *picture; // digit picture for 0 to 9, nullptr otherwise
    // Index k belongs to kCoverRows[k]. A height left out of the braces becomes 0, which means a
    // fully uncovered column.
    std::array<int, kCovers> covers; // heights of the covers, left to right
};

// Cover k of number n leaves min(10, max(0, n - 10k)) counters of its column uncovered
// from the bottom; 1000 uncovers as much as 100.
constexpr int coverHeight(int number, int k)
{
    // For 23, cover 0 gets min(10, 23) = 10 cells and height 0, cover 2 gets 23 - 20 = 3 cells and
    // height 600 - 180 = 420, and cover 3 is clamped from -7 to 0 cells and stays at 600.
    return kCoverFull - kCellHeight * std::min(10, std::max(0, number - 10 * k));
}

// clang-format off
inline constexpr std::array<NumberRow, 39> kRows{{
    {0,    "SB0",    2,   2, "0",    " sıfır ",          33, "IMAGE\\0.gif", {600, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {1,    "SB1",    2,  33, "1",    " bir ",            34, "IMAGE\\1.gif", {540, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {2,    "SB2",    2,  64, "2",    " iki ",            35, "IMAGE\\2.gif", {480, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {3,    "SB3",    2,  95, "3",    " üç ",             36, "IMAGE\\3.gif", {420, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {4,    "SB4",    2, 126, "4",    " dörd ",           37, "IMAGE\\4.gif", {360, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {5,    "SB5",    2, 157, "5",    " beş ",            38, "IMAGE\\5.gif", {300, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {6,    "SB6",    2, 188, "6",    " altı ",           39, "IMAGE\\6.gif", {240, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {7,    "SB7",    2, 219, "7",    " yeddi ",          40, "IMAGE\\7.gif", {180, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {8,    "SB8",    2, 250, "8",    " səkkiz ",         41, "IMAGE\\8.gif", {120, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {9,    "SB9",    2, 281, "9",    " doqquz ",         42, "IMAGE\\9.gif", { 60, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {10,   "SB10",   2, 312, "10",   " on ",             43, nullptr, {0, 600, 600, 600, 600, 600, 600, 600, 600, 600}},
    {11,   "SB11",   2, 343, "11",   " on bir ",          0, nullptr, {0, 540, 600, 600, 600, 600, 600, 600, 600, 600}},
    {12,   "SB12",   2, 374, "12",   " on iki ",          0, nullptr, {0, 480, 600, 600, 600, 600, 600, 600, 600, 600}},
    {13,   "SB13",   2, 405, "13",   " on üç ",           0, nullptr, {0, 420, 600, 600, 600, 600, 600, 600, 600, 600}},
    {14,   "SB14",   2, 436, "14",   " on dörd ",         0, nullptr, {0, 360, 600, 600, 600, 600, 600, 600, 600, 600}},
    {15,   "SB15",   2, 467, "15",   " on beş ",          0, nullptr, {0, 300, 600, 600, 600, 600, 600, 600, 600, 600}},
    {16,   "SB16",   2, 498, "16",   " on altı ",         0, nullptr, {0, 240, 600, 600, 600, 600, 600, 600, 600, 600}},
    {17,   "SB17",   2, 529, "17",   " on yeddi ",        0, nullptr, {0, 180, 600, 600, 600, 600, 600, 600, 600, 600}},
    {18,   "SB18",   2, 560, "18",   " on səkkiz ",       0, nullptr, {0, 120, 600, 600, 600, 600, 600, 600, 600, 600}},
    {19,   "SB19",   2, 591, "19",   " on doqquz ",       0, nullptr, {0,  60, 600, 600, 600, 600, 600, 600, 600, 600}},
    {20,   "SB20",  55,   2, "20",   " iyirmi ",         44, nullptr, {0, 0, 600, 600, 600, 600, 600, 600, 600, 600}},
    {21,   "SB21",  55,  33, "21",   " iyirmi bir ",      0, nullptr, {0, 0, 540, 600, 600, 600, 600, 600, 600, 600}},
    {22,   "SB22",  55,  64, "22",   " iyirmi iki ",      0, nullptr, {0, 0, 480, 600, 600, 600, 600, 600, 600, 600}},
    {23,   "SB23",  55,  95, "23",   " iyirmi üç ",       0, nullptr, {0, 0, 420, 600, 600, 600, 600, 600, 600, 600}},
    {24,   "SB24",  55, 126, "24",   " iyirmi dörd ",     0, nullptr, {0, 0, 360, 600, 600, 600, 600, 600, 600, 600}},
    {25,   "SB25",  55, 157, "25",   " iyirmi beş ",      0, nullptr, {0, 0, 300, 600, 600, 600, 600, 600, 600, 600}},
    {26,   "SB26",  55, 188, "26",   " iyirmi altı ",     0, nullptr, {0, 0, 240, 600, 600, 600, 600, 600, 600, 600}},
    {27,   "SB27",  55, 219, "27",   " iyirmi yeddi ",    0, nullptr, {0, 0, 180, 600, 600, 600, 600, 600, 600, 600}},
    {28,   "SB28",  55, 250, "28",   " iyirmi səkkiz ",   0, nullptr, {0, 0, 120, 600, 600, 600, 600, 600, 600, 600}},
    {29,   "SB29",  55, 281, "29",   " iyirmi doqquz ",   0, nullptr, {0, 0,  60, 600, 600, 600, 600, 600, 600, 600}},
    {30,   "SB30",  55, 312, "30",   " otuz ",           45, nullptr, {0, 0, 0, 600, 600, 600, 600, 600, 600, 600}},
    {40,   "SB40",  55, 343, "40",   " qırx ",           46, nullptr, {0, 0, 0, 0, 600, 600, 600, 600, 600, 600}},
    {50,   "SB50",  55, 374, "50",   " əlli ",           47, nullptr, {0, 0, 0, 0, 0, 600, 600, 600, 600, 600}},
    {60,   "SB60",  55, 405, "60",   " altmış ",         48, nullptr, {0, 0, 0, 0, 0, 0, 600, 600, 600, 600}},
    {70,   "SB70",  55, 436, "70",   " yetmiş ",         49, nullptr, {0, 0, 0, 0, 0, 0, 0, 600, 600, 600}},
    {80,   "SB80",  55, 467, "80",   " səksən ",         50, nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 600, 600}},
    {90,   "SB90",  55, 498, "90",   " doxsan ",         51, nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 0, 600}},
    {100,  "SB100", 55, 529, "100",  " yüz ",            52, nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1000, "SB1000",55, 560, "1000", " min ",            53, nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};
// clang-format on
static_assert(kRows.size() == 39, "39 number buttons");

// The "+-" button shares the number buttons' group but has no row of its own.
inline constexpr const char *kPlusButton = "SBPlus";
inline constexpr const char *kPlusCaption = "+-";
// The second column of buttons, at the same left as 20 to 1000.
inline constexpr int kPlusLeft = 55;
// The next free place below 1000: 560 plus the step of 31 gives 591, level with 19 in the first
// column.
inline constexpr int kPlusTop = 591;
// Read with fromLatin1, so unlike the words in kRows it cannot hold letters such as ə or ı.
inline constexpr const char *kPlusWord = " saybil ";

// The covers, left to right: objectName and left on the panel; all at top 16.
struct CoverRow {
    const char *name;
    // The steps between covers vary from 75 to 77, so the positions are listed rather than
    // computed; with a width of 70 a gap of 5 to 7 stays between neighbours.
    int left;
};
// The order matters: the window uses the same index for this row, for the height in
// NumberRow::covers and for the number in the cover's image name.
inline constexpr std::array<CoverRow, kCovers> kCoverRows{{
    {"Image110bl", 129}, {"Image1120bl", 205}, {"Image2130bl", 282}, {"Image3140bl", 358}, {"Image4150bl", 434},
    {"Image5160bl", 510}, {"Image6170bl", 586}, {"Image7180bl", 662}, {"Image8190bl", 738}, {"Image91100bl", 813}}};
// The top edge stays here while the height changes, so a shorter cover frees its column from the
// bottom up.
inline constexpr int kCoverTop = 16;
static_assert(kCoverRows.size() == kCovers);

// Runs during compilation only for the assertion below. It checks the heights, not the texts,
// sounds or positions of a row.
constexpr bool coversFollowTheRule()
{
    // Compares 39 x 10 stored heights with the rule and gives up at the first that differs.
    for (const NumberRow &row : kRows)
        for (int k = 0; k < kCovers; ++k)
            if (row.covers[k] != coverHeight(row.number, k))
                return false;
    return true;
}
static_assert(coversFollowTheRule(), "every stored cover height is the one the rule gives");

} // namespace Numbers
