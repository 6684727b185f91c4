/*
 * Exercises the list view of the study screens: which entries it shows and marks as read, what a
 * tap plays, and how stars, recordings and pictures behave. Tests fill a deck, set up marks or
 * files, and only then enter the listing. Rows are addressed by their displayed label, which
 * starts with a capital and, for long sentences, is cut. Results are read from the screen, the
 * speaker and the session's tables.
 */
#include "DeckFiles.h"
#include "StudyScreen.h"

#include <QImage>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ListingTest = StudyScreen;

TEST_F(ListingTest, ListsTheStageByIdWithTheMarksOfThisDeck)
{
    chooseDeck("word", {{11, "cat"},
                        {9, "don't"},
                        {10, "bat"},
                        {.wid = 12, .word = "next stage", .stage = 2},
                        {.wid = 13, .word = "next level", .level = 2}});
    // Marks are stored with a space for the apostrophe. The other two must not show: one belongs
    // to deck 8, and the last has Cat's word but id 12 instead of 11. The ids also prove numeric
    // order, since as text 10 would come before 9.
    markRead(9, "don t");
    markRead(10, "bat", "8");
    markRead(12, "cat");
    enter(ScreenId::TrelkVocamoListing);

    EXPECT_TRUE(app.sees("level 1.1"));
    EXPECT_THAT(rowLabels(app), ElementsAre("Don't*", "Bat", "Cat"));
}

TEST_F(ListingTest, GroupsFindTheirMarksByWordOrById)
{
    chooseDeck("socithai", {{.wid = 1, .word = "o'clock", .groups = 1},
                            {.wid = 2, .word = "Art", .groups = 1},
                            {.wid = 3, .word = "age", .groups = 1},
                            {.wid = 4, .word = "art", .groups = 2}});
    markRead(1, "o clock");
    // Carries id 4, yet it marks the entry with id 2: in a group the same word is enough, whatever
    // its case.
    markRead(4, "art");
    markRead(3, "age", "8");
    enter(ScreenId::TrelkVocamoListing_soci);

    EXPECT_EQ(app.property("lbStage", "text"), "หมวด 1");
    EXPECT_THAT(rowLabels(app), ElementsAre("O'clock*", "Art*", "Age"));

    tapRow(app, "Age");
    EXPECT_THAT(played(), ElementsAre("3.mp3"));
    EXPECT_FALSE(app.find("btnRecord") || app.find("imgPlaySound"));
}

TEST_F(ListingTest, IsLockedForThreeSecondsEvenWithoutItsDeck)
{
    chooseDeck("word", {{1, "cat"}});
    QFile::remove(DeckFiles(shareData()).database());
    app.open(ScreenId::TrelkVocamoListing);

    // One millisecond before the lock ends the back button must still do nothing; the list is
    // dimmed until then. Without its database the list unlocks all the same, but switching to
    // cards stays disabled.
    app.wait(2999ms);
    app.tap("btnBack");
    EXPECT_EQ(app.property("li_ListingMode", "opacity"), 0.5);

    app.wait(1ms);
    EXPECT_EQ(app.property("li_ListingMode", "opacity"), 1);
    EXPECT_FALSE(app.item("tsChangeMode")->isEnabled());
    app.tap("btnBack");
    EXPECT_TRUE(app.seesNo("TrelkVocamoListing"));
}

TEST_F(ListingTest, SelectingPlaysAndMovesTheOpenRowWhileTheArrowIsSilent)
{
    QByteArray scrambled = "แมว";
    // Shifts every byte of the UTF-8 text the way a converted deck stores it. Bat's definition is
    // left plain, and both must come out readable.
    for (char &byte : scrambled)
        byte = char(byte + world.platform.settings.definitionShift);
    chooseDeck("word", {{1, "bat", "ค้างคาว"}, {2, "cat", scrambled}});
    shareData().Deckconvert = 1;
    enter(ScreenId::TrelkVocamoListing);

    tapRow(app, "Bat");
    tapRow(app, "Cat");
    // A second tap on the selected row must not play it again.
    tapRow(app, "Cat");
    EXPECT_THAT(played(), ElementsAre("word_bat.mp3", "word_cat.mp3"));
    EXPECT_TRUE(app.find("แมว") && !app.find("ค้างคาว"));

    // The arrow opens a row beside the one already open, without sound and without changing the
    // current word.
    tapRow(app, "Bat", "imgArrow");
    EXPECT_TRUE(app.find("แมว") && app.find("ค้างคาว"));
    EXPECT_THAT(world.speaker.playing(), IsEmpty());
    EXPECT_EQ(shareData().currentWord.value(), "Cat");
}

TEST_F(ListingTest, ARowPlaysItsOwnSentenceAndTakeWhicheverIsSelected)
{
    chooseDeck("sentence", {{.wid = 1, .word = "good morning", .groups = 1},
                            {.wid = 2, .word = "it's nice to meet you", .groups = 1}});
    writeFile(DeckFiles(shareData()).takeNamed("2"), "take");
    enter(ScreenId::TrelkVocamoListing_sen);
    const QString label = "It's nice to mee....";

    tapRow(app, "Good morning");
    // Opens the second row while the first stays selected, so a button that used the selection
    // would play "Good morning". The sound file goes by the full sentence, the take by the id.
    tapRow(app, label, "imgArrow");
    played();
    tapRow(app, label, "imgPlaySound");
    EXPECT_EQ(world.speaker.played.last().loops, 2);
    tapRow(app, label, "btnCompare");
    // Compare plays the sentence first; its end is what starts the learner's take.
    world.speaker.finish();
    EXPECT_THAT(played(),
                ElementsAre("It's nice to meet you.mp3", "It's nice to meet you.mp3", "2.mp3"));
}

TEST_F(ListingTest, ARecordingTurnsItsOwnRowRead)
{
    chooseDeck("sentence", {{.wid = 1, .word = "good morning", .groups = 1},
                            {.wid = 2, .word = "it's nice to meet you", .groups = 1}});
    enter(ScreenId::TrelkVocamoListing_sen);
    const QString label = "It's nice to mee....";

    tapRow(app, "Good morning");
    tapRow(app, label, "imgArrow");
    tapRow(app, label, "btnRecord");
    recordTake();

    EXPECT_THAT(rowLabels(app), ElementsAre("Good morning", label + "*"));
    EXPECT_THAT(sessionRows(shareData(), "SELECT uls_wid FROM user_read_flag"), ElementsAre("2"));
}

TEST_F(ListingTest, AStarChangesOnlyWhenItsStatementSucceeds)
{
    chooseDeck("word", {{1, "cat"}});
    // The duplicate checks that one tap removes every row of this entry in deck 7, while the row
    // of deck 8 stays. Setting the star again adds a single row.
    sessionRows(shareData(), "INSERT INTO user_fav VALUES (1, '7'), (1, '7'), (1, '8')");
    enter(ScreenId::TrelkVocamoListing);
    tapRow(app, "Cat");

    app.tap("imgFav");
    EXPECT_THAT(favorites(), ElementsAre("8|1"));
    app.tap("imgNoFav");
    EXPECT_THAT(favorites(), ElementsAre("8|1", "7|1"));

    // Makes the delete fail, so the star has to remain set.
    sessionRows(shareData(), "DROP TABLE user_fav");
    app.tap("imgFav");
    EXPECT_TRUE(app.find("imgFav"));
}

TEST_F(ListingTest, ThePlaceholderStandsInForAMissingOrDamagedPicture)
{
    // The # and ? would begin a fragment or a query if the path were put into a URL unescaped, and
    // the picture would not be found.
    chooseDeck("word", {{1, "ant"}, {2, "bat"}, {3, "c#t?"}});
    shareData().DeckShowImage = 1;
    const DeckFiles files(shareData());
    writeFile(files.picture({.word = "bat"}), "no picture");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(files.picture({.word = "c#t?"})));
    enter(ScreenId::TrelkVocamoListing);

    QStringList pictures;
    for (const QString label : {"Ant", "Bat", "C#t?"}) {
        tapRow(app, label);
        // Status 1 is Ready for a Qt Quick Image; the source is read only then, when a fallback to
        // the placeholder has taken place.
        ASSERT_TRUE(eventually([this] { return app.property("imgWord", "status") == 1; }));
        pictures << app.property("imgWord", "source").toUrl().fileName();
    }
    EXPECT_THAT(pictures, ElementsAre("no_pic.png", "no_pic.png", "c#t?.jpg"));
}

TEST_F(ListingTest, ALongListMakesOnlyTheRowsInViewAndRemembersTheOpenOne)
{
    QList<TestEntry> entries;
    for (int wid = 1; wid <= 200; ++wid)
        entries.append({wid, QString("w%1").arg(wid), QString("ยาวมาก ").repeated(300)});
    chooseDeck("word", entries);
    enter(ScreenId::TrelkVocamoListing);
    EXPECT_LT(rowLabels(app).size(), 20);

    tapRow(app, "W2");
    // However long the definition, an open row stops growing at this height.
    EXPECT_EQ(entryRow(app, "W2")->height(), 600);
    app.screenshot("listing-long-definition");

    QMetaObject::invokeMethod(app.item("li_ListingMode"), "positionViewAtEnd");
    settle();
    EXPECT_THAT(rowLabels(app), Contains("W200"));
    // Scrolling away discards the row's item along with its buttons. The row is open again on
    // return, so that state has to be kept outside the item.
    EXPECT_FALSE(app.find("btnRecord"));
    QMetaObject::invokeMethod(app.item("li_ListingMode"), "positionViewAtBeginning");
    EXPECT_TRUE(app.find("btnRecord", entryRow(app, "W2")));
}

} // namespace
