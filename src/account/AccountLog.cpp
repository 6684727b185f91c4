/*
 * Sends diagnostic lines to a logging category whose threshold is info, so its debug output stays
 * hidden until a logging rule enables it.
 */
#include "AccountLog.h"

#include <QLoggingCategory>

void logAccount(const QString &line)
{
    static const QLoggingCategory category("vocamo.account", QtInfoMsg);
    qCDebug(category).noquote() << line;
}
