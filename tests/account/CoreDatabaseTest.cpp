/*
 * Checks the encrypted core database: its key, its creation, the upgrade from files of older
 * versions, and what is left after a failure. The helpers at the top write old files into the
 * folder where the connectors look, encrypted with the key that the connectors use. Each old file
 * holds one notification with the file's own name, so a test can tell from the upgraded database
 * which file it was made from. The tests then go through the ordinary connectors and compare what
 * these return with what lies on disk.
 */
#include "AccountTesting.h"
#include "ConnecterGlimraNotification.h"
#include "ConnecterLesson.h"
#include "ConnecterSetting.h"
#include "ConnecterToken.h"
#include "ConnecterUser.h"
#include "CoreUpdateStep.h"
#include "EncryptionKeyGenerator.h"
#include "ServiceLogin.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The half second would reveal an expiry that is rounded when it is stored.
const Token token{"secret-access", 1749632400.5, "secret-refresh"};

// Without a name this is the folder itself, with a slash at its end.
QString inCoreFolder(const TestPlatform &world, const QString &name = {})
{
    return world.platform.folders.applicationStorage + "/tarvik/" + name;
}

/// A file of an older version whose one notification says which file it is.
void makeOldFile(const TestPlatform &world, const QString &name, const QString &moreSql = {})
{
    QDir().mkpath(inCoreFolder(world));
    // The key has to be the connector's own, or the upgrade could not open the file.
    EncryptedDatabase database(inCoreFolder(world, name), CoreConnecter(world.platform).KEY_DB(),
                               EncryptedDatabase::Mode::Create);
    ASSERT_TRUE(database.executeScript(
        QString("CREATE TABLE ov_glimra_notification (gn_message TEXT, gn_created REAL);"
                "INSERT INTO ov_glimra_notification VALUES ('%1', 1); %2")
            .arg(name, moreSql)));
}

/// The whole schema of an older version: the current one without what the later steps add.
QString olderSchema(const QString &version)
{
    // Both versions lose the column gn_readed, and 2_2 also loses two whole tables. Each table
    // pattern runs up to the first semicolon, so it takes exactly one statement.
    QString schema = QString::fromUtf8(readFile(CORE_SCHEMA));
    QStringList added{R"(,\s*gn_readed BOOLEAN DEFAULT 0 NOT NULL)"};
    if (version == "2_2")
        added << R"(CREATE TABLE ov_push_notification_users \([^;]*\);)"
              << R"(CREATE TABLE settings \([^;]*\);)";
    for (const QString &pattern : added) {
        const QRegularExpression addition(pattern);
        // If the current schema is reworded and a pattern no longer matches, this fails; otherwise
        // the "older" schema would quietly equal the current one.
        EXPECT_TRUE(schema.contains(addition)) << pattern;
        schema.remove(addition);
    }
    return schema;
}

// The access token expires after the time of the test clock, which the later check for
// Token::ALIVE depends on.
const Token liveToken{"secret-access", 1749636000, "secret-refresh", 1752224400};

/// A file of an older version, of the whole schema of its version, on which "demo" is signed in.
/// Its one notification says which file it is.
void makeSignedInFile(const TestPlatform &world, const QString &version)
{
    const QString name = "core_db_" + version + ".db";
    QDir().mkpath(inCoreFolder(world));
    EncryptedDatabase database(inCoreFolder(world, name), CoreConnecter(world.platform).KEY_DB(),
                               EncryptedDatabase::Mode::Create);
    ASSERT_TRUE(database.executeScript(olderSchema(version)));
    ASSERT_TRUE(database.executeScript(
        "INSERT INTO ov_users (user_id, username, user_registered, user_usergroups_id) "
        "VALUES (7, 'demo', 1433154030123, '2,7')"));
    ASSERT_TRUE(database.execute("INSERT INTO ov_tokens VALUES (:a, :b, :c, :d)",
                                 {{":a", liveToken.tkn_access_token},
                                  {":b", liveToken.tkn_access_token_expired},
                                  {":c", liveToken.tkn_refresh_token},
                                  {":d", liveToken.tkn_refresh_token_expired}}));
    // Five values without column names fit only the older table. With gn_readed present SQLite
    // would ask for a sixth and refuse the statement.
    ASSERT_TRUE(database.execute(
        "INSERT INTO ov_glimra_notification VALUES (1, 3, :name, 1433154030, 'teacher')",
        {{":name", name}}));
}

/// Each table with its columns, their types, constraints and defaults.
QStringList tablesOf(const Platform &platform)
{
    // Tables are sorted by name, so the order in which they were created does not matter. The
    // position of a column is among its values, so columns in another order do count as a
    // difference.
    QStringList schema;
    for (const SqlRow &table :
         coreSql(platform, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")
             .rows) {
        QStringList columns;
        for (const SqlRow &column :
             coreSql(platform, "PRAGMA table_info(" + table.text("name") + ")").rows) {
            QStringList values;
            for (const QVariant &value : column.values())
                values << value.toString();
            columns << values.join(u' ');
        }
        schema << table.text("name") + ": " + columns.join(", ");
    }
    return schema;
}

} // namespace

TEST(CoreDatabase, TheKeyIsCutFromThePassword)
{
    // The password has 17 + 32 + 15 = 64 characters. The key is the 32 in the middle, read as
    // hexadecimal digits into 16 bytes; the f's on both sides must leave no trace in it.
    const QString password =
        QString(17, u'f') + "000102030405060708090a0b0c0d0e8f" + QString(15, u'f');
    EXPECT_EQ(EncryptionKeyGenerator::generateEncryptionKey(password).toHex(),
              "000102030405060708090a0b0c0d0e8f");
}

TEST(CoreDatabase, TheFileGivesNothingAwayWithoutItsKey)
{
    TestPlatform world;
    ASSERT_TRUE(ConnecterToken(world.platform).insertToken(token));

    const QByteArray bytes = readFile(inCoreFolder(world, "core_db_2_4.db"));
    ASSERT_FALSE(bytes.isEmpty());
    // An unencrypted database file starts with "SQLite" and holds table names and texts in
    // readable form.
    for (const char *clear : {"SQLite", "ov_tokens", "secret-"})
        EXPECT_FALSE(bytes.contains(clear)) << clear;

    // The copy keeps the same folders, so it reaches the same file and differs in its password
    // alone.
    Platform stranger = world.platform;
    stranger.settings.corePassword = QString(64, u'a');
    EXPECT_FALSE(ConnecterToken(stranger).getToken());
    EXPECT_FALSE(ConnecterToken(stranger).clearToken());
    // Even an insert of nothing has to fail, since the file cannot be opened with this key.
    EXPECT_FALSE(ConnecterLesson(stranger).insertLessons({}));
    // The failed attempts, the clearing among them, must not have touched the stored token.
    EXPECT_EQ(ConnecterToken(world.platform).getToken(), token);
    EXPECT_FALSE(ConnecterToken(world.platform, "elsewhere").getToken());
}

TEST(CoreDatabase, AFreshCopyTakesThePasswordOfThisRun)
{
    TestPlatform world;
    // Copied before the password changes, so asBuilt keeps the first one. That it finds no token
    // below shows that the new file is encrypted with the changed password.
    const Platform asBuilt = world.platform;
    world.platform.settings.corePassword = QString(64, u'a');
    // A half-written copy from an earlier run must neither stop the creation nor remain: at the
    // end the folder holds the finished database alone.
    writeFile(inCoreFolder(world, "core_db_2_4.db.new"), "a copy that was cut short");

    ASSERT_TRUE(ConnecterToken(world.platform).insertToken(token));
    EXPECT_EQ(ConnecterToken(world.platform).getToken(), token);
    EXPECT_FALSE(ConnecterToken(asBuilt).getToken());
    EXPECT_EQ(QDir(inCoreFolder(world)).entryList(QDir::Files), QStringList{"core_db_2_4.db"});
}

TEST(CoreDatabase, TheNewestOldFileIsUpgradedOrElseLeftBehind)
{
    const QString settings = "CREATE TABLE settings (key VARCHAR(250), value TEXT);";
    // `survivor` names the file whose notification is found after the upgrade; an empty one means
    // that the database began empty. The cases show that letter case in a name is ignored, that
    // names such as core_db_9 or z.db are passed over, that 2_1 is not upgraded, and that
    // core_db_backup.db next to 2_3 keeps 2_3 from being taken. In the last case gn_readed exists
    // already, so adding it fails.
    const struct
    {
        QStringList files;
        QString moreSql;
        QString survivor;
    } cases[] = {
        {{"core_db_2_2.db"}, "", "core_db_2_2.db"},
        {{"core_db_2_2.db"}, settings, "core_db_2_2.db"},
        {{"core_db_2_2.db", "CORE_DB_2_3.DB"}, settings, "CORE_DB_2_3.DB"},
        {{"core_db_2_3.db", "core_db_9", "core_db_9.db-journal", "z.db"},
         settings,
         "core_db_2_3.db"},
        {{"core_db_2_1.db"}, "", ""},
        {{"core_db_2_3.db", "core_db_backup.db"}, settings, ""},
        {{"core_db_2_3.db"}, "ALTER TABLE ov_glimra_notification ADD gn_readed BOOLEAN", ""},
    };
    for (const auto &[files, moreSql, survivor] : cases) {
        SCOPED_TRACE(files.join(u' ') + u' ' + moreSql);
        const TestPlatform world;
        // A folder with the name of a database must not be taken for one.
        QDir().mkpath(inCoreFolder(world, "core_db_folder.db"));
        for (const QString &file : files)
            makeOldFile(world, file, moreSql);

        const ConnecterGlimraNotification notifications(world.platform);
        // value(0) of an empty list is a default record, whose message matches an empty survivor.
        EXPECT_EQ(notifications.getGlimraNotifications().value(0).gn_message, survivor);
        // The upgrade adds gn_readed with the default 0, so the old notification counts as unread.
        EXPECT_EQ(notifications.getNumberOfUnreadNotification(), survivor.isEmpty() ? 0 : 1);
        // Needs the table settings, which must exist whether the file was upgraded or began empty.
        EXPECT_TRUE(ConnecterSetting(world.platform).setProperty({"key", "value"}));
        for (const QString &file : files)
            EXPECT_TRUE(QFile::exists(inCoreFolder(world, file)));
    }
}

TEST(CoreDatabase, AnUpgradeKeepsTheLearnerSignedInAndTheOlderFilesAsTheyWere)
{
    const TestPlatform fresh; // whose first read writes the empty copy of the current version
    ASSERT_FALSE(ConnecterToken(fresh.platform).getToken());

    // First 2_2 alone, which goes through every step, then 2_2 next to 2_3, where the newer one
    // must be taken.
    for (const QStringList &versions : {QStringList{"2_2"}, QStringList{"2_2", "2_3"}}) {
        SCOPED_TRACE(versions.join(u' '));
        const TestPlatform world;
        for (const QString &version : versions)
            makeSignedInFile(world, version);
        const QString upgraded = "core_db_" + versions.last() + ".db";
        const QString older = inCoreFolder(world, "core_db_2_2.db");
        const QByteArray olderBytes = readFile(older);

        const std::optional<User> account = ServiceLogin(world.platform).getLoggedInUser();
        ASSERT_TRUE(account);
        EXPECT_EQ(*account->username, "demo");
        EXPECT_EQ(*account->groupText, "2,7");
        const std::optional<Token> token = ConnecterToken(world.platform).getToken();
        EXPECT_EQ(token, liveToken);
        EXPECT_EQ(token.value_or(Token()).status(world.clock.now()), Token::ALIVE);

        const ConnecterGlimraNotification notifications(world.platform);
        EXPECT_EQ(notifications.getGlimraNotifications().value(0).gn_message, upgraded);
        EXPECT_EQ(notifications.getNumberOfUnreadNotification(), 1);
        EXPECT_TRUE(ConnecterSetting(world.platform).setProperty({"key", "value"}));
        // An upgraded database must end up with the same tables and columns as one created empty.
        EXPECT_EQ(tablesOf(world.platform), tablesOf(fresh.platform));

        EXPECT_TRUE(QFile::exists(inCoreFolder(world, upgraded)));
        // With a single version `older` is the upgraded file itself, and only its existence is
        // checked. With two, 2_2 was not chosen and must stay the same byte for byte.
        if (versions.size() > 1) {
            EXPECT_EQ(readFile(older), olderBytes);
        }
    }
}

TEST(CoreDatabase, AFailedStepNamesItsStatementAndClosesItsConnection)
{
    const TestPlatform world;
    // In SQLite a table cannot take the name of an existing index, so the step fails when it
    // creates the table settings.
    makeOldFile(world, "old.db", "CREATE INDEX settings ON ov_glimra_notification (gn_created)");
    const QString path = inCoreFolder(world, "old.db");
    const QByteArray before = readFile(path);

    UpdateStep_2_2 step(path, CoreConnecter(world.platform).KEY_DB());
    EXPECT_FALSE(step.update());
    EXPECT_TRUE(step.sqlStatement().sql.contains("settings"));
    EXPECT_EQ(step.sqlConnection(), nullptr);
    // Whatever the step did before the failing statement must have been rolled back.
    EXPECT_EQ(readFile(path), before);
}

TEST(CoreDatabase, AFailedWriteChangesNothing)
{
    TestPlatform world;
    ConnecterToken tokens(world.platform);
    ASSERT_TRUE(tokens.insertToken(token));
    breakTable(world.platform, "ov_tokens", "INSERT");

    // The insert is aborted by the trigger. The earlier token must survive, so anything done
    // before the failing statement has to be undone with it.
    EXPECT_FALSE(tokens.insertToken({"another"}));
    EXPECT_EQ(tokens.getToken(), token);
}

TEST(CoreDatabase, AnAccountReplacesTheLastAndComesBackWhole)
{
    TestPlatform world;
    // Puts the clock 750 ms past a whole second. The last login is taken from the clock at the
    // insert and cut to the second, hence the -750 below.
    world.clock.advance(1750ms);
    const QDateTime registered = QDateTime::fromMSecsSinceEpoch(1433154030123);
    ConnecterUser users(world.platform);
    EXPECT_FALSE(users.readUser());

    ASSERT_TRUE(users.insertUser({1, "first"}));
    // The quote, bracket and dashes in the display name would break a statement into which values
    // were pasted. "007" would lose its zeros if it were kept as a number.
    ASSERT_TRUE(users.insertUser({7, "007", "มะลิ'); --", "m@example.com", true, "0812", false,
                                  registered, QDateTime(), false, "params", "a.png", "comment",
                                  true, false, 99.5, registered, "2,7"}));
    const User user = users.readUser().value();
    EXPECT_EQ(*user.user_id, 7);
    EXPECT_THAT(
        (QStringList{user.username, user.user_display_name, user.user_email, user.user_tel,
                     user.user_params, user.user_thumbnail, user.user_comment, user.groupText}),
        testing::ElementsAre("007", "มะลิ'); --", "m@example.com", "0812", "params", "a.png",
                             "comment", "2,7"));
    EXPECT_THAT((QList<bool>{user.user_allow_email, user.user_is_blocked, user.user_activation,
                             user.user_active, user.user_deleted}),
                testing::ElementsAre(true, false, false, true, false));
    EXPECT_EQ(*user.user_first_fee, 99.5);
    EXPECT_EQ(*user.user_registered, registered);
    EXPECT_FALSE(user.user_last_visited.value().isValid());
    EXPECT_EQ(*user.user_last_login, world.clock.now().addMSecs(-750));

    // Account 1 was replaced by account 7. Updating an id without a row succeeds but must leave
    // the stored account alone.
    EXPECT_TRUE(users.updateUserActivation(1));
    EXPECT_FALSE(*users.readUser()->user_activation);
    EXPECT_TRUE(users.updateUserActivation(7));
    EXPECT_TRUE(*users.readUser()->user_activation);
}
