// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"
#include "content/catalogue.h"
#include "sections/board/board_layout.h"

#include <array>

class Label;
class Panel;
class PictureBox;
class TextLine;

// The alphabet board: 32 letter tiles. Hovering a tile marks it and shows its key word, its
// example words and its key picture in the pane on the far side; a click on the letter speaks
// the letter, a click on the small picture speaks the key word.
class TForm_Tafel : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Tafel(const Services &services, QWidget *parent = nullptr);
    ~TForm_Tafel() override;

    // The pane a letter's hover shows.
    static Board::Pane paneOf(const LetterEntry &letter) { return Board::paneFor(letter.row(), letter.column()); }

protected:
    void FormCreate() override;
    bool characterTyped(QChar character) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Tile {
        Panel *panel = nullptr;
        Label *label = nullptr;
        PictureBox *picture = nullptr;
    };
    struct PaneControls {
        Panel *panel = nullptr;
        PictureBox *picture = nullptr;
        PictureBox *loudspeaker = nullptr;
    };

    void buildTiles();
    void buildPanes();
    void buildTextBoxes();
    void connectTile(const LetterEntry &letter, const Tile &tile);
    Tile &tileOf(const LetterEntry &letter) { return m_tiles[std::size_t(letter.position - 1)]; }
    PaneControls &paneControlsOf(const LetterEntry &letter) { return m_panes[std::size_t(paneOf(letter))]; }

    // One handler per kind of tile event; the letter's catalogue row is its data.
    void TileMouseMove(const LetterEntry &letter);
    void TileMouseLeave(const LetterEntry &letter);
    void TileMouseDown(const LetterEntry &letter, Qt::MouseButton button);
    void TileMouseUp(const LetterEntry &letter, Qt::MouseButton button);
    void LabelClick(const LetterEntry &letter);
    void ImageClick(const LetterEntry &letter);
    void TextNameEnter();
    void TextPlusEnter();
    void passFocusOn(QWidget *from);
    void releaseTypedTile();

    std::array<Tile, AlphabetCatalogue::count> m_tiles{};
    std::array<PaneControls, 2> m_panes{};
    Panel *m_nameFrame = nullptr;
    Panel *m_stripFrame = nullptr;
    TextLine *m_name = nullptr;
    TextLine *m_strip = nullptr;
    // The tile the pointer marks, and the one a typed letter marks until the pointer moves.
    const LetterEntry *m_hovered = nullptr;
    const LetterEntry *m_typed = nullptr;
};
