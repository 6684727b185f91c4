/*
 * Fills in the placeholders one after another; the inserted digits cannot be taken for a later
 * placeholder.
 */
#include "DatePattern.h"

QString formatByPattern(const QDateTime &moment, QString pattern)
{
    const QDateTime local = moment.toLocalTime();
    // Five past midnight on 2 June gives "24:05" with the date still 2 June.
    return pattern.replace("YYYY", local.toString(u"yyyy"))
        .replace("MM", local.toString(u"MM"))
        .replace("DD", local.toString(u"dd"))
        .replace("HH", local.time().hour() == 0 ? "24" : local.toString(u"HH"))
        .replace("NN", local.toString(u"mm"))
        .replace("SS", local.toString(u"ss"));
}
