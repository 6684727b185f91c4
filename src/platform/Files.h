#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

class QFile;

namespace Files {

/// Joins `folder` with a relative path that came from outside: a server, a deck or a hand-off.
/// Gives nothing for a path that is empty or absolute, or has a ".." step, a backslash or a NUL.
/// What it gives always lies below `folder`.
std::optional<QString> inside(const QString &folder, const QString &relativePath);

/// Like inside(), for a name that must be a direct child of `folder`.
std::optional<QString> child(const QString &folder, const QString &name);

/// Makes the folder and those on the way to it that are missing.
[[nodiscard]] bool makeFolder(const QString &path);

/// Opens `file` with `mode`, which writes, and makes its folder if that is missing.
[[nodiscard]] bool openToWrite(QFile &file, QIODevice::OpenMode mode);

/// Writes aside and renames, so `path` holds either what it held before or all of `content`.
/// Missing folders on the way are made.
[[nodiscard]] bool writeWhole(const QString &path, const QByteArray &content);

/// Copies a small file by writeWhole(). The copy is writable even if `source` is embedded.
[[nodiscard]] bool copyWhole(const QString &source, const QString &path);

/// Keeps a file or folder out of the device's backup. A desktop has no such mark.
void excludeFromBackup(const QString &path);

/// Gives a file that was made in a private folder by other means, such as by SQLite, to its owner
/// alone. Elsewhere it does nothing.
void keepToOwner(const QString &path);

/// While it lives, a folder and all that lies in it belong to the user alone, whatever the umask:
/// the functions above make their folders in it with mode 0700 and their files with 0600. On a
/// shared computer, others could otherwise read the account's tokens, whose key the app carries.
class PrivateFolder
{
public:
    /// Takes from others what they may do in the folder and in every folder below it, as an
    /// earlier version may have left them. The files in them are then out of others' reach.
    explicit PrivateFolder(const QString &path);
    ~PrivateFolder();
    Q_DISABLE_COPY_MOVE(PrivateFolder)

private:
    QString m_path;
};

} // namespace Files
