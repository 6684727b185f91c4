/*
 * Checks the two deck choosers, VocamoDeckView and VocamoDeckFavoriteView, against rows that the
 * tests save in user_deck. Tapping a deck copies its fields into the shared data, and its type
 * decides which screen opens next. In edit mode the same tap leads to a deletion that has to be
 * confirmed.
 */
#include "LibraryTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using DeckChoosersTest = LibraryTest;

TEST_F(DeckChoosersTest, EachChooserOpensTheScreenForTheTypeOfDeck)
{
    using namespace ScreenId;
    const std::tuple<const char *, Id, Id> cases[] = {
        {"word", VocamoDeckView, VocamoModePage},
        {"sentence", VocamoDeckView, SentenceGroupPage},
        {"socithai", VocamoDeckView, SociGroupPage},
        {"riddles", VocamoDeckView, VocamoDeckView},
        {"word", VocamoDeckFavoriteView, PageFavorite},
        {"sentence", VocamoDeckFavoriteView, PageFavorite_sen},
        {"socithai", VocamoDeckFavoriteView, PageFavorite_soci},
        {"riddles", VocamoDeckFavoriteView, VocamoDeckFavoriteView},
    };
    // "riddles" has no screen of its own, so the chooser stays open, yet DeckType is still set to
    // the tapped type.
    for (const auto &[type, chooser, opened] : cases) {
        listDeck({.id = type, .name = type, .type = type});
        app.open(chooser);
        app.tap(type);
        EXPECT_EQ(app.navigator().currentScreen(), opened) << type;
        EXPECT_EQ(app.shareData().DeckType.value(), type);
    }
}

TEST_F(DeckChoosersTest, ListsLoadedRowsAndTakesTheFieldsOfTheLastRowOfAnId)
{
    listDeck({.id = "5", .name = "Zebra", .folder = "old", .firstLevel = "3"});
    listDeck({.id = "6", .name = "Paused"});
    // A second row for id 5. Tapping "Zebra" keeps that name but takes the folder, database and
    // numbers from this row: first level "x" becomes 0 and last level "7.9" becomes 7.
    listDeck({.id = "5",
              .name = "<b>Ant's</b>",
              .folder = "new",
              .database = "a.db",
              .firstLevel = "x",
              .lastLevel = "7.9",
              .showImage = "1",
              .convert = "2"});
    rows("UPDATE user_deck SET deck_load_flag = 'N' WHERE deck_id = '6'");
    app.open(ScreenId::VocamoDeckView);
    EXPECT_THAT(app.texts(app.item("VocamoDeckView")), ElementsAre("Zebra", "<b>Ant's</b>"));

    app.tap("Zebra");
    const ShareData &chosen = app.shareData();
    EXPECT_THAT((QStringList{chosen.CurrentDeckId, chosen.CurrentDeckName, chosen.DeckFolder,
                             chosen.DeckDBName}),
                ElementsAre("5", "Zebra", "new", "a.db"));
    EXPECT_THAT(
        (QList<int>{chosen.first_lv, chosen.last_lv, chosen.DeckShowImage, chosen.Deckconvert}),
        ElementsAre(0, 7, 1, 2));
}

TEST_F(DeckChoosersTest, EvenADamagedCurrentDeckIsListedAndDeletedOnceConfirmed)
{
    listDeck({.id = "5",
              .name = "Broken",
              .url = "http://host/p.zip",
              .folder = "b",
              .database = "a.db"});
    // These bytes are no SQLite database, so listing and deleting the deck must work without
    // opening it.
    writeFile(storePath("b/a.db"), QByteArray(4096, 'x'));
    writeFile(storePath("p.zip"), "package");
    rows("INSERT INTO user_read_flag (uls_wid, uls_deck_id) VALUES (1, '5')");
    app.open(ScreenId::VocamoDeckView);

    app.tap("btnEdit");
    app.tap("Broken");
    app.tap("NO");
    EXPECT_TRUE(app.seesNo("deleteDialog"));
    // After NO the deck is still the current one, and its folder and package are still in the
    // store.
    EXPECT_EQ(app.shareData().DeckFolder.value(), "b");
    EXPECT_THAT(storeEntries(app.shareData()), ElementsAre("b", "p.zip"));

    app.open(ScreenId::VocamoDeckView);
    app.tap("btnEdit");
    app.tap("Broken");
    app.tap("YES");
    EXPECT_THAT(app.texts(app.item("VocamoDeckView")), ElementsAre("Done"));
    // Deletion removes both the folder "b" and "p.zip", which is the last part of the deck's URL.
    // The read mark of deck 5 outlives it.
    EXPECT_THAT(storeEntries(app.shareData()), IsEmpty());
    EXPECT_THAT(rows("SELECT uls_deck_id FROM user_read_flag"), ElementsAre("5"));

    app.tap("btnDone");
    EXPECT_TRUE(app.sees("lblNoRecords"));
}
