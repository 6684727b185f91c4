/*
 * Checks the life of a deck on the device: the names it may use, the download and extraction of
 * its package, whether it can be shown, and its removal. DeckStore, PackageDownload and
 * PackageExtraction meet in the folder under DeckFiles::root, and the list of decks is kept in the
 * session database. Extraction turns a package into the deck's folder, and hasFolder accepts that
 * folder only if its database can feed the deck's screens. Databases and archives are made on the
 * spot, so a case can spoil exactly one thing.
 */
#include "DeckStore.h"
#include "DeckEntries.h"
#include "DeckFiles.h"
#include "PackageDownload.h"
#include "PackageExtraction.h"
#include "SessionFixture.h"
#include "StageKey.h"
#include "TestPlatform.h"
#include "Testing.h"
#include "ZipFixture.h"

#include <QDir>
#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DeckStoreTest : public testing::Test
{
protected:
    DeckStoreTest()
    {
        openSession(shareData);
        shareData.DeckFolder = deck.folder;
        shareData.DeckDBName = deck.database;
    }

    // Built anew for each call, so a result does not rest on what an earlier store object
    // remembered.
    DeckStore store() const { return DeckStore(shareData); }
    QString path(const QString &name) const { return DeckFiles::root(shareData) + u'/' + name; }

    // Puts a deck in the state after a finished load: its database, its package under the name
    // taken from the URL, and its row. The package holds no real archive, which is enough for
    // removal.
    void install(const Deck &which)
    {
        writeFile(path(which.folder + u'/' + which.database), deckDatabase(world.platform));
        writeFile(path(DeckStore::packageName(which.url)), "package");
        ASSERT_TRUE(decks.save(which));
    }

    /// Whether the extraction of the deck's package finished rather than failed.
    bool extract()
    {
        const PackageExtraction extraction(shareData, "pack.zip");
        const QSignalSpy finished(&extraction, &PackageExtraction::finished);
        const QSignalSpy failed(&extraction, &PackageExtraction::failed);
        EXPECT_TRUE(eventually([&] { return finished.size() + failed.size() == 1; }));
        return failed.isEmpty();
    }

    /// Deck databases that SQLite reads but the deck's screens could not show: each lacks a
    /// column that one of them reads, or the deck has no entry.
    QList<std::pair<QString, QByteArray>> unshowableDatabases() const
    {
        const QByteArray database = deckDatabase(world.platform);
        QList<std::pair<QString, QByteArray>> databases{
            {"word_data without entries", deckDatabase(world.platform, {})}};
        // The columns are dropped one at a time, each from the full database, so a wrong verdict
        // points to a single column.
        for (const char *column :
             {"wid", "word", "def", "hint", "level", "stage", "groups", "mnemonics"}) {
            // Quoted, because GROUPS is a keyword in SQLite.
            const QString drop = QString(R"(ALTER TABLE word_data DROP COLUMN "%1")").arg(column);
            databases.append({QString("word_data without ") + column,
                              databaseMadeBy(world.platform, drop, database)});
        }
        return databases;
    }

    TestPlatform world;
    ShareData shareData{world.platform};
    UserDecks decks{shareData.sessionDBConn()};
    const Deck deck{
        .id = "7", .url = "http://host/pack.zip", .folder = "words", .database = "a.db"};
};

} // namespace

TEST_F(DeckStoreTest, RefusesNamesThatAreEmptyLeaveTheirFolderOrBelongToSomethingElse)
{
    EXPECT_TRUE(store().accepts(deck));
    // The database may lie in a subfolder of the deck, as in db/a.db, but the folder itself must
    // be a single name.
    EXPECT_TRUE(store().accepts({.url = "ชุด 1.zip", .folder = "it's ชุด", .database = "db/a.db"}));

    // Each name is tried as a folder and as the last part of the URL, since both become entries of
    // the same store folder. Record is refused like record, so a change of case does not free a
    // taken name.
    for (const char *name : {"", ".", "..", "a\\b", "record", "Record", "sessionDB_v110.db",
                             "sessionDB_v110.db-journal", ".incoming"}) {
        EXPECT_FALSE(store().accepts({.url = deck.url, .folder = name, .database = "a.db"}))
            << name;
        EXPECT_FALSE(store().accepts(
            {.url = QString("http://host/") + name, .folder = "words", .database = "a.db"}))
            << name;
    }
    for (const char *name : {"../words", "a/b", "/words"})
        EXPECT_FALSE(store().accepts({.url = deck.url, .folder = name, .database = "a.db"}))
            << name;
    for (const char *name : {"", ".", "../sessionDB_v110.db", "/etc/passwd"})
        EXPECT_FALSE(store().accepts({.url = deck.url, .folder = "words", .database = name}))
            << name;
}

TEST_F(DeckStoreTest, RemovalFreesTheNamesAtOnceAndDeletesLaterWithoutFollowingLinks)
{
    install(deck);
    writeFile(path("words/sound/.deep/a.mp3"), "sound");
    ASSERT_TRUE(QFile::resize(path("pack.zip"), 30'000'000));
    // Lies outside the deck but is reached by two links from inside it. Its size is checked at the
    // end, so emptying it through a link would show as well as deleting it.
    writeFile(path("other/keep"), QByteArray(5'000'000, 'x'));
    ASSERT_TRUE(QFile::link(path("other"), path("words/folder-link")));
    ASSERT_TRUE(QFile::link(path("other/keep"), path("words/file-link")));

    ASSERT_TRUE(store().remove(deck, decks));
    EXPECT_THAT(decks.loaded().value(), IsEmpty());
    // QDir leaves out hidden entries unless asked for them, so this looks at the visible names
    // right after remove has returned.
    EXPECT_THAT(QDir(path("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("other"));

    // Loaded again while the old files are still being deleted.
    writeFile(path("words/a.db"), "new");
    EXPECT_THAT(storeEntries(shareData), ElementsAre("other", "words"));
    EXPECT_EQ(readFile(path("words/a.db")), "new");
    EXPECT_EQ(QFileInfo(path("other/keep")).size(), 5'000'000);
}

TEST_F(DeckStoreTest, RemovalNeverBreaksADeckThatIsStillListed)
{
    // Differs from the deck in its id alone, so both rows name the same folder and package.
    Deck twin = deck;
    twin.id = "8";
    install(deck);
    install(twin);
    ASSERT_TRUE(store().remove(twin, decks));
    EXPECT_TRUE(store().hasFolder(deck));

    // Makes SQLite refuse writes on the session's connection, so the row cannot be deleted. The
    // removal must then report failure and leave the folder, as the deck is still listed.
    sessionRows(shareData, "PRAGMA query_only = 1");
    EXPECT_FALSE(store().remove(deck, decks));
    EXPECT_THAT(storeEntries(shareData), ElementsAre("words"));
}

TEST_F(DeckStoreTest, RemovingADeckWithUnsafeNamesDeletesOnlyItsRow)
{
    writeFile(path("record/take.mp3"), "take");
    writeFile(path("words/a.db"), "database");
    writeFile(path("pack.zip"), "package");

    // The first three name pack.zip, which would be fit to delete on its own, yet it stays: one
    // refused name keeps all the files. The fourth names a package that is really the folder
    // words, so deleting by that name would take a deck.
    for (const Deck &unsafe : {Deck{.id = "1", .url = deck.url, .folder = ""},
                               Deck{.id = "2", .url = deck.url, .folder = ".."},
                               Deck{.id = "3", .url = deck.url, .folder = "record"},
                               Deck{.id = "4", .url = "http://host/words", .folder = "gone"}}) {
        ASSERT_TRUE(decks.save(unsafe));
        EXPECT_TRUE(store().remove(unsafe, decks));
    }
    EXPECT_THAT(decks.loaded().value(), IsEmpty());
    EXPECT_THAT(storeEntries(shareData), ElementsAre("pack.zip", "record", "words"));
}

TEST_F(DeckStoreTest, APackageGetsItsNameOnlyWhenItIsWhole)
{
    const PackageDownload download(shareData, deck.url);
    const QSignalSpy progress(&download, &PackageDownload::progress);
    const FakeHttp::Call call = world.http.take("pack.zip");
    EXPECT_THAT(call.request.headers, IsEmpty());

    // With a total of 0 there is nothing to divide by, so no percentage is sent; 4 of 6 then gives
    // 66.7, cut to 66.
    emit call.stream()->received("ab", 2, 0);
    emit call.stream()->received("cd", 4, 6);
    EXPECT_THAT(progress, ElementsAre(ElementsAre(66)));
    EXPECT_FALSE(store().hasPackage(deck));

    emit call.stream()->received("ef", 6, 6);
    emit call.stream()->finished();
    EXPECT_EQ(readFile(path("pack.zip")), "abcdef");
    EXPECT_THAT(storeEntries(shareData), ElementsAre("pack.zip"));
}

TEST_F(DeckStoreTest, OnlyTheDeckFolderOfAPackageIsKeptAndItReplacesARemnant)
{
    // The remnant's database cannot be read, so the folder does not count as there.
    writeFile(path("words/sound/stale.mp3"), "stale");
    writeFile(path("words/a.db"), "<html>");
    writeFile(path("other/a.db"), "mine");
    const QByteArray database = deckDatabase(world.platform);
    // Besides the deck's own folder the archive names another folder that exists already, a loose
    // file and a path that climbs out; none of these may reach the store.
    writeZip(path("pack.zip"), {{"words/a.db", database},
                                {"words/sound/a.mp3"},
                                {"other/a.db"},
                                {"loose"},
                                {"../escaped"}});
    EXPECT_FALSE(store().hasFolder(deck));

    EXPECT_TRUE(extract());
    EXPECT_TRUE(store().hasFolder(deck));
    EXPECT_THAT(storeEntries(shareData), ElementsAre("other", "pack.zip", "words"));
    // stale.mp3 is gone: the new folder takes the place of the old one and is not merged into it.
    EXPECT_THAT(QDir(path("words/sound")).entryList(QDir::Files), ElementsAre("a.mp3"));
    EXPECT_EQ(readFile(path("words/a.db")), database);
    EXPECT_EQ(readFile(path("other/a.db")), "mine");
}

TEST_F(DeckStoreTest, ABadPackageLeavesNothingBehind)
{
    const auto packed = [this](const QList<ZipEntry> &entries) {
        writeZip(world.home.filePath("made.zip"), entries);
        return readFile(world.home.filePath("made.zip"));
    };
    const QByteArray database = deckDatabase(world.platform);
    const QByteArray good = packed({{"words/a.db", database}, {"words/b.mp3", "sound"}});
    // 40 texts of 500 Thai letters, 3 bytes each in UTF-8, make about 60 kB. The first half still
    // starts like a SQLite database, but part of its pages are missing.
    const QByteArray ofManyPages =
        deckDatabase(world.platform, QList<TestEntry>(40, {.def = QString(500, u'ก')}));
    const QByteArray noEntries =
        databaseMadeBy(world.platform, "CREATE TABLE words (wid INTEGER, word TEXT, def)");

    // The last 30 bytes of an archive include its end record of at least 22 bytes, which readers
    // need to find the entries. "noise" is as long as "sound", so all sizes still fit and the
    // checksum gives the damage away, in an entry that follows the database.
    QList<std::pair<QString, QByteArray>> packages{
        {"empty", {}},
        {"no archive", "<html>"},
        {"cut", good.chopped(30)},
        {"damaged after the database", QByteArray(good).replace("sound", "noise")},
        {"no database", packed({{"words/b.mp3"}})},
        {"another folder", packed({{"other/a.db", database}})},
        {"a database that is no SQLite", packed({{"words/a.db", "<html>"}})},
        {"no word_data", packed({{"words/a.db", noEntries}})},
        {"word_data cut short", packed({{"words/a.db", ofManyPages.left(ofManyPages.size() / 2)}})},
    };
    for (const auto &[what, unshowable] : unshowableDatabases())
        packages.append({what, packed({{"words/a.db", unshowable}})});
    for (const auto &[what, bytes] : packages) {
        writeFile(path("pack.zip"), bytes);
        EXPECT_FALSE(extract()) << what;
        // Even pack.zip is gone after a failure, so a bad package cannot be mistaken for a good
        // one later.
        EXPECT_THAT(storeEntries(shareData), IsEmpty()) << what;
    }
}

TEST_F(DeckStoreTest, AFolderOnTheDeviceCountsOnlyIfItsDeckCanBeShown)
{
    for (const auto &[what, unshowable] : unshowableDatabases()) {
        writeFile(path("words/a.db"), unshowable);
        EXPECT_FALSE(store().hasFolder(deck)) << what;
    }
    // The same path with a whole database counts, so the refusals above came from the databases.
    writeFile(path("words/a.db"), deckDatabase(world.platform));
    EXPECT_TRUE(store().hasFolder(deck));
}

TEST_F(DeckStoreTest, ADeckIsListedAndShownWhateverCaseItSpellsItsColumnsIn)
{
    // SQLite names a result column as the deck declares it, whatever case the select spells.
    constexpr DeckColumns spellings[] = {
        {"lower case", R"(wid, word, def, hint, level, stage, "groups", mnemonics)"},
        {"upper case", R"(WID, WORD, DEF, HINT, LEVEL, STAGE, "GROUPS", MNEMONICS)"},
        {"capitalised", R"(Wid, Word, Def, Hint, Level, Stage, "Groups", Mnemonics)"},
    };
    // The values differ from each other, so that two columns mixed up would show in the rows.
    const TestEntry ant{.wid = 5,
                        .word = "ant",
                        .def = "มด",
                        .hint = "insect",
                        .level = 2,
                        .stage = 3,
                        .groups = 4,
                        .mnemonics = "an ant"};
    const auto listed = [](const QList<DeckEntry> &entries) {
        QStringList rows;
        for (const DeckEntry &entry : entries)
            rows << QStringList{QString::number(entry.wid), entry.word, entry.def, entry.hint,
                                entry.group}
                        .join(u'|');
        return rows;
    };
    const auto quizzed = [](const StageWords &words) {
        QStringList rows;
        for (const StageWord &word : words.all())
            rows << QStringList{QString::number(word.wid), word.word, word.def, word.hint,
                                word.mnemonics}
                        .join(u'|');
        return rows;
    };
    shareData.CurrentDeckId = deck.id;
    shareData.DeckType = "word";

    for (const DeckColumns &columns : spellings) {
        SCOPED_TRACE(columns.name);
        writeFile(path("words/a.db"), deckDatabase(world.platform, {ant}, columns));
        EXPECT_TRUE(store().hasFolder(deck));

        // Lives for one round, so that it reads the file just written and is gone before the next
        // one is written.
        SQLiteManager database(shareData);
        const DeckEntries entries(database, shareData);
        // Level 2 and stage 3 pick the entry. The list shows the word with a capital, Ant, while
        // the quiz below gets it as stored.
        EXPECT_THAT(listed(entries.ofStage(2, "3")), ElementsAre("5|Ant|มด|insect|4"));
        EXPECT_THAT(quizzed(entries.wordsOf({deck.id, 2, "3"})),
                    ElementsAre("5|ant|มด|insect|an ant"));
    }
}
