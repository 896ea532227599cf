// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "controls/geometry.h"

#include <QString>
#include <cstring>

// Where everything on the alphabet board sits and how it looks. Positions are inside the parent.
namespace Board {

using ::Box;

constexpr int kRows = 4;
constexpr int kColumns = 8;

// The tiles: eight to a row, one pixel of the board's blue between neighbours.
constexpr int kTileLeft = 2;
constexpr int kTileTop = 2;
constexpr int kTileWidth = 111;
constexpr int kTileHeight = 156;
constexpr int kTileStepX = 112;
constexpr int kTileStepY = 157;

constexpr Box tileBox(int row, int column)
{
    return {kTileLeft + kTileStepX * column, kTileTop + kTileStepY * row, kTileWidth, kTileHeight};
}

// Inside a tile: the letter on top, the picture at the bottom, two pixels of the tile's white between.
constexpr Box kLabelBox{0, 0, 111, 59};
constexpr Box kPictureBox{0, 61, 111, 95};

// The two picture panes lie over rows 0 and 1, each over four columns.
enum class Pane { Left = 0, Right = 1 };
constexpr Box kPaneBoxes[2] = {{2, 2, 447, 313}, {450, 2, 447, 313}};
constexpr const char *kPaneNames[2] = {"Panel6", "Panel7"};
constexpr const char *kPanePictureNames[2] = {"Image31", "Image32"};
constexpr const char *kLoudspeakerNames[2] = {"ImageLautsprecher1", "ImageLautsprecher2"};
constexpr Box kLoudspeakerBox{191, 135, 64, 43};
constexpr int kCoveredRows = 2;

constexpr Box paneBox(Pane p) { return kPaneBoxes[int(p)]; }

// A pane never covers the tile that shows it: the rows under the panes take the far pane,
// the rows below take the pane on their own side.
constexpr Pane paneFor(int row, int column)
{
    const Pane ownSide = column < kColumns / 2 ? Pane::Left : Pane::Right;
    if (row >= kCoveredRows)
        return ownSide;
    return ownSide == Pane::Left ? Pane::Right : Pane::Left;
}

constexpr bool overlaps(const Box &a, const Box &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

constexpr bool noTileUnderItsPane()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (overlaps(tileBox(r, c), paneBox(paneFor(r, c))))
                return false;
    return true;
}
static_assert(noTileUnderItsPane(), "a letter's pane must leave its own tile in view");
static_assert(tileBox(3, 7).left + kTileWidth <= 899 && tileBox(3, 7).top + kTileHeight <= 632,
              "the tiles end above the text frames");

// The name box and the word strip, each in a silver frame below the tiles.
constexpr Box kNameFrameBox{3, 632, 222, 104};
constexpr Box kNameBox{19, 19, 182, 64};
constexpr Box kStripFrameBox{228, 632, 668, 104};
constexpr Box kStripBox{18, 19, 630, 64};

constexpr int kLetterFontPx = 49; // bold
constexpr int kNameFontPx = 40;
constexpr int kStripFontPx = 37;
constexpr BgrColor kNameBackground = Colors::Teal;
constexpr BgrColor kStripBackground = Colors::DarkBlue;

constexpr const char *kNameStartText = "Qarvel";
constexpr const char *kStripStartText = "Azərbaycan əlifbasında birinci addım";

// The one control with a hint: the small picture of X.
constexpr const char *kHintCode = "X";
constexpr const char *kHintText = "xoruz";

// Tile pictures are GIFs, except these.
constexpr const char *kPngTiles[] = {"CC", "I", "N", "P"};
constexpr const char *kJpegTiles[] = {"EE", "II", "J", "R", "U", "UU"};

inline QString tilePictureResource(const char *code)
{
    const char *ext = "gif";
    for (const char *c : kPngTiles)
        if (std::strcmp(c, code) == 0)
            ext = "png";
    for (const char *c : kJpegTiles)
        if (std::strcmp(c, code) == 0)
            ext = "jpg";
    return QStringLiteral(":/board/Image%1.%2").arg(QString::fromLatin1(code), QString::fromLatin1(ext));
}

constexpr const char *kLoudspeakerResource = ":/common/loudspeaker.png";

} // namespace Board
