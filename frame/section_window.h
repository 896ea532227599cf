// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "content/colors.h"
#include "controls/panel.h"
#include "frame/screen_fit.h"

#include <QIcon>
#include <QWidget>

class QScrollArea;
class ScaledView;
class QPainter;

enum class Section { Zahlen, Vaxt, ElYazma, Tafel, Cap, Tuelke, Info };
// How many section windows there are: Info is the last.
constexpr int SectionCount = int(Section::Info) + 1;

// What a section window's frame is made of, fixed at design time.
struct SectionLook {
    const char *windowName = "";  // objectName, e.g. "Form_Tafel"
    const char *title = "";       // first part of the caption
    int captionGap = 42;          // blanks after the title: 42, the board 40
    const char *panelName = "";   // main panel, e.g. "PanelTAFEL"
    int panelWidth = ScreenFit::SectionClientWidth;
    int panelHeight = ScreenFit::SectionClientHeight;
    BgrColor panelColor;
    bool panelFillsClient = false; // print sheets and rhyme
    bool framedEdge = false;      // lowered outer + raised inner bevel in a single border
    Qt::Edges bevelEdges = {};
    bool escapeCloses = true;
    bool applicationIcon = false; // the board shows the program's icon, the others the section icon
};

// The common frame of the seven section windows: size and position, colours, caption,
// the centring of the main panel, Escape to close, hide on close, and the opening step.
// Controls go on mainPanel(); the window's own background is surface().
class SectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionWindow(const SectionLook &look, QWidget *parent = nullptr);

    // Runs the common creation steps, then the section's own inside the guard.
    void create();
    // Show: set visible, bring to the front and activate.
    void showSection();
    // Close: hide; nothing else changes.
    void closeSection();
    // Run by the launcher right after showing the window.
    virtual void openingStep() {}

    bool escapeCloses() const { return m_look.escapeCloses; }
    Panel *mainPanel() const { return m_panel; }
    QWidget *surface() const { return m_surface; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // Where the main panel sits in the window's client area (negative when the window is smaller).
    QPoint panelPosition() const;
    // Where the main panel covers the surface, as drawn (scaled or not).
    QRect panelArea() const;
    void setBackgroundColor(BgrColor color);
    BgrColor backgroundColor() const { return m_background; }
    // Draws the designed content at a uniform scale (below 1 only where the screen is too small).
    void setContentScale(double scale);
    double contentScale() const { return m_scale; }
    // The client size the designed content needs at the current scale.
    QSize scaledClientSize() const;
    // Centres the window horizontally on the screen, as the creation step does.
    void centreHorizontally();

    static QString captionFor(const char *title, int gap);
    // Left of a window of outerWidth on a screen of screenWidth; truncating, may be negative.
    static int centredLeft(int screenWidth, int outerWidth) { return (screenWidth - outerWidth) / 2; }
    // One half of the centring rule: (client div 2) - (panel div 2), each truncating.
    static int centredOffset(int client, int panel) { return client / 2 - panel / 2; }

    // Called by the surface: paints and clicks on the window's own background.
    virtual void paintSurface(QPainter &painter, const QRect &area);
    virtual void surfaceClicked() {}

    // Space: the last sound this window played, once more, so a child who missed it needs no aim.
    void replayLastSound();

protected:
    // The section's own creation steps.
    virtual void FormCreate() {}
    // The section's resize step; the default centres the main panel.
    virtual void FormResize();
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void placePanel();

    // Sections speak through these, which remember the sound for the replay key.
    void playBankSound(int number);
    void playSoundFile(const QString &path);
    // A character typed on the keyboard (one press, not its auto-repeat); true when the section
    // used it.
    virtual bool characterTyped(QChar) { return false; }

private:
    SectionLook m_look;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_surface = nullptr;
    Panel *m_panel = nullptr;
    ScaledView *m_view = nullptr; // only once the content is drawn scaled
    double m_scale = 1.0;
    BgrColor m_background = Colors::WindowGrey;
    // Normal or maximised: the state a minimised window comes back in.
    Qt::WindowStates m_shownState = Qt::WindowNoState;
    // The last sound: a bank entry, or a file when the entry is 0.
    int m_lastBankSound = 0;
    QString m_lastSoundFile;
};

// The program's icon (launcher and board) or the section icon: one shared icon each, so each
// picture is decoded once however many windows show it.
QIcon windowIconFor(bool applicationIcon);

// One program-wide reference per window.
SectionWindow *sectionWindow(Section section);
void registerSectionWindow(Section section, SectionWindow *window);
