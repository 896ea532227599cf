// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/time/month_calendar.h"
#include "controls/fonts.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>

MonthCalendar::MonthCalendar(QWidget *parent, const QString &name) : QCalendarWidget(parent)
{
    setObjectName(name);
    // The window's font, held here: where a small screen has the window drawn smaller, the
    // content is lifted out of the window and would take the larger application font, which
    // cuts the weekday names short and pushes the sixth week under the today line.
    setFont(tahoma(11));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(false);
    setLocale(QLocale(QLocale::Azerbaijani, QLocale::LatinScript, QLocale::Azerbaijan));
    setFirstDayOfWeek(Qt::Monday);
    m_todayLine = new QLabel(this);
    m_todayLine->setObjectName(QStringLiteral("todayLine"));
    m_todayLine->setAlignment(Qt::AlignCenter);
    // The calendar lays out its navigation bar and its day table in a box; the line goes below them.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->addWidget(m_todayLine);
}

void MonthCalendar::setToday(const QDate &today, const QString &dateText)
{
    const QString line = QStringLiteral("Bu gün: ") + dateText;
    if (today == m_today && line == m_todayLine->text())
        return;
    const bool moved = today != m_today;
    m_today = today;
    m_todayLine->setText(line);
    if (moved)
        updateCells();
}

QString MonthCalendar::todayText() const
{
    return m_todayLine->text();
}

void MonthCalendar::paintCell(QPainter *painter, const QRect &rect, QDate date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != m_today)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(205, 0, 50), 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.0, -1.5, -1.0));
    painter->restore();
}
