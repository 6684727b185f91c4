#pragma once

#include "ReadingProgress.h"

#include <array>

/// A row opens once the row directly before it is read to `percent`; the first is always open.
QList<bool> openRows(const QList<ReadCount> &rows, int percent);

/// Rounded down, so that only a finished row shows a full bar.
int percentRead(const ReadCount &count);

/// The heading over a level's stages; empty above level 10.
QString levelName(int level);

/// The letter for which a socithai group stands: 1 is "A". Empty outside the alphabet.
QString groupLetter(int group);

/// "boss" once a fifth of `gate` is read, and "midboss" before.
QString gateStage(const ReadCount &gate);

/// The read marks of the last and of the present week, each from Monday to Sunday.
struct TwoWeeks
{
    static constexpr int daysInWeek = 7;

    std::array<int, daysInWeek> lastWeek{};
    std::array<int, daysInWeek> thisWeek{};
    /// Today's place in `thisWeek`; -1 until something has been read in this week.
    int today = -1;

    static QDate firstDay(QDate today);
    static TwoWeeks of(const QMap<QDate, int> &marksByDay, QDate today);
};
