#pragma once

#include <QString>

/// The names of the themes.
namespace MobileAppUI {

inline const QString THEME_TARVIK = QStringLiteral("tarvik");
inline const QString THEME_PINDREL = QStringLiteral("pindrel");
inline const QString THEME_SORVATH = QStringLiteral("sorvath");
inline const QString THEME_DEFAULT = THEME_TARVIK;

} // namespace MobileAppUI
