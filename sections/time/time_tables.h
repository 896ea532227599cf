// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>

// What the time section teaches: one row per season, month, weekday and clock square.
// The texts are the section's own, blanks included: captions, hints and text-line texts
// differ in their spaces on purpose (the captions line up in the buttons' fixed font).
namespace Vaxt {

// The hints of the three panel headings: how the year divides.
inline constexpr const char *kYearInMonths = "1 il = 12 ay";
inline constexpr const char *kYearInWeeks = "1 il = 52 həftə";
inline constexpr const char *kYearInSeasons = "1 il = 4 fəsil";

// What the text line reads before the first click.
inline constexpr const char *kStartText = "1 il";

struct CalendarRow {
    int number;
    const char *button;  // objectName of the button
    const char *caption; // UTF-8
    const char *hint;    // UTF-8
    const char *text;    // UTF-8, the exact text of the text line
    int sound;           // sound bank number
    const char *picture; // picture file for the pane, nullptr for none
};

// clang-format off
inline constexpr std::array<CalendarRow, 4> kSeasons{{
    {1, "SBJZ1", "Yaz",   "1. fəsil", " 1. fəsil  Yaz",   54, "image\\yaz.jpg"},
    {2, "SBJZ2", "Yay",   "2. fəsil", " 2. fəsil  Yay",   55, "image\\YAY.JPG"},
    {3, "SBJZ3", "Payız", "3. fəsil", " 3. fəsil  Payız", 56, "image\\payiz.jpg"},
    {4, "SBJZ4", "Qış",   "4. fəsil", " 4. fəsil  Qış",   57, "image\\Qis.jpg"},
}};

inline constexpr std::array<CalendarRow, 12> kMonths{{
    {1,  "SBM1",  " 1.   Yanvar",   "1. ay   31 gün",    " 1. ay  Yanvar (31 gün) ",    58, "image\\Yanvar.jpg"},
    {2,  "SBM2",  " 2.   Fevral",   "2. ay   29/28 gün", " 2. ay  Fevral (29/28 gün) ", 59, "image\\Fevral.jpg"},
    {3,  "SBM3",  " 3.   Mart",     "3. ay   31 gün",    " 3. ay  Mart (31 gün) ",      60, "image\\Mart.jpg"},
    {4,  "SBM4",  " 4.   Aprel",    "4. ay   30 gün",    " 4. ay  Aprel (30 gün) ",     61, "image\\Aprel.JPG"},
    {5,  "SBM5",  " 5.   May",      "5. ay   31 gün",    " 5. ay  May (31 gün) ",       62, "image\\May.jpg"},
    {6,  "SBM6",  " 6.   İyun",     "6. ay   30 gün",    " 6. ay  İyun (30 gün) ",      63, "image\\Iyun.JPG"},
    {7,  "SBM7",  " 7.   İyul",     "7. ay   31 gün",    " 7. ay  İyul (31 gün) ",      64, "image\\Iyul.jpg"},
    {8,  "SBM8",  " 8.   Avqust",   "8. ay   31 gün",    " 8. ay  Avqust (31 gün) ",    65, "image\\Avqust.jpg"},
    {9,  "SBM9",  " 9.   Sentyabr", "9. ay   30 gün",    " 9. ay  Sentyabr (30 gün) ",  66, "image\\Sentyabr.jpg"},
    {10, "SBM10", " 10. Oktyabr",   "10. ay   31 gün",   " 10. ay  Oktyabr (31 gün) ",  67, "image\\Oktyabr.jpg"},
    {11, "SBM11", " 11. Noyabr",    "11. ay   30 gün",   " 11. ay  Noyabr (30 gün) ",   68, "image\\Noyabr.jpg"},
    {12, "SBM12", " 12. Dekabr",    "12. ay   31 gün",   " 12. ay  Dekabr (31 gün) ",   69, "image\\Dekabr.jpg"},
}};

// The week begins on Monday; weekdays leave the picture pane alone.
inline constexpr std::array<CalendarRow, 7> kWeekdays{{
    {1, "SBH_1", "       bazar ertəsi",     "1. gün", " 1. gün : bazar ertəsi ",     70, nullptr},
    {2, "SBH_2", "       çərşənbə axşamı",  "2. gün", " 2. gün : çərşənbə axşamı ",  71, nullptr},
    {3, "SBH_3", "       çərşənbə günü",    "3. gün", " 3. gün : çərşənbə günü ",    72, nullptr},
    {4, "SBH_4", "       cümə axşamı",      "4. gün", " 4. gün : cümə axşamı ",      73, nullptr},
    {5, "SBH_5", "       cümə günü",        "5. gün", " 5. gün : cümə günü ",        74, nullptr},
    {6, "SBH_6", "       şənbə günü",       "6. gün", " 6. gün : şənbə günü ",       75, nullptr},
    {7, "SBH_7", "       bazar günü",       "7. gün", " 7. gün : bazar günü ",       76, nullptr},
}};
// clang-format on
static_assert(kSeasons.size() == 4, "four seasons");
static_assert(kMonths.size() == 12, "twelve months");
static_assert(kWeekdays.size() == 7, "seven weekdays");

// The clock squares on the clock panel, each over one face of the clock picture.
struct ClockRow {
    const char *square; // objectName of the shape
    int left;
    int top;
    const char *hint;
    const char *text; // the text line while the pointer is on the square
};

inline constexpr int kSquareSize = 124;

inline constexpr std::array<ClockRow, 6> kClocks{{
    {"Shape1245", 22, 22, "Saat 12:45", " saat 12:45 "},
    {"Shape1250", 160, 22, "Saat 12:50", " saat 12:50 "},
    {"Shape1300", 301, 22, "Saat 13:00", " saat 13:00 "},
    {"Shape1315", 22, 158, "Saat 13:15", " saat 13:15 "},
    {"Shape1320", 160, 158, "Saat 13:20", " saat 13:20 "},
    {"Shape1330", 301, 158, "Saat 13:30", " saat 13:30 "},
}};
static_assert(kClocks.size() == 6, "six clock squares");

// Every row's sound is the bank's calendar block, in table order: seasons 54.., months 58.., days 70..
constexpr bool soundsFollowTheBank()
{
    for (const CalendarRow &r : kSeasons)
        if (r.sound != 53 + r.number)
            return false;
    for (const CalendarRow &r : kMonths)
        if (r.sound != 57 + r.number)
            return false;
    for (const CalendarRow &r : kWeekdays)
        if (r.sound != 69 + r.number || r.picture != nullptr)
            return false;
    return true;
}
static_assert(soundsFollowTheBank(), "calendar sounds are bank entries 54 to 76 in order");

} // namespace Vaxt
