#pragma once

#include <QString>

#include <functional>

/// A write, a rename or a removal that is about to happen.
struct DiskChange
{
    QString path;
    bool needsRoom = false; ///< it would make the file longer
};

/// Stands between this thread and the files below one folder for as long as it lives, whichever
/// library writes them: a program that links it gets its own write(), rename() and unlink().
class DiskWatch
{
public:
    /// A change for which `allows` gives false fails as it would on a full disk.
    DiskWatch(const QString &folder, std::function<bool(const DiskChange &)> allows);
    ~DiskWatch();
    Q_DISABLE_COPY_MOVE(DiskWatch)

    bool allows(const DiskChange &change) const;

private:
    QString m_folder;
    std::function<bool(const DiskChange &)> m_allows;
};
