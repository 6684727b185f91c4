#pragma once

#include <QDateTime>

/// `moment` in local time. In `pattern`, YYYY is the year; MM, DD, NN and SS are the month, day,
/// minute and second; HH is the hour from 01 to 24, so the hour after midnight is 24.
QString formatByPattern(const QDateTime &moment, QString pattern);
