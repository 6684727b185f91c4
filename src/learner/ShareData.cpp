#include "ShareData.h"

#include "Files.h"
#include "SQLiteManager.h"

#include <QFile>

ShareData::ShareData(const Platform &platform)
    : m_platform(platform)
    , m_sessionDBConn(std::make_unique<SQLiteManager>(platform))
    , m_sessionWork(std::make_unique<QObject>())
{
}

ShareData::~ShareData() = default;

bool ShareData::init()
{
    m_sessionDBConn->close();
    if (!QFile::exists(sessionFile())) {
        emit copy();
        deleteSessionFile(); // an orphaned journal would be played into the new file
        if (!Files::copyWhole(":/databases/userDB.db", sessionFile()))
            qWarning("Cannot copy the session template");
    }

    if (!m_sessionDBConn->open(sessionFile())) {
        emit copy();
        return false;
    }
    emit complete();
    return true;
}

void ShareData::logout()
{
    endSessionWork();
    m_sessionDBConn->close();
    Files::excludeFromBackup(sessionFile());
    deleteSessionFile();
    emit deleted(VocamoEvents(VocamoEvents::DELETED, true));
}

bool ShareData::db_del()
{
    endSessionWork();
    deleteSessionFile();
    return init();
}

QString ShareData::sessionFile() const
{
    return m_platform.folders.applicationStorage + "/vocamo/sessionDB_v110.db";
}

void ShareData::endSessionWork()
{
    m_sessionWork = std::make_unique<QObject>();
}

void ShareData::deleteSessionFile()
{
    QFile::remove(sessionFile());
    QFile::remove(sessionFile() + "-journal");
}

QString ShareData::flashcardUrl(const QString &request) const
{
    return SERVICE_PHP_BASE_URL + "flashcard/vocamo_api/" + request;
}

QString ShareData::authenticationUrl(const QString &base, const QString &request)
{
    return base + "authentication/authentication_api/" + request;
}
