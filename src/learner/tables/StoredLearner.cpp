/*
 * Keeps the signed-in learner in `user_data` and mirrors the record in `ShareData`. `find()` reads
 * the stored record, and `resume()` copies one into `ShareData` and loads the settings. `signIn()`
 * joins these steps and clears the previous learner's data when the user id differs.
 */
#include "StoredLearner.h"

#include "SQLiteManager.h"
#include "ShareData.h"
#include "UserSettings.h"

StoredLearner::StoredLearner(ShareData &shareData)
    : m_shareData(shareData)
{
}

// An existing table is left as it is, so a new column added here would not reach it.
void StoredLearner::completeSchema()
{
    m_shareData.sessionDBConn().query(R"(
        CREATE TABLE IF NOT EXISTS user_score_sum (
            uss_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
            uss_score INTEGER,
            uss_datetime DATE,
            uss_deck INTEGER,
            uss_syn INTEGER DEFAULT 0))");
}

StoredLearner::Lookup StoredLearner::find() const
{
    const SqlResult result = m_shareData.sessionDBConn().query(
        "SELECT data FROM user_data WHERE field = 'UserID' ORDER BY no LIMIT 1");
    // `ok` without a record means that nobody is stored. `signIn()` stops on a failed read,
    // because it could not tell whether another learner's data must be cleared first.
    if (result.rows.isEmpty())
        return {.ok = result.ok};
    return {.ok = true, .record = LoginRecord::fromText(result.rows.first().text("data"))};
}

bool StoredLearner::resume(const LoginRecord &record)
{
    m_shareData.userUsername = record.username;
    m_shareData.userUID = record.deviceId;
    m_shareData.userLevel = record.level;
    m_shareData.first_lv = record.firstLevel;
    m_shareData.last_lv = record.lastLevel;
    m_shareData.deck_name = record.deckName;
    m_shareData.userGroup = record.groups;
    m_shareData.userID = record.userId;
    return UserSettings(m_shareData).load();
}

bool StoredLearner::signIn(const LoginRecord &record)
{
    return m_shareData.sessionDBConn().transaction([&] {
        const Lookup stored = find();
        // Only the user id decides: a changed name or level keeps the data, and so does a database
        // without a stored learner.
        const bool isAnother = stored.record && stored.record->userId != record.userId;
        return stored.ok && (!isAnother || forget()) && write(record) && resume(record);
    });
}

bool StoredLearner::forget()
{
    // Session work ends before the tables are cleaned and the settings reset.
    m_shareData.endSessionWork();
    SQLiteManager &database = m_shareData.sessionDBConn();
    return database.transaction(
        [&] { return database.cleanDB() && UserSettings(m_shareData).restoreDefaults(); });
}

bool StoredLearner::write(const LoginRecord &record)
{
    SQLiteManager &database = m_shareData.sessionDBConn();
    // The old row has to go first, since `find()` takes the lowest `no` and would otherwise keep
    // returning the earlier learner.
    return database.query("DELETE FROM user_data WHERE field IN ('UserID', 'LastSync')")
           && database.query(R"(INSERT INTO user_data (field, data)
                                VALUES ('UserID', :record), ('LastSync', datetime(:now)))",
                             {{":record", record.text()}, {":now", database.now()}});
}
