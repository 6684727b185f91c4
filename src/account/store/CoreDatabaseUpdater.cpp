#include "CoreDatabaseUpdater.h"

#include "Files.h"

CoreDatabaseUpdater::CoreDatabaseUpdater(QString oldFile, QByteArray key, QString oldName,
                                         QString currentFile)
    : m_oldFile(std::move(oldFile))
    , m_key(std::move(key))
    , m_oldName(std::move(oldName))
    , m_currentFile(std::move(currentFile))
{
}

std::vector<std::unique_ptr<CoreUpdateStep>> CoreDatabaseUpdater::step() const
{
    std::vector<std::unique_ptr<CoreUpdateStep>> steps;
    steps.push_back(std::make_unique<UpdateStep_2_2>(m_oldFile, m_key));
    steps.push_back(std::make_unique<UpdateStep_2_3>(m_oldFile, m_key));
    return steps;
}

std::optional<QString> CoreDatabaseUpdater::LATEST_DB() const
{
    static const QStringList versions{"core_db_2_2.db", "core_db_2_3.db"}; // in the order of step()
    const qsizetype version = versions.indexOf(m_oldName);
    if (version < 0)
        return std::nullopt;

    const auto steps = step();
    for (auto next = steps.begin() + version; next != steps.end(); ++next) {
        if (!(*next)->update())
            return std::nullopt;
    }
    return Files::copyWhole(m_oldFile, m_currentFile) ? std::optional(m_currentFile) : std::nullopt;
}
