// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "frame/services.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Vaxt {
// The system clock and the user's settings: the time source of a window given none.
const TimeSource &systemTime();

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
