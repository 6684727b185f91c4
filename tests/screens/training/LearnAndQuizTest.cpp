/*
 * Plays learning rounds and quizzes through the real pages and checks the order of cards and
 * questions, the points and the rows stored for them. The rows written before a stage is opened
 * decide what it starts, and world.random.script fixes the kind of question where a test depends
 * on it. A round that reaches its result page also sends an upload, which the tests take and let
 * fail.
 */
#include "DeckFiles.h"
#include "TrainingFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Draws among the kinds of a water question.
constexpr int byDefinition = 0;
constexpr int byThirdKind = 2; // the picture if there is one, or else spelling the definition
constexpr int bySpellingTheSound = 4;

class LearnAndQuizTest : public TrainingFixture
{
protected:
    // What the tap starts depends on the stored rows: due words lead to a water quiz, a stage that
    // is fully learned to a bloom quiz, and otherwise cards are shown.
    void startStage(int stage = 1)
    {
        app.open(ScreenId::VocamoRootTestPage);
        tapStage(1, stage);
    }

    /// Plays on to the result. Gives an L for each card, a P for each practice question and a T
    /// for each question of the test.
    QString playRound()
    {
        QString steps;
        // The longest round here has 14 steps. The limit of 20 ends the loop if the result page
        // never comes, and the returned steps then show where the round hung.
        while (!app.find("VocamoResultPage") && steps.size() < 20) {
            if (app.find("VocamoLearnPage")) {
                steps += u'L';
                app.tap("btnNext");
            } else {
                steps += text("lbltotal") == "Practice" ? u'P' : u'T';
                player.answerRight();
            }
        }
        // A failed upload frees the buttons of the result page at once, whereas a good reply would
        // keep them locked for another second.
        world.http.take("saveResult_new").fail();
        settle();
        return steps;
    }

    // A row reads word|water round|wrong answers|next time|qst_syn, where 0 at the end means that
    // it has not been uploaded yet.
    QStringList schedule() const
    {
        return rows(R"(SELECT qst_word, qst_water_round, qst_wrong, qst_next_water, qst_syn
                       FROM user_question_list ORDER BY qst_id)");
    }

    QStringList scores() const { return rows("SELECT us_word, us_type, us_score FROM user_score"); }
};

TEST_F(LearnAndQuizTest, RoundsOfUpToFiveCardsGoThroughTheStage)
{
    startStage();
    // Practice follows every second card and asks two questions. The fifth card is alone and leads
    // straight to the test of all five; the two words left for the next round go to their test
    // without practice.
    EXPECT_EQ(playRound(), "LLPPLLPPLTTTTT");
    EXPECT_EQ(text("lblValue"), "5");

    app.tap("btnNext");
    EXPECT_EQ(text("lblWord"), "fig");
    EXPECT_EQ(playRound(), "LLTT");
    EXPECT_EQ(text("lblValue"), "2");
    EXPECT_FALSE(app.find("btnNext"));

    app.tap("btnOK");
    EXPECT_EQ(text("lblTotalScore"), "550");
    EXPECT_EQ(text("lblTotalWord"), "7");

    tapStage(1, 2);
    EXPECT_EQ(playRound(), "LT") << "a lone word is asked with one choice";
}

TEST_F(LearnAndQuizTest, ARoundThatRunsOutOfWordsIsNoDeadEnd)
{
    setLearned({4});
    // This learned row has no word id and names a word that is not in the deck. The round then
    // ends after three cards, and its test asks just those three.
    rows("INSERT INTO user_learn_list VALUES (NULL, NULL, 'gone', '7', 1, 1, NULL, '1')");
    startStage();
    EXPECT_EQ(playRound(), "LLPPLTTT");
    EXPECT_EQ(text("lblValue"), "3");

    app.tap("btnOK");
    open(ScreenId::VocamoLearnPage, {.mode = "train", .summarymode = "grow", .train_word = 2});
    EXPECT_TRUE(app.sees("VocamoRootTestPage"));
}

TEST_F(LearnAndQuizTest, ACardShowsWhatItsWordHasAndCountsAsLearned)
{
    startStage();
    EXPECT_EQ(text("lbl_def"), "แอปเปิล");
    // The deck holds "pome; pippin,, fruit". It is split at semicolons and commas, and the empty
    // part between the two commas keeps its number 3.
    EXPECT_EQ(text("lbl_syn"), "\nSynonym  : \n1. pome\n2. pippin\n3. \n4. fruit\n");
    EXPECT_EQ(text("lbl_mnemonics"), "A");
    EXPECT_FALSE(app.find("decksTab"));

    app.tap("btnNext");
    EXPECT_FALSE(app.find("lbl_syn") || app.find("lbl_mnemonics"));
    // Banana is stored although its card has only just opened: a card counts as learned when it is
    // shown, not when it is left.
    EXPECT_THAT(rows("SELECT * FROM user_learn_list"),
                ElementsAre("1|1|apple|7|1|1|2025-06-11 09:00:01|0",
                            "2|2|banana|7|1|1|2025-06-11 09:00:01|0"));
}

TEST_F(LearnAndQuizTest, TheHintOfAPictureDeckStaysOneSentence)
{
    shareData().DeckShowImage = 1;
    startStage();
    // In a picture deck the same field is an example sentence, so its commas must not split it.
    EXPECT_EQ(text("lbl_syn"), "\nExample : \npome; pippin,, fruit\n");
    EXPECT_FALSE(app.find("imgWord")) << "a missing picture has no placeholder";
}

TEST_F(LearnAndQuizTest, BytesAreUnscrambledOnlyInAConvertedDeck)
{
    // The meaning is stored as bytes that are already plain text. Unscrambling them would garble
    // it.
    openTestDeck(shareData(), "word", {{1, "cat", QByteArray("แมว")}}, "8");
    startStage();
    EXPECT_EQ(text("lbl_def"), "แมว");
}

TEST_F(LearnAndQuizTest, ADamagedPictureIsNeverTheQuestion)
{
    shareData().DeckShowImage = 1;
    writeFile(DeckFiles(shareData()).picture({.word = "apple"}), "no picture");
    setDue(1);
    // The draw would ask for the picture, whose file exists but cannot be decoded. The question
    // falls back to spelling the word from its definition.
    world.random.script = {byThirdKind};
    startStage();
    EXPECT_EQ(text("lblWord"), "แอปเปิล");
    EXPECT_TRUE(app.find("charGroup"));
}

TEST_F(LearnAndQuizTest, WaterQuizzesAskTheLatestDueWordsFiveAtATime)
{
    // Words due last are asked first: 3 and 2 an hour ago, then 5, 1 and 7. Of the two with the
    // same time, word 3 comes first, with its higher round and more wrong answers. Word 6, due
    // longest, is left for the second quiz, and word 4 is not due yet.
    setDue(1, "-3 hours");
    setDue(2, "-1 hour", 0, 1);
    setDue(3, "-1 hour", 2, 4);
    setDue(4, "+1 hour");
    setDue(5, "-2 hours");
    setDue(6, "-5 hours");
    setDue(7, "-4 hours");
    startStage();

    EXPECT_EQ(text("lbltotal"), "1 of 5");
    EXPECT_FALSE(app.find("decksTab"));
    EXPECT_THAT(player.answerRight(5),
                ElementsAre("cat's eye", "banana", "elder", "apple", "grape"));
    // A right answer raises the round from 2 to 3 and clears the 4 wrong answers. Five such
    // answers at 30 points make the +150 below.
    EXPECT_THAT(schedule(), testing::Contains("cat's eye|3|0|2025-06-17 03:14:25|0"));
    EXPECT_EQ(text("lblHeader"), "Water");
    EXPECT_TRUE(app.sees("+150"));
    world.http.take("saveResult_new").fail();

    app.tap("btnNext");
    EXPECT_EQ(text("lbltotal"), "1 of 1");
    EXPECT_EQ(player.word(), "fig");
    app.tap("btnSkip");
    app.tap("btnContinue");
    EXPECT_TRUE(app.sees("btnOK"));
    EXPECT_TRUE(app.sees("0 of 1"));
    world.http.take("saveResult_new").fail();
}

TEST_F(LearnAndQuizTest, ABloomQuizAsksTwelveAndMakesAKnownWordDueAtOnce)
{
    // The stage has this one word. Once it is learned, opening the stage starts a bloom quiz,
    // which asks twelve questions all the same.
    setLearned({8});
    startStage(2);
    player.answerRight(11);
    EXPECT_EQ(text("lbltotal"), "12 of 12");
    EXPECT_EQ(text("lbltotalScore"), "100") << "50 for the first answer, then 5 each";
    player.answerRight();

    EXPECT_EQ(text("lblHeader"), "Total Word");
    EXPECT_EQ(text("lblValue"), "12");
    world.http.take("saveResult_new").fail();
    app.tap("btnStop");
    EXPECT_EQ(text("lblTotalREmind"), "1");
}

TEST_F(LearnAndQuizTest, AWrongChoiceIsStoredAfterThePauseAndReviewsThisStagesWord)
{
    setDue(2, "-1 hour", 2, 1);
    setDue(1, "-2 hours");
    world.random.script = {byDefinition};
    startStage();

    player.tapWrong();
    // The second tap falls into the pause after the first answer and must not change the verdict.
    player.tapRight();
    EXPECT_EQ(picture(app.item("imgPinscore")), "pinwrongn");
    // A wrong answer is stored 2 s after the tap, so there is no score at 1999 ms and one a
    // millisecond later.
    app.wait(1999ms);
    EXPECT_THAT(scores(), IsEmpty());

    app.wait(1ms);
    EXPECT_EQ(text("lbl_def"), "กล้วย");
    EXPECT_THAT(scores(), ElementsAre("banana|wrong|0"));
    // The wrong answer lowers the round from 2 to 1 and raises the count of wrong answers from 1
    // to 2.
    EXPECT_EQ(schedule().last(), "banana|1|2|2025-06-13 07:04:51|0");

    app.tap("btnContinue");
    EXPECT_EQ(text("lbltotal"), "2 of 2");
    EXPECT_EQ(player.word(), "apple");
    // The card of banana was shown here as a review, which must not count as learning.
    EXPECT_THAT(rows("SELECT * FROM user_learn_list"), IsEmpty());
}

TEST_F(LearnAndQuizTest, ASpelledWordIsScoredOnceItMatches)
{
    setDue(3);
    writeFile(DeckFiles(shareData()).sound({.word = "cat's eye"}), "mp3");
    world.random.script = {bySpellingTheSound};
    startStage();
    EXPECT_THAT(world.speaker.playing(), ElementsAre("word_cat's eye.mp3"));
    EXPECT_FALSE(app.find("lblWord"));

    // Deleting from an empty input must do no harm. Below, the surplus t of "catt" is deleted
    // again before the rest is typed.
    app.tap("imgDel");
    player.spell("catt");
    app.tap("imgDel");
    player.spell("'s ey");
    EXPECT_THAT(scores(), IsEmpty());

    world.speaker.takePlayed();
    player.spell("e");
    EXPECT_EQ(picture(app.item("imgPinscore")), "pin30n");
    // Once the word matches, the input is closed: neither key changes the text, adds a second
    // score or makes a sound.
    app.tap("imgDel");
    player.spell("e");
    EXPECT_EQ(text("Lbl_inputChar"), "cat's eye");
    EXPECT_THAT(scores(), ElementsAre("cat's eye|remind|30"));
    EXPECT_THAT(world.speaker.takePlayed(),
                ElementsAre("button.mp3", "correct.mp3", "word_cat's eye.mp3"));
}

TEST_F(LearnAndQuizTest, LeavingDuringThePauseDropsWhatWouldFollow)
{
    setDue(1);
    world.random.script = {byDefinition};
    startStage();
    player.tapWrong();
    app.tap("btnStop");
    // Lets the time pass in which the wrong answer would have been stored and its review opened.
    player.awaitNextStep();

    EXPECT_TRUE(app.sees("VocamoRootTestPage"));
    EXPECT_THAT(scores(), IsEmpty());
}

TEST_F(LearnAndQuizTest, AnAnswerIsStoredWholeOrNotAtAll)
{
    setDue(1);
    const QStringList before = schedule();
    // In SQLite, raise(FAIL) stops the insert but does not undo earlier changes. If the schedule
    // was written first, only a rollback by the app can leave it as it was.
    rows("CREATE TRIGGER refuse BEFORE INSERT ON user_score BEGIN SELECT raise(FAIL, 'full'); END");
    startStage();
    player.tapRight();
    EXPECT_EQ(schedule(), before);
}

TEST_F(LearnAndQuizTest, ADueWordThatTheDeckLacksCanBeSkipped)
{
    setDue(1);
    // With an id that the deck does not hold there is nothing to answer with, so skipping has to
    // lead on to the result.
    rows("UPDATE user_question_list SET qst_wid = 99");
    startStage();
    EXPECT_FALSE(app.find("lblLv") || app.find("lblchar"));

    app.tap("btnSkip");
    app.tap("btnContinue");
    EXPECT_TRUE(app.sees("VocamoResultPage"));
    world.http.take("saveResult_new").fail();
}

} // namespace
