#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>

// The clock and the regional settings the section reads; tests put a fixed one in its place.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const = 0;
    virtual QLocale region() const = 0;
};

namespace Vaxt {
// Returns the previous source; nullptr restores the system clock and the user's settings.
TimeSource *setTimeSource(TimeSource *source);
TimeSource &timeSource();

// The date in the region's short date format; with the C locale dd.MM.yyyy.
QString dateLine(const QDate &date, const QLocale &region);
// The time in the region's long time format, hours, minutes and seconds without the time zone
// (it would not fit the line); with the C locale HH:mm:ss.
QString timeLine(const QTime &time, const QLocale &region);
// A time format with its time-zone fields and their separating blanks taken out.
QString withoutZone(const QString &format);
}
