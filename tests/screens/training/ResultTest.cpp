/*
 * Checks how the result page uploads the rows not yet sent and marks them once a reply has come.
 * The tables for scores, questions, learned words and totals go out in one request, each column as
 * a list whose items end in "|". A test ends a quiz with endQuiz, checks the request and answers
 * it itself.
 */
#include "TrainingFixture.h"

namespace {

using testing::ElementsAre;

class ResultTest : public TrainingFixture
{
protected:
    // Each call adds a total to user_score_sum, even if the upload before it failed; this is how
    // "10|20|" comes about in the last test.
    FakeHttp::Call endQuiz(int points)
    {
        shareData().CurrentScore = points;
        open(ScreenId::VocamoResultPage, {.mode = "bloom"});
        return world.http.take("saveResult_new");
    }

    bool isReady() const { return app.item("btnStop")->isEnabled(); }
};

TEST_F(ResultTest, UploadsTheWaitingRowsAsParallelLists)
{
    // Row 1 has us_syn 1 and is not sent again. The bar in "a|b" becomes a blank, as it would
    // split the item, and the NULL time stays as an empty item, so that the lists remain parallel.
    rows(
        R"(INSERT INTO user_score VALUES (1, 'sent', '7', 1, '2025-06-01 10:00:00', '1', 50, 'test'),
                (2, 'a|b', '7', 2, '2025-06-02 13:00:00', '0', 30, 'remind'),
                (3, 'c', '8', 3, NULL, '0', 0, 'wrong'))");
    rows(R"(INSERT INTO user_question_list VALUES
                (1, 5, 'q', '7', 2, 3, '2025-06-03 10:00:00', '0', '2025-06-04 10:00:00', 4, 6, NULL))");
    rows("INSERT INTO user_learn_list VALUES (1, 5, 'l', '9', 4, 5, '2025-06-05 10:00:00', '0')");
    // 2 of 3 right answers are 66 %, for which 60.mp3 is played.
    shareData().CorrectScore = 2;
    shareData().NumofQuestion = 3;

    const QMap<QString, QString> expected{
        {"user_id", "42"},
        {"app_id", shareData().APP_ID},
        {"app_secret", shareData().APP_SECRET},
        {"Sclevel", "2|3|"},
        {"Scword", "a b|c|"},
        {"Sctime", "2025-06-02 13:00:00||"},
        {"Scdeck", "7|8|"},
        {"Sctype", "remind|wrong|"},
        {"Scscore", "30|0|"},
        {"qst_word", "q|"},
        {"qst_level", "2|"},
        {"qst_deck", "7|"},
        {"qst_stage", "3|"},
        {"qst_correct", "0|"},
        {"qst_wrong", "6|"},
        {"qst_water_round", "4|"},
        {"qst_next_water", "2025-06-04 10:00:00|"},
        {"qst_last_mod", "2025-06-03 10:00:00|"},
        {"lrn_word", "l|"},
        {"lrn_level", "4|"},
        {"lrn_deck", "9|"},
        {"lrn_stage", "5|"},
        {"lrn_last_mod", "2025-06-05 10:00:00|"},
        {"uss_time", "2025-06-11 09:00:01|"},
        {"uss_deck", "7|"},
        {"uss_score", "80|"},
    };
    EXPECT_EQ(endQuiz(80).fields, expected);
    EXPECT_THAT(world.speaker.playing(), testing::UnorderedElementsAre("winsound.mp3", "60.mp3"));
    EXPECT_FALSE(app.find("decksTab"));
}

TEST_F(ResultTest, AReplyMarksOnlyTheRowsThatWereSent)
{
    // Counts from 1 to 45, more than the 30 rows of questions and learned words that go out at a
    // time. Scores are sent all 45 at once.
    const QString numbers = "WITH n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 45) ";
    rows(numbers + "INSERT INTO user_question_list (qst_word, qst_syn) SELECT i, '0' FROM n");
    rows(numbers + "INSERT INTO user_learn_list (lst_word, lst_syn) SELECT i, '0' FROM n");
    rows(numbers + "INSERT INTO user_score (us_word, us_syn) SELECT i, '0' FROM n");

    const FakeHttp::Call first = endQuiz(10);
    EXPECT_EQ(first.fields["qst_word"].count(u'|'), 30);
    EXPECT_EQ(first.fields["Scword"].count(u'|'), 45);
    // Written while the request is under way, so its reply must not mark this row. It goes out
    // with the next upload.
    rows("INSERT INTO user_score (us_word, us_syn) VALUES ('late', '0')");
    first.answer("");
    // After a good reply the button stays locked for exactly 1 s.
    app.wait(999ms);
    EXPECT_FALSE(isReady());
    app.wait(1ms);
    EXPECT_TRUE(isReady());

    const FakeHttp::Call second = endQuiz(20);
    EXPECT_EQ(second.fields["qst_word"], "31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|");
    EXPECT_EQ(second.fields["lrn_word"], second.fields["qst_word"]);
    EXPECT_EQ(second.fields["Scword"], "late|");
    EXPECT_EQ(second.fields["uss_score"], "20|");
}

TEST_F(ResultTest, AFailedUploadGoesAgainAndAReplyCountsEvenIfThePageIsGone)
{
    endQuiz(10).answer("", 500);
    EXPECT_TRUE(isReady());

    const FakeHttp::Call again = endQuiz(20);
    EXPECT_EQ(again.fields["uss_score"], "10|20|");
    // Leaves the result page before the reply comes. Both totals, 10 and 20, must still be marked
    // as sent.
    app.open(ScreenId::VocamoModePage);
    again.answer("");
    EXPECT_THAT(rows("SELECT uss_syn FROM user_score_sum"), ElementsAre("1", "1"));
}

} // namespace
