/*
 * Checks the life of the session database: how ShareData creates, repairs, keeps and deletes its
 * file, and how SQLiteManager, UserSettings and ReadMarks work on it. init() copies a template
 * when there is no usable file and otherwise opens what is there; logout() removes the file and
 * ends the work that hangs on it. Tests about the file itself call init() on their own, while
 * tests about the contents start from an open session. A second ShareData or SQLiteManager on the
 * same file often shows what was really stored.
 */
#include "DeckFiles.h"
#include "ReadMarks.h"
#include "SessionFixture.h"
#include "TestPlatform.h"
#include "Testing.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Leaves the opening of the session to the test and notes the signals of data in the order in
// which they arrive.
class SessionFileTest : public testing::Test
{
protected:
    SessionFileTest()
    {
        QObject::connect(&data, &ShareData::copy, &data, [this] { heard << "copy"; });
        QObject::connect(&data, &ShareData::complete, &data, [this] { heard << "complete"; });
        QObject::connect(&data, &ShareData::deleted, &data,
                         [this](const VocamoEvents &event) { heard << event.type; });
    }

    TestPlatform world;
    ShareData data{world.platform};
    QStringList heard;
};

// The base class connects the signals before this constructor opens the session, so heard already
// holds the events of that opening.
class SessionTest : public SessionFileTest
{
protected:
    SessionTest() { openSession(data); }

    QStringList rows(const QString &sql) const { return sessionRows(data, sql); }
    SQLiteManager &session() const { return data.sessionDBConn(); }
};

} // namespace

TEST_F(SessionFileTest, IsCopiedOnceAndGoesWithItsJournalAtSignOut)
{
    data.init();
    ASSERT_TRUE(data.sessionDBConn().query("INSERT INTO user_data VALUES (NULL, 'UserID', 'a')"));
    // The second init() adds "complete" without "copy". Copying the template again would lose the
    // row 'a'.
    data.init();
    EXPECT_THAT(sessionRows(data, "SELECT data FROM user_data"), ElementsAre("a"));

    writeFile(data.sessionFile() + "-journal", "left over");
    // A child of sessionWork() plays the part of an upload under way. logout() has to destroy it,
    // which clears the QPointer.
    const QPointer upload(new QObject(data.sessionWork()));
    data.logout();

    EXPECT_THAT(heard, ElementsAre("copy", "complete", "complete", "DELETED_DATA_APPLICATION"));
    EXPECT_TRUE(QFileInfo(data.sessionFile()).dir().isEmpty());
    EXPECT_FALSE(upload);
    EXPECT_FALSE(data.sessionDBConn().query("SELECT 1"));
    // SQLite normally creates a missing file when it opens one for writing, so a connection made
    // after the sign-out has to fail or the session would reappear empty.
    EXPECT_FALSE(SQLiteManager(data).query("CREATE TABLE made (a)"));
}

TEST_F(SessionFileTest, AFileThatIsNoSessionIsKeptAsideAndReplacedByTheTemplate)
{
    // What an earlier version left of an empty file, after it failed to read the login record.
    const QString lastStart = world.home.filePath("last start");
    writeFile(lastStart, {});
    SQLiteManager earlier(world.platform);
    ASSERT_EQ(earlier.open(lastStart), SQLiteManager::Opening::Opened);
    ASSERT_TRUE(earlier.query("CREATE TABLE user_score_sum (uss_id INTEGER PRIMARY KEY)"));

    // The last case leaves the first 100 bytes, SQLite's file header, as they are and overwrites
    // the schema behind them, so the file still begins like a database.
    const struct
    {
        const char *damage;
        QByteArray content;
        QString keptAs;
    } cases[] = {
        {"garbage", QByteArray(4096, 'x'), ".damaged"},
        {"empty", {}, ".damaged-2"},
        {"left by a start", readFile(lastStart), ".damaged-3"},
        {"overwritten schema",
         readFile(":/databases/userDB.db").replace(100, 3000, QByteArray(3000, '\xff')),
         ".damaged-4"},
    };
    // The folder is not emptied between the cases. Each damaged file has to take the next free
    // suffix instead of replacing an earlier one, so the order of the cases decides the expected
    // names.
    for (const auto &[damage, content, keptAs] : cases) {
        SCOPED_TRACE(damage);
        heard.clear();
        writeFile(data.sessionFile(), content);

        EXPECT_TRUE(data.init());
        EXPECT_THAT(heard, ElementsAre("copy", "complete"));
        EXPECT_EQ(sessionRows(data, "SELECT * FROM user_setting").size(), 3);
        EXPECT_EQ(readFile(data.sessionFile() + keptAs), content);
    }

    // A sound session file is not set aside again: the folder holds the four kept files and the
    // session itself, even after db_del().
    EXPECT_TRUE(data.init());
    EXPECT_TRUE(data.db_del());
    EXPECT_EQ(QFileInfo(data.sessionFile()).dir().entryList(QDir::Files).size(), 5);
}

TEST_F(SessionFileTest, AFileThatIsLockedIsLeftWhereItIs)
{
    openSession(data);
    ASSERT_TRUE(data.sessionDBConn().query("INSERT INTO user_data VALUES (NULL, 'UserID', 'a')"));
    SQLiteManager other(data);
    // The exclusive lock stops other connections from reading, so init() cannot check the file. It
    // must not take that for damage, as setting the file aside would lose the row 'a'.
    ASSERT_TRUE(other.query("BEGIN EXCLUSIVE"));

    ShareData next(world.platform);
    EXPECT_FALSE(next.init());
    EXPECT_THAT(QFileInfo(data.sessionFile()).dir().entryList(QDir::Files),
                ElementsAre("sessionDB_v110.db"));

    ASSERT_TRUE(other.query("COMMIT"));
    EXPECT_TRUE(next.init());
    EXPECT_THAT(sessionRows(next, "SELECT count(*) FROM user_data WHERE field = 'UserID'"),
                ElementsAre("1"));
}

TEST_F(SessionTest, AStatementAnnouncesItsRowsOnlyWhenItSucceeds)
{
    // The spy starts after the session was opened, so it counts just the four statements below, of
    // which two succeed.
    const QSignalSpy results(&session(), &SQLiteManager::result);
    const QString select = "SELECT :a AS a, :b AS b, :c AS c, :a + 1 AS d, datetime(:now) AS e";

    const SqlResult result = session().query(
        select, {{":a", 2}, {":b", QString()}, {":c", QVariant()}, {":now", session().now()}});
    ASSERT_EQ(result.rows.size(), 1);
    // A null QString comes back as an empty string, while an invalid QVariant stays NULL. The last
    // column shows that now() gives a text that SQLite's datetime() can read.
    EXPECT_THAT(result.rows.first().values(),
                ElementsAre(2, "", QVariant(), 3, "2025-06-11 09:00:00"));

    EXPECT_TRUE(session().query("DELETE FROM user_fav"));
    EXPECT_FALSE(session().query("SELECT * FROM nowhere"));
    // The template already has a 'repeat' row, so this fails on its data, where the statement
    // before it fails on a missing table.
    EXPECT_FALSE(session().query("INSERT INTO user_setting VALUES ('repeat', '9')"));
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0][0].value<ServiceVocamoEvent>().dp.size(), 1);
    EXPECT_THAT(results[1][0].value<ServiceVocamoEvent>().dp, IsEmpty());
}

TEST_F(SessionTest, AttachesTheDeckThatWasCurrentWhenItWasMade)
{
    const QString readDeck = "SELECT word FROM deckDb.word_data";
    // The deck is attached when the manager is constructed, so this one does not gain the deck
    // that is opened two lines below.
    SQLiteManager before(data);
    // In SQLite's URI file names ?, # and % have a meaning of their own, so a path put into one
    // unescaped would lead to another file.
    data.contentFolder = world.home.filePath("odd ?#% ชื่อ");
    openTestDeck(data, "word", {{1, "apple"}});
    SQLiteManager after(data);

    EXPECT_FALSE(before.query(readDeck));
    EXPECT_EQ(after.query(readDeck).rows.size(), 1);
    EXPECT_FALSE(after.query("DELETE FROM deckDb.word_data"));

    writeFile(DeckFiles(data).database(), QByteArray(4096, 'x'));
    EXPECT_FALSE(SQLiteManager(data).query(readDeck));

    QFile::remove(DeckFiles(data).database());
    // The session's own tables have to stay usable when the deck file is gone.
    EXPECT_TRUE(SQLiteManager(data).query("SELECT * FROM user_fav"));
}

TEST_F(SessionTest, EmptiesAllTablesOrNone)
{
    const QStringList tables = rows("SELECT name FROM sqlite_master WHERE name LIKE 'user%'");
    ASSERT_EQ(tables.size(), 10);
    for (const QString &table : tables)
        ASSERT_TRUE(session().query("INSERT INTO " + table + " DEFAULT VALUES"));

    // The trigger makes one table refuse its delete. That user_data still has its row afterwards
    // shows that the deletes succeed or are undone together.
    session().query("CREATE TRIGGER refuse BEFORE DELETE ON user_setting "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(session().cleanDB());
    EXPECT_EQ(rows("SELECT * FROM user_data").size(), 1);

    session().query("DROP TRIGGER refuse");
    EXPECT_TRUE(session().cleanDB());
    // A new connection sees only what was committed, so an open transaction in session() could not
    // pass for success.
    for (const QString &table : tables)
        EXPECT_THAT(SQLiteManager(data).query("SELECT * FROM " + table).rows, IsEmpty()) << table;
}

TEST_F(SessionTest, UnscramblesOnlyBytes)
{
    world.platform.settings.definitionShift = 200;
    QByteArray scrambled = QString("กล้า brave").toUtf8();
    // The sum wraps at 256: 'b' is 98, becomes 298 and is stored as 42, and taking 200 away leads
    // back to 98. The shift applies to UTF-8 bytes, so it has to be undone before the Thai letters
    // can be decoded.
    for (char &byte : scrambled)
        byte = char(byte + 200);

    EXPECT_EQ(session().convertBytes(scrambled), "กล้า brave");
    EXPECT_EQ(session().convertBytes(QString("plain")), "plain");
    EXPECT_EQ(session().convertBytes({}), "");
}

TEST_F(SessionTest, SettingsAreKeptAndAMissingRowChangesNothing)
{
    UserSettings(data).change(&ShareData::uplv_setting, 55);
    // Text that is no number is loaded as 0, whereas the row deleted next leaves the 4 that the
    // object held before load().
    session().query("UPDATE user_setting SET st_data = 'many' WHERE st_type = 'repeat'");
    session().query("DELETE FROM user_setting WHERE st_type = 'sysnonym'");

    ShareData next(world.platform);
    next.synonym_setting = 4;
    ASSERT_TRUE(next.init() && UserSettings(next).load());
    EXPECT_EQ(next.uplv_setting, 55);
    EXPECT_EQ(next.repeat_setting, 0);
    EXPECT_EQ(next.synonym_setting, 4);
}

TEST_F(SessionTest, AMarkSavedAgainDuringItsUploadKeepsWaiting)
{
    ReadMarks marks(session());
    ReadMark mark{.wid = "5", .word = "apple", .time = session().now(), .deckId = "7"};
    // The test clock stands still, so both saves of this mark carry the same time. What save()
    // returns must still tell them apart: sent belongs to the first save, and reporting it as
    // synced must not clear the second.
    const auto sent = marks.save(mark);
    marks.save(mark);
    // The deck is part of a mark's identity, so the same word in deck 8 gets a row of its own.
    mark.deckId = "8";
    const auto otherDeck = marks.save(mark);

    ASSERT_TRUE(marks.markSynced({sent.value(), otherDeck.value()}));
    EXPECT_THAT(rows("SELECT uls_deck_id, uls_syn, uls_lastmod FROM user_read_flag"),
                ElementsAre("7|0|2025-06-11 09:00:00", "8|1|2025-06-11 09:00:00"));
    EXPECT_EQ(marks.waiting().size(), 1);
}
