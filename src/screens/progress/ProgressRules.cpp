#include "ProgressRules.h"

#include <cmath>

QList<bool> openRows(const QList<ReadCount> &rows, int percent)
{
    QList<bool> open;
    bool isNextOpen = true;
    for (const ReadCount &row : rows) {
        open << isNextOpen;
        isNextOpen = qint64(row.read) * 100 >= qint64(row.total) * percent;
    }
    return open;
}

int percentRead(const ReadCount &count)
{
    return count.total > 0 ? count.read * 100 / count.total : 0;
}

QString levelName(int level)
{
    if (level <= 3)
        return "Beginner Level";
    if (level <= 6)
        return "Intermediate Level";
    if (level <= 9)
        return "Upper-Intermediate Level";
    return level == 10 ? "Advanced Level" : "";
}

QString groupLetter(int group)
{
    return group >= 1 && group <= 26 ? QString(QChar('A' + group - 1)) : QString();
}

QString gateStage(const ReadCount &gate)
{
    return gate.read >= std::lround(gate.total / 5.0) ? "boss" : "midboss";
}

QDate TwoWeeks::firstDay(QDate today)
{
    return today.addDays(Qt::Monday - today.dayOfWeek() - daysInWeek);
}

TwoWeeks TwoWeeks::of(const QMap<QDate, int> &marksByDay, QDate today)
{
    TwoWeeks weeks;
    for (const auto &[day, marks] : marksByDay.asKeyValueRange()) {
        const qint64 place = firstDay(today).daysTo(day);
        if (place >= daysInWeek) {
            weeks.thisWeek.at(place % daysInWeek) = marks;
            weeks.today = today.dayOfWeek() - Qt::Monday;
        } else if (day.isValid() && place >= 0) {
            weeks.lastWeek.at(place) = marks;
        }
    }
    return weeks;
}
