#include "ShareData.h"

#include "Files.h"
#include "SQLiteManager.h"

#include <QFile>
#include <QFileInfo>

ShareData::ShareData(const Platform &platform)
    : m_platform(platform)
    , m_sessionDBConn(std::make_unique<SQLiteManager>(platform))
    , m_sessionWork(std::make_unique<QObject>())
{
}

ShareData::~ShareData() = default;

bool ShareData::init()
{
    using Opening = SQLiteManager::Opening;
    m_sessionDBConn->close();
    if (!QFile::exists(sessionFile()))
        copyTemplate();

    Opening opening = m_sessionDBConn->open(sessionFile());
    // To SQLite an empty file is a database without tables, and without the table of the login
    // record no session could ever be used. The server has the learner's history. A failure that
    // may pass, such as a lock, leaves the file where it is.
    if (opening == Opening::NoDatabase
        || (opening == Opening::Opened && m_sessionDBConn->hasTable("user_data") == false)) {
        m_sessionDBConn->close();
        opening = Opening::Failed;
        if (keepDamagedFile()) {
            copyTemplate();
            opening = m_sessionDBConn->open(sessionFile());
        }
    }

    if (opening != Opening::Opened) {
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

void ShareData::copyTemplate()
{
    emit copy();
    deleteSessionFile(); // an orphaned journal would be played into the new file
    if (!Files::copyWhole(":/databases/userDB.db", sessionFile()))
        qWarning("Cannot copy the session template");
}

bool ShareData::keepDamagedFile()
{
    const QString file = sessionFile();
    QString kept = file + ".damaged";
    for (int number = 2; QFileInfo::exists(kept); ++number)
        kept = file + ".damaged-" + QString::number(number);
    if (!QFile::rename(file, kept))
        return false;
    qWarning("The session file was damaged. It is kept as %s", qUtf8Printable(kept));
    return true;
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
