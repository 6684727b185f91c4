/*
 * Checks the screen that describes a chosen deck and loads it onto the device. The screen asks for
 * "deck_detail" and offers buttonLoad once the detail is usable. Loading takes the cheapest source
 * that works: a folder already in the store, then a package there, then a download of the package.
 * The deck is registered in user_deck, its lists are requested with "getQstAndLrn", and
 * DeckRenderer opens even if that request fails.
 */
#include "LibraryTest.h"
#include "ZipFixture.h"

#include <QJsonDocument>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto downloadError = "Download Error : Please check network connection and try again.";

class LoadDeckTest : public LibraryTest
{
protected:
    // Id and name must be in the shared data before the screen opens, since the request is made
    // from there. The name contains "%1", which QString::arg would replace if the finished text
    // were formatted again. The returned request is still unanswered.
    FakeHttp::Call openScreen()
    {
        app.shareData().CurrentDeckId = "5";
        app.shareData().CurrentDeckName = "100%1";
        app.open(ScreenId::VocamoLoadDeckView);
        return world.http.take("deck_detail");
    }

    void showDetail(const QVariantMap &changes = {})
    {
        QVariantMap detail{{"fcd_folder", "words"},
                           {"fcd_db_path", "a.db"},
                           {"fcd_download_url", "http://host/pack.zip"},
                           {"fcd_first_level", 1},
                           {"fcd_last_level", "10"},
                           {"fcd_show_image", 1},
                           {"fcd_convert", "0"},
                           {"fcd_type", "word"},
                           {"fcd_size", "1500000.7"},
                           {"fcd_description", "<i>Words</i>"}};
        // Inserting a map overwrites equal keys, so a test names just the fields in which its deck
        // differs from this one.
        detail.insert(changes);
        openScreen().answer(QJsonDocument::fromVariant(QVariantMap{{"deckdata", detail}}).toJson());
    }

    // A label that does not exist is left out instead of giving an empty string, so the expected
    // lists also show which lines a type of deck lacks.
    QStringList lines() const
    {
        QStringList shown;
        for (const char *name : {"lbl_deckName", "lbl_deckDescription", "lbl_deckLV",
                                 "lbl_deckType", "lbl_deckSize"}) {
            if (const QQuickItem *line = app.find(name))
                shown << line->property("text").toString();
        }
        return shown;
    }
};

} // namespace

TEST_F(LoadDeckTest, DescribesEachTypeOfDeck)
{
    const char *name = "ชื่อ Deck : 100%1";
    const char *description = "รายละเอียด : <i>Words</i>";
    // 1500000 bytes divided by 1048576 give 1.43 MB. Below, 5242880 gives exactly 5.00 and the
    // unreadable size "big" counts as 0. The line with the levels appears for "word" alone among
    // these three types.
    showDetail();
    EXPECT_THAT(lines(), ElementsAre(name, description, "เลเวลที่เล่นได้ : 1 - 10",
                                     "ประเภท Deck : Vocabulary", "พื้นที่ที่ต้องการ : 1.43 MB"));
    showDetail({{"fcd_type", "sentence"}, {"fcd_size", 5'242'880}});
    EXPECT_THAT(lines(),
                ElementsAre(name, description, "ประเภท Deck : Sentence", "พื้นที่ที่ต้องการ : 5.00 MB"));
    showDetail({{"fcd_type", "socithai"}, {"fcd_size", "big"}});
    EXPECT_THAT(lines(),
                ElementsAre(name, description, "ประเภท Deck : คำศัพท์", "พื้นที่ที่ต้องการ : 0.00 MB"));
}

TEST_F(LoadDeckTest, WithoutADetailOnlyBackIsOffered)
{
    // A reply without a usable detail raises no dialog: the screen stays busy and offers no
    // buttonLoad. A failed request, further down, does raise one and leaves the screen empty once
    // it is closed.
    for (const char *body : {R"({"deckdata": 0})", "<html>"}) {
        openScreen().answer(body);
        EXPECT_TRUE(app.sees("sc_BusyLoading")) << body;
        EXPECT_FALSE(app.find("buttonLoad")) << body;
        app.tap("btnBack");
    }

    openScreen().fail();
    EXPECT_TRUE(app.sees("Error : Please check network connection."));
    app.tap("btnOK");
    EXPECT_THAT(app.texts(app.item("VocamoLoadDeckView")), IsEmpty());
    app.tap("btnBack");
    EXPECT_TRUE(app.sees("VocamoDeckView"));
}

TEST_F(LoadDeckTest, APackageOnTheDeviceIsExtractedAndTheListsAreAskedForASecondLater)
{
    // The file name equals the last part of fcd_download_url. That is how the package is found in
    // the store, so no download is requested.
    writeZip(storePath("pack.zip"), {{"words/a.db", deckDatabase(world.platform)}});
    showDetail();
    app.tap("buttonLoad");
    EXPECT_FALSE(app.item("btnBack")->isEnabled());

    ASSERT_TRUE(app.sees("Saving File...\n"));
    // Name and id come from the deck chosen before, the rest from the detail. The size "1500000.7"
    // is stored without its fraction.
    EXPECT_THAT(
        rows("SELECT * FROM user_deck"),
        ElementsAre("1|5|100%1|http://host/pack.zip|Y|0|0|1|10|a.db|words|1|0|word|1500000"));
    // The request is due exactly one second after extraction: nothing has gone out after 999 ms,
    // and one more millisecond releases it.
    app.wait(999ms);
    EXPECT_TRUE(world.http.isIdle());
    app.wait(1ms);
    EXPECT_TRUE(app.find("PopupLoader"));

    world.http.take("getQstAndLrn").fail();
    EXPECT_TRUE(app.sees("DeckRenderer"));
    EXPECT_TRUE(app.seesNo("PopupLoader"));
}

TEST_F(LoadDeckTest, TheLoaderWaitsForListsForAsLongAsTheyKeepComing)
{
    writeZip(storePath("pack.zip"),
             {{"words/a.db", deckDatabase(world.platform, {{.wid = 12, .word = "apple"}})}});
    showDetail();
    app.tap("buttonLoad");
    app.wait(1s);

    // Long lists on a slow line: 32 kB a second for 40 seconds.
    const FakeHttp::Call lists = world.http.take("getQstAndLrn");
    for (auto second = 0s; second < 40s; ++second) {
        app.wait(1s);
        lists.receive(32 * 1024);
    }
    EXPECT_TRUE(app.find("PopupLoader"));
    // The reply names the word but not its id in the deck. The 12 stored below is the wid of
    // "apple" in the extracted database.
    lists.answer(R"({"historydata": 1, "historyLrndata":
        [{"fcd_id": 5, "fdw_level": 1, "fdw_stage": 1, "wcw_word": "apple"}]})");
    EXPECT_TRUE(app.sees("DeckRenderer"));
    EXPECT_THAT(rows("SELECT lst_wid FROM user_learn_list"), ElementsAre("12"));
}

TEST_F(LoadDeckTest, AFolderOnTheDeviceIsRegisteredAndRestoredAtOnce)
{
    openTestDeck(app.shareData(), "word", {{.wid = 12, .word = "apple"}}, "5");
    // The folder left in the shared data must not win: the row ends up with "deck5" from the
    // detail. The listed row is updated in place, so its id stays 1 and no second row appears.
    app.shareData().DeckFolder = "another";
    listDeck({.id = "5", .name = "100%1"});
    showDetail({{"fcd_folder", "deck5"}, {"fcd_db_path", "deck.db"}});

    app.tap("buttonLoad");
    EXPECT_FALSE(app.find("PopupLoader"));
    EXPECT_FALSE(app.find("buttonCancel")); // it would leave the deck without its lists
    // No time is advanced before this, unlike after an extraction, where the lists are asked for a
    // second later.
    world.http.take("getQstAndLrn").answer(R"({"historydata": 1, "historyLrndata":
        [{"fcd_id": 5, "fdw_level": 1, "fdw_stage": 1, "wcw_word": "apple"}]})");
    EXPECT_TRUE(app.sees("DeckRenderer"));
    EXPECT_THAT(rows("SELECT id, deck_folder FROM user_deck"), ElementsAre("1|deck5"));
    EXPECT_THAT(rows("SELECT lst_wid FROM user_learn_list"), ElementsAre("12"));
}

TEST_F(LoadDeckTest, AFolderOnTheDeviceWhoseDeckCannotBeShownIsFetchedAnew)
{
    const QByteArray database = deckDatabase(world.platform);
    // Both leftovers are readable databases, one without the column hint and one without entries.
    // A check that the file exists or opens would accept them.
    const std::pair<const char *, QByteArray> leftovers[] = {
        {"no hint",
         databaseMadeBy(world.platform, "ALTER TABLE word_data DROP COLUMN hint", database)},
        {"no entries", deckDatabase(world.platform, {})},
    };
    // Kept apart from the place where the loader looks for packages, because a package found there
    // would be extracted without the download that this test expects.
    writeZip(world.home.filePath("pack.zip"), {{"words/a.db", database}});
    for (const auto &[what, leftover] : leftovers) {
        SCOPED_TRACE(what);
        writeFile(storePath("words/a.db"), leftover);
        showDetail();
        app.tap("buttonLoad");
        const FakeHttp::Call download = world.http.take("pack.zip");
        // While the download is under way the deck must not be registered, or a broken deck would
        // be listed if it failed.
        EXPECT_THAT(rows("SELECT * FROM user_deck"), IsEmpty());

        download.answer(readFile(world.home.filePath("pack.zip")));
        app.wait(1s);
        world.http.take("getQstAndLrn").fail();
        EXPECT_TRUE(app.sees("DeckRenderer"));
        EXPECT_EQ(readFile(storePath("words/a.db")), database);

        // Resets the store for the next leftover: a package that stayed behind would be used
        // instead of a download.
        rows("DELETE FROM user_deck");
        ASSERT_TRUE(QFile::remove(storePath("pack.zip")));
    }
}

TEST_F(LoadDeckTest, TheFolderOfAListedDeckIsSharedOnlyWithItsTwin)
{
    const Deck listed{.id = "3", .name = "Listed", .folder = "words", .database = "a.db"};
    const QByteArray database = deckDatabase(world.platform);
    writeFile(storePath("words/a.db"), database);
    writeFile(storePath("words/sound/word_apple.mp3"), "sound");
    listDeck(listed);

    // Its own database would be whole, so only the clash can stop it.
    for (const bool hasPackage : {false, true}) {
        SCOPED_TRACE(hasPackage);
        if (hasPackage)
            writeZip(storePath("pack.zip"), {{"words/b.db", database}});
        // Same folder as the listed deck but another database, so loading is refused both without
        // a package and with one that holds words/b.db. The listed deck's database and sound must
        // come through unchanged, and the package stays too.
        showDetail({{"fcd_db_path", "b.db"}});
        app.tap("buttonLoad");
        EXPECT_TRUE(app.sees(downloadError));
        app.tap("btnOK");
        EXPECT_TRUE(app.item("btnBack")->isEnabled());
        EXPECT_TRUE(world.http.isIdle());
        EXPECT_THAT(rows("SELECT deck_id FROM user_deck"), ElementsAre("3"));
        const QStringList entries =
            hasPackage ? QStringList{"pack.zip", "words"} : QStringList{"words"};
        EXPECT_EQ(storeEntries(app.shareData()), entries);
        EXPECT_EQ(readFile(storePath("words/a.db")), database);
        EXPECT_EQ(readFile(storePath("words/sound/word_apple.mp3")), "sound");
        app.tap("btnBack");
    }

    // The unchanged detail names words/a.db, exactly the folder and database of deck 3. The new
    // deck is registered as a second row on the same files.
    showDetail();
    app.tap("buttonLoad");
    world.http.take("getQstAndLrn").fail();
    EXPECT_TRUE(app.sees("DeckRenderer"));
    EXPECT_THAT(rows("SELECT deck_id, deck_folder, deck_db FROM user_deck"),
                ElementsAre("3|words|a.db", "5|words|a.db"));
}

TEST_F(LoadDeckTest, AnUnsafeNameIsRefusedBeforeAnythingIsFetched)
{
    // As a path, ".." would lead out of the store's folder, so extracting or deleting there would
    // touch other files.
    showDetail({{"fcd_folder", ".."}});
    app.tap("buttonLoad");
    EXPECT_TRUE(app.sees(downloadError));
    app.tap("btnOK");
    app.tap("btnBack");
    EXPECT_TRUE(app.sees("lblNoRecords"));
    EXPECT_THAT(storeEntries(app.shareData()), IsEmpty());
}

TEST_F(LoadDeckTest, ADeckThatCannotBeRegisteredIsNoSuccess)
{
    writeZip(storePath("pack.zip"), {{"words/a.db", deckDatabase(world.platform)}});
    // SQLite refuses writes on this connection from here on. The package can still be extracted,
    // but the row in user_deck cannot be saved.
    rows("PRAGMA query_only = 1");
    showDetail();
    app.tap("buttonLoad");

    EXPECT_TRUE(app.sees("Error : Cannot write local content."));
    app.tap("btnOK");
    // Lets the second pass after which the lists would be requested. The screen is still there
    // with its buttonCancel, and no deck is listed afterwards.
    app.wait(1s);
    app.tap("buttonCancel");
    EXPECT_TRUE(app.sees("lblNoRecords"));
}
