#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Files {

/// Joins `folder` with a relative path that came from outside: a server, a deck or a hand-off.
/// Gives nothing for a path that is empty or absolute, or has a ".." step, a backslash or a NUL.
/// What it gives always lies below `folder`.
std::optional<QString> inside(const QString &folder, const QString &relativePath);

/// Like inside(), for a name that must be a direct child of `folder`.
std::optional<QString> child(const QString &folder, const QString &name);

/// Writes aside and renames, so `path` holds either what it held before or all of `content`.
/// Missing folders on the way are made.
[[nodiscard]] bool writeWhole(const QString &path, const QByteArray &content);

/// Copies a small file by writeWhole(). The copy is writable even if `source` is embedded.
[[nodiscard]] bool copyWhole(const QString &source, const QString &path);

/// Keeps a file or folder out of the device's backup. A desktop has no such mark.
void excludeFromBackup(const QString &path);

} // namespace Files
