/*
 * Fills the session tables by hand, opens a favourites screen and drives it by tapping rows, then
 * checks the labels, the sounds played and the rows left in the database.
 */
#include "StudyScreen.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

using FavoritesTest = StudyScreen;

TEST_F(FavoritesTest, ListsTheStarsOfThisDeckUntilTheLastIsRemoved)
{
    chooseDeck("word", {{100, "cat"}, {9, "don't"}, {10, "bat"}, {11, "dog"}});
    // Word 10 is starred twice but must be listed once. Word 11 is starred in deck 8, not 7, so
    // its star is neither shown nor removed.
    sessionRows(shareData(), R"(INSERT INTO user_fav
                                VALUES (100, '7'), (10, '7'), (10, '7'), (9, '7'), (11, '8'))");
    // A read mark, shown as *, is matched by deck and word rather than by id: 55 still marks Cat
    // and "don t" marks Don't, but the mark in deck 8 leaves Bat plain.
    markRead(9, "don t");
    markRead(55, "cat");
    markRead(10, "bat", "8");
    enter(ScreenId::PageFavorite);
    EXPECT_THAT(rowLabels(app), ElementsAre("Don't*", "Bat", "Cat*"));

    tapRow(app, "Bat");
    tapRow(app, "Bat", "imgFav");
    EXPECT_THAT(rowLabels(app), ElementsAre("Don't*", "Cat*"));
    EXPECT_FALSE(app.find("lblNoRecords"));

    for (const QString label : {"Cat", "Don't"}) {
        tapRow(app, label);
        tapRow(app, label, "imgFav");
    }
    EXPECT_THAT(played(), ElementsAre("word_bat.mp3", "word_cat.mp3", "word_don't.mp3"));
    EXPECT_TRUE(app.find("lblNoRecords") && !app.find("li_ListingMode"));
    EXPECT_THAT(favorites(), ElementsAre("8|11"));
}

TEST_F(FavoritesTest, ASentencePlaysFromItsOwnGroupAndIsMarkedWithIt)
{
    chooseDeck("sentence", {{.wid = 1, .word = "hello", .groups = "Greetings"},
                            {.wid = 2, .word = "taxi", .groups = "Travel"}});
    sessionRows(shareData(), "INSERT INTO user_fav VALUES (1, '7'), (2, '7')");
    enter(ScreenId::PageFavorite_sen);
    const auto lastFile = [this] { return world.speaker.played.last().file.toStdString(); };

    tapRow(app, "Hello");
    EXPECT_THAT(lastFile(), EndsWith("/Greetings/Hello.mp3"));
    tapRow(app, "Taxi", "imgArrow");
    tapRow(app, "Taxi", "btnCompare");
    EXPECT_THAT(lastFile(), EndsWith("/Travel/Taxi.mp3"));

    tapRow(app, "Taxi", "btnRecord");
    recordTake();
    // Playing Hello left no mark; only the recorded Taxi has one, with its group.
    EXPECT_THAT(sessionRows(shareData(), "SELECT uls_wid, uls_group FROM user_read_flag"),
                ElementsAre("2|Travel"));
}

} // namespace
