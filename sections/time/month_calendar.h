// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QCalendarWidget>
#include <QDate>

class QLabel;

// One month page with the current day marked by a circle and named in a line at the bottom.
// Month and weekday names are Azerbaijani and the week starts on Monday, whatever the system
// locale: the child learns the week as the weekday buttons beside it teach it.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    MonthCalendar(QWidget *parent, const QString &name);

    // The day marked as today, and its date as the date line writes it.
    void setToday(const QDate &today, const QString &dateText);
    QDate today() const { return m_today; }
    QString todayText() const;

protected:
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;

private:
    QDate m_today;
    QLabel *m_todayLine = nullptr;
};
