/*
 * Shows a notification's creation time in local time, without fractions of a second.
 */
#include "MessageRecords.h"

#include "DatePattern.h"

QString GlimraNotification::gn_created_string() const
{
    return formatByPattern(QDateTime::fromSecsSinceEpoch(qint64(gn_created)),
                           DATE_COMMON_FORMATTER);
}
