/*
 * Drives the card view of the study screens: switching between list and card, turning a card,
 * stepping, and the buttons on it. Each test fills a deck, enters a listing and changes to the
 * card with switchMode(). What the learner sees is read through shown(), and what is heard through
 * played(), which hands over the sounds since its last call. A bare played() therefore discards
 * earlier sounds before the part under test.
 */
#include "StudyScreen.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CardTest : public StudyScreen
{
protected:
    void switchMode() const { app.tap("tsChangeMode"); }

    /// The word and the position, between the arrows of the step buttons that are shown.
    QString shown() const
    {
        // Gives "< Bat 2 / 3 >" in the middle of a deck. An arrow is left out when its button is
        // not found, so the first card has no "<" and the last no ">".
        return (app.find("btnPrev_top") ? "< " : "") + app.property("lblWord", "text").toString()
               + ' ' + app.property("cardLev", "text").toString()
               + (app.find("btnNext_top") ? " >" : "");
    }

    void turnTo(const QString &label) const
    {
        app.tap("cardBody");
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(app.sees(label));
    }
};

TEST_F(CardTest, EverySwitchShowsAndPlaysTheEntryInFocusOnce)
{
    chooseDeck("word", {{5, "ant"}, {6, "bat"}, {7, "cat"}});
    enter(ScreenId::TrelkVocamoListing);

    switchMode();
    app.tap("btnNext_top");
    EXPECT_EQ(shown(), "< Bat 2 / 3 >");
    // Goes to the list and back. As no row was ever selected, the card starts again at Ant instead
    // of staying on Bat, and Ant is played a second time. Showing the list adds no sound.
    switchMode();
    switchMode();
    EXPECT_EQ(shown(), "Ant 1 / 3 >") << "no row has been selected yet";
    EXPECT_THAT(played(), ElementsAre("word_ant.mp3", "word_bat.mp3", "word_ant.mp3"));

    switchMode();
    tapRow(app, "Bat");
    switchMode();
    app.tap("btnNext_top");
    played();
    // Stepping to Cat does not move the list's selection: Bat's row is still the open one.
    // Returning to the card nevertheless finds Cat, and plays it once.
    switchMode();
    EXPECT_TRUE(app.find("btnRecord", entryRow(app, "Bat")));
    switchMode();
    EXPECT_EQ(shown(), "< Cat 3 / 3");
    EXPECT_THAT(played(), ElementsAre("word_cat.mp3"));
}

TEST_F(CardTest, TurnsSilentlyToItsBackAndStepsToTheNextFront)
{
    chooseDeck("word", {{1, "brave", QString("กล้าหาญ ไม่กลัวอันตราย ").repeated(6), "bold;heroic"},
                        {2, "calm", "สงบ", "quiet"}});
    shareData().synonym_setting = 2;
    enter(ScreenId::TrelkVocamoListing);
    switchMode();
    played();
    // The setting of 2 asks for two synonyms. "bold" is short enough to stand in full, while
    // "heroic" keeps two letters and hides four.
    EXPECT_EQ(app.property("lblfonthint", "text"), "1. bold\n2. he _ _ _ _");

    turnTo("lbldef");
    EXPECT_THAT(played(), IsEmpty());
    app.screenshot("card-long-definition");
    turnTo("lblfonthint");
    EXPECT_THAT(played(), ElementsAre("word_brave.mp3"));

    // Steps on while the back is up. The next card has to arrive front first, without its
    // definition being visible during the turn.
    turnTo("lbldef");
    app.tap("btnNext_top");
    EXPECT_FALSE(app.find("สงบ")) << "the answer shows while the card turns back";
    EXPECT_TRUE(app.sees("lblfonthint"));
    EXPECT_THAT(played(), ElementsAre("word_calm.mp3"));
}

TEST_F(CardTest, ListsAndStepsThroughAStageOrGroupWhateverTheDeckDeclares)
{
    const std::pair<QString, ScreenId::Id> lists[] = {
        {"word", ScreenId::TrelkVocamoListing},
        {"sentence", ScreenId::TrelkVocamoListing_sen},
        {"socithai", ScreenId::TrelkVocamoListing_soci},
    };
    for (const DeckColumns &columns : looseColumns) {
        for (const auto &[type, screen] : lists) {
            SCOPED_TRACE(type + ", " + columns.name);
            // All three entries share the level, but cow has stage 2 and group 2, so it must drop
            // out under each column declaration, whether the list goes by stage or by group.
            chooseDeck(type,
                       {{.wid = 5, .word = "ant", .level = 10, .stage = 10, .groups = 10},
                        {.wid = 6, .word = "bat", .level = 10, .stage = 10, .groups = 10},
                        {.wid = 7, .word = "cow", .level = 10, .stage = 2, .groups = 2}},
                       columns);
            shareData().userLevel = 10;
            shareData().userStage = "10";
            shareData().CurrentGroup = "10";
            enter(screen);
            ASSERT_THAT(rowLabels(app), ElementsAre("Ant", "Bat"));

            switchMode();
            app.tap("btnNext_top");
            EXPECT_EQ(shown(), "< Bat 2 / 2");
        }
    }
}

TEST_F(CardTest, PassesOverGapsAndStaysBeforeOneAtTheEnd)
{
    chooseDeck("word", {{1, "ant"},
                        {.wid = 2, .word = "next stage", .stage = 2},
                        {3, "bat"},
                        {8, "cat"},
                        {9, "dog"}});
    enter(ScreenId::TrelkVocamoListing);
    switchMode();

    // The first tap passes over id 2, which belongs to another stage, and lands on id 3. The
    // second finds nothing at the next id and stays, without playing again. The position follows
    // the id, so Bat reads 3 although it is the second of the four entries in the stage.
    app.tap("btnNext_top");
    app.tap("btnNext_top");
    EXPECT_EQ(shown(), "< Bat 3 / 4 >");
    EXPECT_EQ(shareData().currentWid.value(), "3");
    app.tap("btnPrev_top");
    EXPECT_THAT(played(), ElementsAre("word_ant.mp3", "word_bat.mp3", "word_ant.mp3"));
}

TEST_F(CardTest, ASentenceCardCountsItsGroupAndStopsAtAGap)
{
    chooseDeck("sentence", {{.wid = 1, .word = "hello", .groups = 1},
                            {.wid = 3, .word = "thanks", .groups = 1},
                            {.wid = 4, .word = "bye", .groups = 1}});
    enter(ScreenId::TrelkVocamoListing_sen);
    switchMode();

    // Unlike a word card, a sentence card does not look past a missing id: with 2 absent it stays
    // on 1, though the total still counts all three entries.
    app.tap("btnNext_top");
    EXPECT_EQ(shown(), "Hello 1 / 3 >");
    EXPECT_THAT(played(), ElementsAre("Hello.mp3"));
}

TEST_F(CardTest, ItsControlsActOnTheEntryShown)
{
    chooseDeck("socithai",
               {{.wid = 41, .word = "age", .groups = 1}, {.wid = 42, .word = "art", .groups = 1}});
    enter(ScreenId::TrelkVocamoListing_soci);
    switchMode();
    // Moves off the first entry, so that a control still bound to id 41 would show up in the
    // sounds, the read flag or the favourites below.
    app.tap("btnNext_top");
    played();

    app.tap("imgNoFav");
    app.tap("imgPlaySound");
    app.tap("btnCompare_top");
    app.tap("btnRecord_top");
    recordTake();
    EXPECT_THAT(played(), ElementsAre("42.mp3", "42.mp3", "42.mp3", "42.mp3"));
    EXPECT_THAT(sessionRows(shareData(), "SELECT uls_wid FROM user_read_flag"), ElementsAre("42"));
    EXPECT_THAT(favorites(), ElementsAre("7|42"));

    // The star belongs to the entry, not to the card: 41 is still unmarked, and going back to 42
    // shows the mark again.
    app.tap("btnPrev_top");
    EXPECT_TRUE(app.find("imgNoFav"));
    app.tap("btnNext_top");
    EXPECT_TRUE(app.find("imgFav"));
}

} // namespace
