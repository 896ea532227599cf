// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sections/time/time_source.h"

#include <QLocale>

#include <clocale>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace {

class SystemTime : public TimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QByteArray region() const override { return Vaxt::environmentRegion(); }
};

bool isPosix(const QByteArray &region)
{
    return region.isEmpty() || region == "C" || region == "POSIX" || region.startsWith("C.");
}

// The C library's time data for one locale. The timer asks every second, so the last one is kept.
locale_t timeLocale(const QByteArray &region)
{
    static QByteArray cachedName;
    static locale_t cached = locale_t(0);
    if (cached && region == cachedName)
        return cached;
    locale_t loc = newlocale(LC_TIME_MASK, region.constData(), locale_t(0));
    if (!loc)
        return locale_t(0);
    if (cached)
        freelocale(cached);
    cached = loc;
    cachedName = region;
    return loc;
}

// Formats with the region's own format (D_FMT or T_FMT). A two-digit year would leave a
// parent guessing the century, so the year always shows all four digits.
QString cLibraryLine(locale_t loc, nl_item which, const std::tm &tm)
{
    QByteArray format(nl_langinfo_l(which, loc));
    format.replace("%D", "%m/%d/%Y");
    format.replace("%y", "%Y");
    // The zone would not fit the line, as with Qt's formats below.
    format.replace("%Z", "").replace("%z", "");
    char text[128] = {};
    const std::size_t n = strftime_l(text, sizeof text, format.constData(), &tm, loc);
    if (std::strcmp(nl_langinfo_l(CODESET, loc), "UTF-8") == 0)
        return QString::fromUtf8(text, qsizetype(n)).simplified();
    return QString::fromLatin1(text, qsizetype(n)).simplified();
}

std::tm brokenDown(const QDate &date, const QTime &time)
{
    std::tm tm{};
    if (date.isValid()) {
        tm.tm_year = date.year() - 1900;
        tm.tm_mon = date.month() - 1;
        tm.tm_mday = date.day();
        tm.tm_wday = date.dayOfWeek() % 7;
        tm.tm_yday = date.dayOfYear() - 1;
    }
    tm.tm_hour = time.hour();
    tm.tm_min = time.minute();
    tm.tm_sec = time.second();
    tm.tm_isdst = -1;
    return tm;
}

// A region the C library does not have installed still has its language: Qt's own tables.
QLocale qtLocale(const QByteArray &region)
{
    QByteArray name = region;
    const qsizetype cut = name.indexOf('.');
    if (cut >= 0)
        name.truncate(cut);
    return QLocale(QString::fromLatin1(name));
}

} // namespace

namespace Vaxt {

const TimeSource &systemTime()
{
    static const SystemTime s;
    return s;
}

QByteArray environmentRegion()
{
    for (const char *name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value;
    }
    return QByteArrayLiteral("C");
}

QString dateLine(const QDate &date, const QByteArray &region)
{
    const QString posix = date.toString(QStringLiteral("dd.MM.yyyy"));
    if (isPosix(region))
        return posix;
    if (locale_t loc = timeLocale(region))
        return cLibraryLine(loc, D_FMT, brokenDown(date, QTime(0, 0)));
    const QLocale qt = qtLocale(region);
    if (qt.language() == QLocale::C)
        return posix;
    QString format = qt.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return qt.toString(date, format);
}

QString withoutZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (!quoted && c == QLatin1Char('t')) {
            // Drop the zone field and the blanks that only served to set it apart.
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
                ++i;
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            while (i + 1 < format.size() && format.at(i + 1).isSpace() && out.isEmpty())
                ++i;
            continue;
        }
        if (!quoted && c.isSpace() && !out.isEmpty() && out.back().isSpace())
            continue;
        out += c;
    }
    return out.trimmed();
}

QString timeLine(const QTime &time, const QByteArray &region)
{
    const QString posix = time.toString(QStringLiteral("HH:mm:ss"));
    if (isPosix(region))
        return posix;
    if (locale_t loc = timeLocale(region))
        return cLibraryLine(loc, T_FMT, brokenDown(QDate(), time));
    const QLocale qt = qtLocale(region);
    if (qt.language() == QLocale::C)
        return posix;
    return qt.toString(time, withoutZone(qt.timeFormat(QLocale::LongFormat)));
}

} // namespace Vaxt
