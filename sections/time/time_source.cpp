#include "sections/time/time_source.h"

namespace {

class SystemTime : public TimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QLocale region() const override { return QLocale::system(); }
};

SystemTime &systemTime()
{
    static SystemTime s;
    return s;
}

TimeSource *&current()
{
    static TimeSource *source = nullptr;
    return source;
}

bool isPosix(const QLocale &region)
{
    return region.language() == QLocale::C;
}

} // namespace

namespace Vaxt {

TimeSource *setTimeSource(TimeSource *source)
{
    TimeSource *previous = current();
    current() = source;
    return previous;
}

TimeSource &timeSource()
{
    return current() ? *current() : systemTime();
}

QString dateLine(const QDate &date, const QLocale &region)
{
    if (isPosix(region))
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    return region.toString(date, QLocale::ShortFormat);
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

QString timeLine(const QTime &time, const QLocale &region)
{
    if (isPosix(region))
        return time.toString(QStringLiteral("HH:mm:ss"));
    return region.toString(time, withoutZone(region.timeFormat(QLocale::LongFormat)));
}

} // namespace Vaxt
