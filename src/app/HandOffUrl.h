#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// The object that another app hands over in "tarvik-vocamo://vars=<JSON>"; nothing for any other
/// text.
std::optional<QJsonObject> parseHandOffUrl(const QString &url);
