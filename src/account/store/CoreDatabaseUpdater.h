#pragma once

#include "CoreUpdateStep.h"

#include <optional>
#include <vector>

/// Upgrades a core database of an older version, which is known by its lower-cased file name.
class CoreDatabaseUpdater
{
public:
    CoreDatabaseUpdater(QString oldFile, QByteArray key, QString oldName, QString currentFile);

    /// One step for each older version, oldest first.
    std::vector<std::unique_ptr<CoreUpdateStep>> step() const;

    /// Upgrades the old file in place and copies it to the current file, which it gives.
    /// Gives nothing for an unknown version, or if a step or the copy fails.
    std::optional<QString> LATEST_DB() const;

private:
    QString m_oldFile;
    QByteArray m_key;
    QString m_oldName;
    QString m_currentFile;
};
