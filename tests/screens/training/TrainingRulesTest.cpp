/*
 * Checks the training rules as plain functions, without opening a screen: status bands, stage
 * states, the schedule after an answer, question kinds, choices, letter tiles and announcements.
 * Tables of cases sit on both sides of a rule's limits. Where a rule draws at random, FakeRandom
 * is given the draws beforehand, so the expected lists depend on the number and order of those
 * draws.
 */
#include "Announcement.h"
#include "HubRules.h"
#include "Questions.h"
#include "TestPlatform.h"
#include "Testing.h"
#include "WaterSchedule.h"

namespace {

using testing::ElementsAre;

TEST(HubRules, EachStatusRunsUpToTheNext)
{
    const QList<std::tuple<int, QString, QString>> bands{
        {-5, "Baby", "novice"},
        {2000, "Junior", "novice"},
        {5000, "Kindergartener", "novice"},
        {9000, "Primary Grader", "avance"},
        {12000, "High Schooler", "avance"},
        {15000, "Freshman", "avance"},
        {18000, "Sophomore", "avance"},
        {22000, "Junior", "avance"},
        {26000, "Senior", "high"},
        {30000, "Graduate", "high"},
        {40000, "Master", "high"},
    };
    QString below = "Baby";
    for (const auto &[from, title, picture] : bands) {
        // One point below a band still gives the title before it: 1999 is "Baby" and 2000 is
        // "Junior". The lowest band has no lower limit, so -6 is "Baby" too.
        EXPECT_EQ(statusFor(from - 1).title, "Status : " + std::exchange(below, title)) << from;
        EXPECT_EQ(statusFor(from).title, "Status : " + title);
        // The picture tells the two "Junior" bands apart: novice from 2000, avance from 22000.
        EXPECT_EQ(statusFor(from).picture.fileName(), picture + ".png") << from;
    }
}

TEST(HubRules, AStageIsInTheFirstStateThatHolds)
{
    struct Case
    {
        int learned, lastLearnedId, due;
        QString mode;
    };
    // A due word wins over all else, even with nothing learned or all 10 learned. After that, a
    // stage blooms when all 10 words are learned or when the last learned id has reached 20,
    // though just one word may be learned.
    for (const Case &c :
         {Case{0, 0, 0, "new"}, Case{0, 0, 1, "remind"}, Case{10, 20, 2, "remind"},
          Case{9, 19, 0, "train"}, Case{10, 0, 0, "bloom"}, Case{1, 20, 0, "bloom"}}) {
        const StageItem item = stageItemFor("1", {"2", 10, 20, c.learned, c.lastLearnedId, c.due});
        EXPECT_EQ(item.mode, c.mode) << c.learned << ' ' << c.lastLearnedId << ' ' << c.due;
        EXPECT_EQ(item.train_word, 10 - c.learned);
        EXPECT_EQ(item.remind, c.due);
    }
}

TEST(WaterScheduleRule, AnswersMoveAWordThroughItsRounds)
{
    using WaterSchedule::rightAnswer;
    using WaterSchedule::wrongAnswer;
    const WaterState roundTwo{.round = 2, .wrongAnswers = 3};

    // Only "remind" moves round 2 on to round 3; "bloom" keeps the round, while "train" and "test"
    // start again at round 0. These right answers clear the count of wrong ones. A wrong answer
    // adds one to that count and goes back a round, but not below 0: round 2 with 3 wrong becomes
    // round 1 with 4.
    const std::pair<AnswerOutcome, AnswerOutcome> cases[] = {
        {rightAnswer("remind", {}), {"remind", 50, {0, 0}, 0.16}},
        {rightAnswer("bloom", {}), {"bloom", 50, {0, 0}, 0.16}},
        {rightAnswer("train", roundTwo), {"train", 50, {0, 0}, 0.16}},
        {rightAnswer("test", roundTwo), {"test", 50, {0, 0}, 0.16}},
        {rightAnswer("remind", roundTwo), {"remind", 30, {3, 0}, 5.76}},
        {rightAnswer("bloom", roundTwo), {"bloom", 5, {2, 0}, 0}},
        {wrongAnswer({}), {"wrong", 0, {0, 1}, 0.16}},
        {wrongAnswer(WaterState{0, 1}), {"wrong", 0, {0, 2}, 0.16}},
        {wrongAnswer(WaterState{1, 0}), {"wrong", 0, {0, 1}, 0.16}},
        {wrongAnswer(roundTwo), {"wrong", 0, {1, 4}, 1.92}},
    };
    for (int index = 0; const auto &[outcome, expected] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(outcome.type, expected.type);
        EXPECT_EQ(outcome.points, expected.points);
        EXPECT_EQ(outcome.water, expected.water);
        EXPECT_DOUBLE_EQ(outcome.daysUntilDue, expected.daysUntilDue);
    }
}

TEST(Questions, KindsNeedTheirFilesAndSpellingNeedsARevision)
{
    const auto names = [](bool allowsSpelling, bool hasSound, bool hasPicture) {
        // Indexed by the prompt's enum value, so the order here has to follow that enum.
        const QStringList prompts{"def", "word", "voice", "image"};
        QStringList names;
        for (const QuestionKind &kind : questionKinds(allowsSpelling, hasSound, hasPicture))
            names << (kind.isSpelled ? "char_" : "") + prompts.at(kind.prompt);
        return names.join(u' ');
    };
    EXPECT_EQ(names(false, false, false), "def word");
    EXPECT_EQ(names(false, true, true), "def word voice image");
    // Spelled kinds come after the others and leave out the word prompt, which would show the
    // answer.
    EXPECT_EQ(names(true, false, false), "def word char_def");
    EXPECT_EQ(names(true, true, false), "def word voice char_def char_voice");
    EXPECT_EQ(names(true, false, true), "def word image char_def char_image");
}

TEST(Questions, ChoicesAreSortedAndNeverHoldASecondRightAnswer)
{
    // For the first entry, "grown" shares its word and "huge" shares its definition, so either
    // would be a second right answer and both are left out. Mixed case and an empty definition
    // check the sorting.
    const QList<StageWord> stage{{1, "big", "large"},   {2, "big", "grown"}, {3, "huge", "large"},
                                 {4, "Cold", "Chilly"}, {5, "able", ""},     {6, "dry", "arid"},
                                 {7, "easy", "simple"}};
    FakeRandom random;
    const auto choices = [&](QuestionKind::Prompt prompt, int stageSize) {
        QStringList texts;
        for (const Choice &choice : choicesFor(stage[0], prompt, stage.first(stageSize), random))
            texts << choice.text + (choice.isRight ? "!" : "");
        return texts;
    };
    EXPECT_THAT(choices(QuestionKind::Definition, 6), ElementsAre("able", "big!", "Cold", "dry"));
    EXPECT_THAT(choices(QuestionKind::Voice, 6), ElementsAre("", "arid", "Chilly", "large!"));
    // The other two of these three words are ruled out, so the right answer stands alone.
    EXPECT_THAT(choices(QuestionKind::Word, 3), ElementsAre("large!"));

    // Four wrong words remain for three places: Cold, able, dry, easy. Draw 3 takes easy, 0 takes
    // Cold, and 1 takes dry from the able and dry still left.
    random.script = {3, 0, 1};
    EXPECT_THAT(choices(QuestionKind::Image, 7), ElementsAre("big!", "Cold", "dry", "easy"));
}

TEST(Questions, TilesHoldEachCharacterOnceAmongFillers)
{
    struct Case
    {
        QString word;
        QList<int> draws;
        QString tiles;
    };
    // Fillers come from the letters missing in the word: for "apple", 0 is b and 21 is z. Its 4
    // letters get 4 draws to reach 8 tiles, but equal draws merge, so 0, 0, 0, 21 adds just b and
    // z. The 9 letters of "computers" are filled to 12, and a word with 15 gets none.
    const Case cases[] = {
        {"apple", {0, 1, 2, 21}, "abcdelpz"},
        {"apple", {0, 0, 0, 21}, "abelpz"},
        {"Ice-T a", {0}, " -abceIT"},
        {"computer", {}, "cemoprtu"},
        {"computers", {0, 1, 2}, "abcdemoprstu"},
        {"uncopyrightable", {}, "abceghilnoprtuy"},
    };
    for (const Case &c : cases) {
        FakeRandom random;
        random.script = c.draws;
        EXPECT_EQ(letterTiles(c.word, random).join(QString()), c.tiles) << c.word;
    }
}

TEST(Announcement, FollowsTheShareOfRightAnswers)
{
    // The share is rounded down to a band: 11 of 12 is about 92% and gives "90", 7 of 9 is about
    // 78% and gives "60". No questions, or more right answers than questions, give no name.
    const std::tuple<int, int, QString> cases[] = {
        {10, 10, "100"}, {11, 12, "90"}, {9, 10, "90"}, {8, 9, "80"},  {4, 5, "80"}, {7, 9, "60"},
        {3, 5, "60"},    {1, 2, "50"},   {4, 9, "l50"}, {0, 5, "l50"}, {0, 0, ""},   {3, 2, ""},
    };
    for (const auto &[right, questions, name] : cases)
        EXPECT_EQ(announcementFor(right, questions), name) << right << " of " << questions;
}

} // namespace
