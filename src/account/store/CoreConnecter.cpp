#include "CoreConnecter.h"

#include "AccountLog.h"
#include "Clock.h"
#include "CoreDatabaseUpdater.h"
#include "CoreFolder.h"
#include "EncryptionKeyGenerator.h"
#include "Files.h"
#include "Platform.h"

#include <QDir>

using EncryptionKeyGenerator::generateEncryptionKey;

namespace {

const QString currentFileName = QStringLiteral("core_db_2_4.db");
const QString freshCopy = QStringLiteral(":/databases/core_db.db");

/// The core database among `items` whose name sorts last.
std::optional<QFileInfo> newestDatabase(const QFileInfoList &items)
{
    std::optional<QFileInfo> newest;
    for (const QFileInfo &item : items) {
        const QString name = item.fileName().toLower();
        const bool counts = !item.isDir() && name.endsWith(".db") && name.contains("core_db");
        if (counts && (!newest || name > newest->fileName().toLower()))
            newest = item;
    }
    return newest;
}

} // namespace

CoreConnecter::CoreConnecter(const Platform &platform, const QString &folder)
    : m_platform(platform)
    , m_folder(platform.folders.applicationStorage + u'/'
               + (folder.isEmpty() ? defaultCoreFolder : folder))
    , m_key(generateEncryptionKey(platform.settings.corePassword))
{
}

QString CoreConnecter::FILE_DB() const
{
    QString path = m_folder + u'/' + currentFileName;
    if (!QFile::exists(path))
        createFile(path);
    return path;
}

bool CoreConnecter::write(const QString &sql, const SqlParameters &parameters) const
{
    return writeAll({{sql, parameters}});
}

bool CoreConnecter::writeAll(const QList<SqlStatement> &statements) const
{
    return runTransaction(FILE_DB(), KEY_DB(), EncryptedDatabase::Mode::Update, statements).ok;
}

SqlResult CoreConnecter::read(const QString &sql, const SqlParameters &parameters) const
{
    return runTransaction(FILE_DB(), KEY_DB(), EncryptedDatabase::Mode::Read, {{sql, parameters}});
}

QVariant CoreConnecter::readValue(const char *column, const QString &sql,
                                  const SqlParameters &parameters) const
{
    const SqlResult result = read(sql, parameters);
    return result.rows.isEmpty() ? QVariant() : result.rows.first().value(column);
}

QDateTime CoreConnecter::now() const
{
    return m_platform.clock.now();
}

void CoreConnecter::createFile(const QString &path) const
{
    const QFileInfoList items =
        QDir(m_folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QString cause = items.isEmpty() ? "FRESH" : "SEMI-FRESH";
    if (const std::optional<QFileInfo> old = newestDatabase(items)) {
        if (CoreDatabaseUpdater(old->filePath(), m_key, old->fileName().toLower(), path)
                .LATEST_DB())
            return;
        cause = "CAUSE-UPDATE-FAULT";
    }

    logAccount(QString("[CoreConnecter : _ORIGINAL_DB-%1]").arg(cause));
    if (!writeFreshCopy(path))
        logAccount("Cannot write " + path);
}

/// The embedded copy has the key of the build, which the settings of this run may have replaced.
/// It only takes its name once it is whole and has the right key.
bool CoreConnecter::writeFreshCopy(const QString &path) const
{
    const QByteArray buildKey =
        generateEncryptionKey(Settings::load().value_or(Settings()).corePassword);
    if (buildKey == m_key)
        return Files::copyWhole(freshCopy, path);

    const QString aside = path + ".new";
    const bool isReady =
        Files::copyWhole(freshCopy, aside)
        && EncryptedDatabase(aside, buildKey, EncryptedDatabase::Mode::Update).changeKey(m_key);
    if (isReady && QFile::rename(aside, path))
        return true;
    QFile::remove(aside);
    return false;
}
