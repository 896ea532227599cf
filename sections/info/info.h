// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"
#include "sections/info/color_board.h"

#include <QImage>
#include <QRandomGenerator>
#include <array>
#include <functional>

class Label;
class PictureBox;
class PictureButton;
class TextLine;
class QTimer;
class QWindow;

// The info section: the version and the free-program badge, a colour board whose squares name
// their colour and repaint the window in it, the two keyboard pictures with their switch, the
// web and mail links, and rounded figures that pile up on the background around the panel.
class TForm_Info : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    static constexpr int LayoutInterval = 1000; // until the first activation
    static constexpr int ActiveInterval = 50;

    // One figure of the drawing timer, in the window's client coordinates.
    struct Figure {
        int x = 0;
        int y = 0;
        BgrColor penColor; // blue always 0
        int penWidth = 0;  // 0 draws one pixel wide
        int width = 0;
        int height = 0;
    };

    explicit TForm_Info(const Services &services, QWidget *parent = nullptr);
    ~TForm_Info() override;

    // Where activation takes the generator's seed from; the clock unless replaced.
    using SeedSource = std::function<quint32()>;
    void setSeedSource(SeedSource source);

    // Each activation: maximise, the drawing timer at 50 ms, a fresh seed.
    void FormActivate();
    // One tick of Timer1: one figure on the background.
    void Timer1Timer();

    void paintSurface(QPainter &painter, const QRect &area) override;

protected:
    void buildContents() override;
    void FormCreate() override;
    void FormResize() override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    friend class TstInfo;
    Figure lastFigure() const { return m_lastFigure; }
    // The figures piled up since the background was last repainted, in surface coordinates.
    const QImage &figureLayer() const { return m_layer; }

    void buildControls();
    // The program's focus moved: activation counts only when it comes from another window of the
    // program, not when the child returns from another program.
    void focusWindowChanged(QWindow *window);
    void ShapeMouseDown(const ColorBoard::ColorRow &row);
    void SB_LogoClick();
    void SB_GClick();
    void SB_KClick();
    void LinkMouseMove(Label *link);
    void LinkMouseLeave(Label *link);
    void LabelDalvoEUClick();
    void LabelEmailClick();
    // A new background colour repaints the background, which wipes the figures.
    void setWindowColor(BgrColor colorBgr);
    void wipeFigures();

    Panel *m_version = nullptr;
    Panel *m_klaviatura = nullptr;
    Panel *m_board = nullptr;
    Panel *m_ornamentPanel = nullptr;
    PictureBox *m_flamingo = nullptr;
    PictureBox *m_keyboardCapital = nullptr;
    PictureBox *m_keyboardSmall = nullptr;
    PictureBox *m_badge = nullptr;
    PictureBox *m_audience = nullptr;
    PictureBox *m_ornament = nullptr;
    PictureButton *m_sbG = nullptr;
    PictureButton *m_sbK = nullptr;
    PictureButton *m_sbLogo = nullptr;
    Label *m_email = nullptr;
    Label *m_web = nullptr;
    TextLine *m_heading = nullptr;
    std::array<QImage, 3> m_imageList{}; // ImageList1: faces of SB_K, SB_G, SB_Logo
    QTimer *m_timer = nullptr;
    QRandomGenerator m_random{};
    SeedSource m_seedSource{};
    Figure m_lastFigure{};
    QImage m_layer{};
    bool m_programActive = false;
};
