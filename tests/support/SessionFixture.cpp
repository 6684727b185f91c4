/*
 * Builds the databases and the signed-in state that tests start from, and reads back what has
 * become of them. One helper writes all deck rows, either to the place of the current deck or into
 * a temporary folder, from which the finished file is returned as bytes.
 */
#include "SessionFixture.h"

#include "DeckFiles.h"
#include "FolderSweeper.h"
#include "Testing.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

// A failed ASSERT leaves only this function: the callers go on, in a test that is already marked
// as failed.
void writeDeckDatabase(const Platform &platform, const QString &file,
                       const QList<TestEntry> &entries, const DeckColumns &columns = typedColumns)
{
    // SQLite takes a file of no bytes for an empty database. This also clears away a deck written
    // there before.
    writeFile(file, {});
    SQLiteManager deck(platform);
    ASSERT_EQ(deck.open(file), SQLiteManager::Opening::Opened);
    ASSERT_TRUE(deck.query(QString("CREATE TABLE word_data (%1)").arg(columns.declaration)));

    // With storesTexts the level 3 is stored as "3", while a null stays NULL and does not become
    // an empty text.
    const auto value = [&columns](const QVariant &value) {
        return columns.storesTexts && !value.isNull() ? QVariant(value.toString()) : value;
    };
    // The statement names no columns, so the values go in by position and must keep the order of
    // DeckColumns::declaration.
    const auto insert = [&](const TestEntry &entry) {
        return deck
            .query("INSERT INTO word_data VALUES (:a, :b, :c, :d, :e, :f, :g, :h)",
                   {{":a", value(entry.wid)},
                    {":b", entry.word},
                    {":c", entry.def},
                    {":d", entry.hint},
                    {":e", value(entry.level)},
                    {":f", value(entry.stage)},
                    {":g", value(entry.groups)},
                    {":h", entry.mnemonics}})
            .ok;
    };
    // all_of() stops at the first row that fails and passes its false to transaction(). Without
    // entries it is true, which leaves a table with no rows.
    ASSERT_TRUE(deck.transaction([&] { return std::ranges::all_of(entries, insert); }));
}

} // namespace

void openSession(ShareData &shareData)
{
    shareData.contentFolder = shareData.platform().folders.documents;
    shareData.userUsername = "somchai";
    shareData.userID = "42";
    ASSERT_TRUE(shareData.init());
}

void openTestDeck(ShareData &shareData, const QString &type, const QList<TestEntry> &entries,
                  const QString &deckId, const DeckColumns &columns)
{
    shareData.CurrentDeckId = deckId;
    shareData.CurrentDeckName = "Deck " + deckId;
    shareData.DeckType = type;
    shareData.DeckFolder = "deck" + deckId;
    shareData.DeckDBName = "deck.db";
    shareData.first_lv = 1;
    // std::ranges::max() must not be given an empty range, hence the check. Levels 1, 3 and 2 give
    // 3, and no entries give 1.
    shareData.last_lv =
        entries.isEmpty() ? 1 : std::ranges::max(entries, {}, &TestEntry::level).level;

    writeDeckDatabase(shareData.platform(), DeckFiles(shareData).database(), entries, columns);
}

QByteArray databaseMadeBy(const Platform &platform, const QString &statement,
                          const QByteArray &database)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("made.db");
    writeFile(file, database);
    SQLiteManager made(platform);
    EXPECT_TRUE(made.open(file) == SQLiteManager::Opening::Opened && made.query(statement));
    // Closed first, so that the bytes are read from a file that this connection no longer holds
    // open.
    made.close();
    return readFile(file);
}

QByteArray deckDatabase(const Platform &platform, const QList<TestEntry> &entries,
                        const DeckColumns &columns)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("deck.db");
    writeDeckDatabase(platform, file, entries, columns);
    return readFile(file);
}

QList<TestEntry> tenLevels()
{
    QList<TestEntry> entries;
    for (int level = 1; level <= 9; ++level)
        entries << TestEntry{.wid = level, .word = QString("w%1.1").arg(level), .level = level};
    // Only sorting by number puts these stages as 1, 2, 10: they are inserted as 10, 2, 1, and as
    // texts they would sort as 1, 10, 2.
    return entries << TestEntry{.wid = 10, .word = "w10.10", .level = 10, .stage = 10}
                   << TestEntry{.wid = 11, .word = "w10.2", .level = 10, .stage = 2}
                   << TestEntry{.wid = 12, .word = "w10.1", .level = 10, .stage = 1};
}

QStringList storeEntries(const ShareData &shareData)
{
    // The search looks among the children of `background` and runs the event loop between tries,
    // so that sweepers can finish and go.
    EXPECT_TRUE(
        eventually([&] { return !shareData.platform().background.findChild<FolderSweeper *>(); }));
    return QDir(DeckFiles::root(shareData))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList sessionRows(const ShareData &shareData, const QString &sql)
{
    const SqlResult result = shareData.sessionDBConn().query(sql);
    EXPECT_TRUE(result) << result.error;
    // A row of 1, NULL and "a" becomes "1||a", so NULL and an empty text look alike here.
    return result.map(
        [](const SqlRow &row) { return QVariant(row.values()).toStringList().join(u'|'); });
}
