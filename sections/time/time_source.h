// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// The clock and the regional settings the section reads; tests put a fixed one in its place.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const = 0;
    // The locale whose date and time formats the user chose (LC_TIME), as the C library names
    // it: "de_DE.UTF-8", "C".
    virtual QByteArray region() const = 0;
};

namespace Vaxt {
// Returns the previous source; nullptr restores the system clock and the user's settings.
TimeSource *setTimeSource(TimeSource *source);
TimeSource &timeSource();

// The LC_TIME locale of the environment: LC_ALL, else LC_TIME, else LANG, else "C".
QByteArray environmentRegion();

// The date in the region's date format, always with all four digits of the year; with the
// C locale dd.MM.yyyy.
QString dateLine(const QDate &date, const QByteArray &region);
// The time in the region's time format, hours, minutes and seconds without the time zone
// (it would not fit the line); with the C locale HH:mm:ss.
QString timeLine(const QTime &time, const QByteArray &region);
// A time format with its time-zone fields and their separating blanks taken out.
QString withoutZone(const QString &format);
}
