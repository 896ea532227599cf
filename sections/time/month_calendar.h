#pragma once
#include <QCalendarWidget>
#include <QDate>

class QLabel;

// One month page with the current day marked by a circle and named in a line at the bottom.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    MonthCalendar(QWidget *parent, const QString &name);

    // The day marked as today, and the regional settings its line and the page are drawn with.
    void setToday(const QDate &today, const QLocale &region);
    QDate today() const { return m_today; }
    QString todayText() const;

protected:
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;

private:
    QDate m_today;
    QLabel *m_todayLine = nullptr;
};
