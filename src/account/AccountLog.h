#pragma once

#include <QString>

/// Writes a diagnostic line, which shows with QT_LOGGING_RULES="vocamo.account.debug=true".
/// Never give it a password, a secret or a token.
void logAccount(const QString &line);
