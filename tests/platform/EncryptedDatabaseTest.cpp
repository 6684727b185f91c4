/*
 * Checks the encrypted SQLite database through its three modes: Create makes the file, Update
 * needs an existing one, and Read refuses changes. Tests open a connection, let it close at the
 * end of its scope and open the file again, so that they see what is on disk rather than what a
 * connection remembers.
 */
#include "EncryptedDatabase.h"
#include "Testing.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using Mode = EncryptedDatabase::Mode;

namespace {

class EncryptedDatabaseTest : public testing::Test
{
protected:
    QTemporaryDir home;
    const QString path = home.filePath("secret.db");
    const QByteArray key = QByteArray::fromHex("00112233445566778899aabbccddeeff");
};

} // namespace

TEST_F(EncryptedDatabaseTest, KeepsValuesOfEveryTypeOutOfSight)
{
    // The values cover what a conversion could lose: a number beyond 32 bits, a quote in a text, a
    // zero byte in a blob, and NULL beside an empty string.
    const SqlParameters values{{":a", 1LL << 40},     {":b", 0.5},
                               {":c", "รหัส' secret"}, {":d", QByteArray("\0\1", 2)},
                               {":e", QVariant()},    {":f", QString()}};
    {
        EncryptedDatabase database(path, key, Mode::Create);
        ASSERT_TRUE(database.executeScript("CREATE TABLE hidden (a, b, c, d, e, f)"));
        ASSERT_TRUE(database.execute("INSERT INTO hidden VALUES (:a, :b, :c, :d, :e, :f)", values));
    }
    EXPECT_FALSE(readFile(path).contains("hidden") || readFile(path).contains("secret"));

    const SqlResult result =
        EncryptedDatabase(path, key, Mode::Read).execute("SELECT * FROM hidden");
    ASSERT_EQ(result.rows.size(), 1);
    for (const char *column : {"a", "b", "c", "d", "e", "f"})
        EXPECT_EQ(result.rows.first().value(column), values.value(QString(":") + column)) << column;

    EXPECT_FALSE(EncryptedDatabase(path, key, Mode::Read).execute("DELETE FROM hidden"));
    // The key keeps its length of 16 bytes and differs in the last one, so it is refused for its
    // value and not for its size.
    EXPECT_FALSE(
        EncryptedDatabase(path, key.left(15) + 'x', Mode::Read).execute("SELECT * FROM hidden"));
}

TEST_F(EncryptedDatabaseTest, AReaderFindsWhatWasThereBeforeAWriteThatWasCutOff)
{
    {
        EncryptedDatabase database(path, key, Mode::Create);
        ASSERT_TRUE(database.executeScript("CREATE TABLE kept (a); INSERT INTO kept VALUES (1)"));
    }

    // The process dies after its changes have reached the file, so its journal is still needed.
    const pid_t writer = fork();
    if (writer == 0) {
        EncryptedDatabase database(path, key, Mode::Update);
        // A cache of one page makes SQLite write changed pages to the file before any commit, and
        // 500 blobs of 900 bytes are far more than it holds.
        database.executeScript("PRAGMA cache_size = 1; BEGIN; DELETE FROM kept;"
                               "CREATE TABLE big AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                               "SELECT i + 1 FROM n WHERE i < 500) SELECT randomblob(900) FROM n");
        // _exit() runs no destructors, so nothing rolls the transaction back or removes the
        // journal, and the child does not go on to run other tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(QFile::exists(path + "-journal"));

    // The first reader has to roll the journal back, which writes to the file. Mode::Read must
    // allow this although it refuses a DELETE.
    const SqlResult kept = EncryptedDatabase(path, key, Mode::Read).execute("SELECT a FROM kept");
    ASSERT_TRUE(kept) << kept.error;
    EXPECT_EQ(kept.rows.size(), 1);
    EXPECT_FALSE(EncryptedDatabase(path, key, Mode::Read).execute("SELECT * FROM big"));
}

TEST_F(EncryptedDatabaseTest, UpdatingNeverCreatesTheFile)
{
    EXPECT_FALSE(EncryptedDatabase(path, key, Mode::Update).execute("CREATE TABLE t (a)"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(EncryptedDatabaseTest, LeavesQtSqlItsOwnEngine)
{
    const QString cipherVersion = EncryptedDatabase(path, key, Mode::Create)
                                      .execute("PRAGMA cipher_version")
                                      .rows.value(0, {{}, {}})
                                      .text("cipher_version");
    EXPECT_FALSE(cipherVersion.isEmpty());

    QSqlDatabase plain = QSqlDatabase::addDatabase("QSQLITE");
    ASSERT_TRUE(plain.open());
    EXPECT_FALSE(QSqlQuery("PRAGMA cipher_version", plain).next());
}
