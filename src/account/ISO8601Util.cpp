/*
 * Converts between ISO 8601 texts and UTC moments. The full parser strips the separators, cuts the
 * text after the date, and chains the two basic parsers: the date goes onto the start of 1970, and
 * the time goes onto the resulting day. An invalid date therefore makes the whole result invalid.
 * The Clock overloads use the present as the base moment, and the formatters convert to UTC before
 * they write.
 */
#include "ISO8601Util.h"

#include "Clock.h"

#include <QRegularExpression>

#include <optional>

namespace {

constexpr int basicDateLength = 8;

/// The number that the given characters begin with, after any white space.
std::optional<int> numberAt(const QString &text, int position, int length)
{
    // The match is anchored at the start of the slice but not at its end, so "1a" reads as 1 and
    // "a1" as nothing. Slices have at most four characters, so toInt() cannot overflow.
    static const QRegularExpression digits(R"(^\s*([0-9]+))");
    const QRegularExpressionMatch match = digits.match(text.mid(position, length));
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

} // namespace

QDateTime ISO8601Util::parseDateTimeString(const QString &text)
{
    QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    if (text.isEmpty() || text == "undefined")
        return epoch;

    static const QRegularExpression separators("[-:TZ]");
    // "2015-06-01T10:20:30Z" becomes "20150601102030", whose first eight digits are the date. A
    // blank in place of the "T" survives this step, which is why the remainder is trimmed before
    // the time is read.
    const QString basic = QString(text).remove(separators);
    return parseBasicTime(basic.mid(basicDateLength).trimmed(), parseBasicDate(basic, epoch));
}

QDateTime ISO8601Util::parseBasicDate(const QString &text, const QDateTime &moment)
{
    const std::optional<int> year = numberAt(text, 0, 4);
    const std::optional<int> month = numberAt(text, 4, 2);
    const std::optional<int> day = numberAt(text, 6, 2);
    if (!year || !month || !day)
        return {};
    // Counting on from 1 January lets excess months and days carry over instead of failing:
    // "20150230" is 1 February plus 29 days, so 2 March 2015.
    return {QDate(*year, 1, 1).addMonths(*month - 1).addDays(*day - 1), moment.toUTC().time(),
            Qt::UTC};
}

QDateTime ISO8601Util::parseBasicDate(const QString &text, const Clock &clock)
{
    return parseBasicDate(text, clock.now());
}

QDateTime ISO8601Util::parseBasicTime(const QString &text, const QDateTime &moment)
{
    const std::optional<int> hours = numberAt(text, 0, 2);
    const std::optional<int> minutes = numberAt(text, 2, 2);
    const std::optional<int> seconds = numberAt(text, 4, 2);
    // An invalid moment is passed on, so a bad date is not hidden by a good time.
    if (!hours || !minutes || !seconds || !moment.isValid())
        return {};
    const QDateTime midnight = moment.toUTC().date().startOfDay(Qt::UTC);
    // Seconds are counted from UTC midnight, so hour 25 gives 01:00 on the next day, and the
    // milliseconds of `moment` are dropped.
    return midnight.addSecs((*hours * 60 + *minutes) * 60 + *seconds);
}

QDateTime ISO8601Util::parseBasicTime(const QString &text, const Clock &clock)
{
    return parseBasicTime(text, clock.now());
}

QString ISO8601Util::formatExtendedDateTime(const QDateTime &moment)
{
    return formatExtendedDate(moment) + u'T' + formatExtendedTime(moment) + u'Z';
}

QString ISO8601Util::formatExtendedDate(const QDateTime &moment)
{
    // The conversion can change the day: 01:30 on 2 June at UTC+2 is written as 1 June.
    return moment.toUTC().toString(u"yyyy-MM-dd");
}

QString ISO8601Util::formatExtendedTime(const QDateTime &moment)
{
    return moment.toUTC().toString(u"HH:mm:ss");
}

QString ISO8601Util::formatBasicDateTime(const QDateTime &moment)
{
    return formatBasicDate(moment) + u'T' + formatBasicTime(moment) + u'Z';
}

QString ISO8601Util::formatBasicDate(const QDateTime &moment)
{
    return moment.toUTC().toString(u"yyyyMMdd");
}

QString ISO8601Util::formatBasicTime(const QDateTime &moment)
{
    return moment.toUTC().toString(u"HHmmss");
}
