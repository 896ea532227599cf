// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/section_window.h"
#include "sections/time/time_tables.h"

#include <QDate>
#include <QString>
#include <array>

class Label;
class MonthCalendar;
class PictureBox;
class PictureButton;
class Shape;
class TextLine;
class QButtonGroup;
class QTimer;

// The time section: seasons, months and weekdays are buttons that write a line, speak the
// name and (seasons and months) show a picture; beside them the date, a running clock,
// a month calendar and a panel of six clock faces that name their time under the pointer.
class TForm_VAXT : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_VAXT(const Services &services, QWidget *parent = nullptr);
    ~TForm_VAXT() override;
    // Starts reading the picture the creation step loads from disk, so that step need not wait.
    static void readAhead(const AssetRoots &roots);

protected:
    void buildContents() override;
    void FormCreate() override;

private:
    // The services' clock, or the system's where they name none.
    const TimeSource &clock() const;
    void buildControls();
    PictureButton *calendarButton(QWidget *parent, const Vaxt::CalendarRow &row, QButtonGroup *group);
    void Timer2Timer();
    void armTimer2(const QTime &now);
    void SBJZ1Click(const Vaxt::CalendarRow &row);
    void SBH_1Click(const Vaxt::CalendarRow &row);
    void SBJZ1MouseDown(Qt::MouseButton button);
    void SBJZ1MouseUp(Qt::MouseButton button);
    void SpeedButtonVaxtClick();
    void Shape1245MouseMove(Shape *square, const Vaxt::ClockRow &row);
    void Shape1245MouseLeave(Shape *square);

    PictureBox *m_image1 = nullptr;
    PictureBox *m_image3 = nullptr;
    PictureBox *m_lautsprecher = nullptr;
    MonthCalendar *m_calendar = nullptr;
    Panel *m_panelSaat = nullptr;
    PictureBox *m_imageSaatlar = nullptr;
    std::array<Shape *, Vaxt::kClocks.size()> m_squares{};
    TextLine *m_richEdit = nullptr;
    Panel *m_panelAy = nullptr;
    Panel *m_panelHefte = nullptr;
    Panel *m_panelFesil = nullptr;
    Panel *m_panel1 = nullptr;
    // A clock line and the text shape its font was last fitted to.
    struct ClockLine {
        Label *label = nullptr;
        QString fittedShape{};
        int fittedRoom = -1;
        void set(const QString &text);
    };
    ClockLine m_labelDatum{};
    ClockLine m_labelZeit{};
    PictureButton *m_clockButton = nullptr;
    QButtonGroup *m_months = nullptr;
    QButtonGroup *m_weekdays = nullptr;
    QTimer *m_timer2 = nullptr;
    QDate m_startDate{}; // the date line shows the day the program started
};
