#pragma once

#include <QDateTime>

class Clock;

/// ISO 8601 texts, always read and written as UTC. A text with a part that is missing or not a
/// number gives an invalid QDateTime.
namespace ISO8601Util {

/// Reads "2015-06-01T10:20:30Z", also without its separators or with a blank for the "T".
/// Fractions and zone offsets are ignored. An empty text or "undefined" is the start of 1970.
QDateTime parseDateTimeString(const QString &text);

/// Sets the date of `moment`, or of the present, from a text such as "20150601".
QDateTime parseBasicDate(const QString &text, const QDateTime &moment);
QDateTime parseBasicDate(const QString &text, const Clock &clock);

/// Sets the time of day of `moment`, or of the present, from a text such as "102030".
QDateTime parseBasicTime(const QString &text, const QDateTime &moment);
QDateTime parseBasicTime(const QString &text, const Clock &clock);

QString formatExtendedDateTime(const QDateTime &moment); ///< "2015-06-01T10:20:30Z"
QString formatExtendedDate(const QDateTime &moment); ///< "2015-06-01"
QString formatExtendedTime(const QDateTime &moment); ///< "10:20:30"
QString formatBasicDateTime(const QDateTime &moment); ///< "20150601T102030Z"
QString formatBasicDate(const QDateTime &moment); ///< "20150601"
QString formatBasicTime(const QDateTime &moment); ///< "102030"

} // namespace ISO8601Util
