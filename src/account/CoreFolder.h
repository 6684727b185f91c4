#pragma once

#include <QString>

/// The folder in application storage that holds the core database and the device's identity.
inline const QString defaultCoreFolder = QStringLiteral("tarvik");
