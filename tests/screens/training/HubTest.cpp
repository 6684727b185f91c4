/*
 * Opens the training hub on a prepared deck and checks its figures, the pictures of its stages,
 * the review pop-up and the rankings. Most tests first write learned words, due questions or
 * scores to the session database and then open the page. The ranking tests hold the request and
 * decide themselves when and with what it is answered.
 */
#include "DeckFiles.h"
#include "TrainingFixture.h"
#include "TrainingRestore.h"

namespace {

using testing::ElementsAre;

/// Whether an item of that name lies anywhere under `root`, shown or not.
bool holds(const QQuickItem *root, const QString &name)
{
    // Searches depth first and stops at the first match. The name of root itself is not compared.
    return std::ranges::any_of(root->childItems(), [&](const QQuickItem *child) {
        return child->objectName() == name || holds(child, name);
    });
}

class HubTest : public TrainingFixture
{
protected:
    // Gives one picture name for each stage in the order shown, so "grow", "modepass", "water"
    // stands for stages 1, 2 and 10 of level 1.
    QStringList plants(const QString &level) const
    {
        QStringList names;
        for (const QQuickItem *image : app.findAll("image", app.item(level)))
            names << picture(image);
        return names;
    }

    // Returns the request unanswered, so that a test can look at the pop-up while it is still
    // loading.
    FakeHttp::Call openRankings(const QString &control = "btnRank")
    {
        app.tap(control);
        return world.http.take("getRank_new");
    }

    QStringList ownRow() const { return {text("lblURank"), text("lblUUser"), text("lblUScore")}; }
};

TEST_F(HubTest, ShowsTheFiguresAndStatesOfThisDeckAlone)
{
    setLearned({1, 2, 8, 9});
    // Deck 8 gets learned words of its own, which must not raise the figures of deck 7.
    setLearned({10, 11}, "8");
    setDue(10);
    // As earlier versions restored a word that the deck does not hold.
    rows("UPDATE user_question_list SET qst_wid = NULL");
    // The update above has no WHERE clause and hits every row present, so these two must be added
    // after it to keep their word ids.
    setDue(9, "-1 second");
    setDue(1, "+0 seconds");
    // Only the scores of deck 7 add up: 2000 + 350 = 2350, without the 9000.
    rows("INSERT INTO user_score_sum (uss_score, uss_deck) VALUES (2000, 7), (350, 7), (9000, 8)");
    // After 900 ms the clock is still within the second in which word 1 falls due. Only word 9,
    // due a second earlier, counts; a comparison by milliseconds would give 2.
    world.clock.advance(900ms);
    app.open(ScreenId::VocamoModePage);
    app.tap("imgTest");

    EXPECT_EQ(text("lblTotalScore"), "2350");
    EXPECT_EQ(text("lblRank"), "Status : Junior");
    EXPECT_EQ(text("lblTotalWord"), "3") << "a word counts once in its level";
    EXPECT_EQ(text("lblTotalREmind"), "1") << "a word is not due within its own second";
    EXPECT_THAT(app.texts(app.item("level1")),
                ElementsAre("Level 1", "Stage 1", "Stage 2", "Stage 10"));
    EXPECT_THAT(plants("level1"), ElementsAre("grow", "modepass", "water"));
    EXPECT_THAT(plants("level2"), ElementsAre("seed"));
    EXPECT_EQ(app.property("progressBar", "percentText"), "27%");
}

TEST_F(HubTest, CountsAsLearnedOnlyTheRestoredWordsThatTheDeckHolds)
{
    // Earlier versions stored a word that the deck does not hold without an id.
    rows(R"(INSERT INTO user_learn_list (lst_wid, lst_word, lst_deck, lst_level, lst_stage, lst_syn)
            VALUES (NULL, 'plum', '7', 1, 2, '1'))");
    TrainingRestore::run(shareData(), &shareData(), [] {});
    // Three words compete for the stage: plum, stored without an id, and kiwi and pear from the
    // reply, which also holds an empty object. Only one of them may count.
    world.http.take("getQstAndLrn").answer(R"({"historydata": 3, "historyLrndata": [{},
        {"fcd_id": "7", "fdw_level": "1", "fdw_stage": "2", "wcw_word": "kiwi"},
        {"fcd_id": "7", "fdw_level": "1", "fdw_stage": "2", "wcw_word": "pear"}]})");
    app.open(ScreenId::VocamoRootTestPage);

    EXPECT_EQ(text("lblTotalWord"), "1") << "a stage of one word";
}

TEST_F(HubTest, LevelsAndStagesAreNumbersWhateverTheDeckDeclares)
{
    // The loop declares deck once for all its rounds, and the insert below raises it after use.
    // Each column layout thus gets a deck id of its own, from 10 on, and what was learned in one
    // does not count in the next.
    for (int deck = 10; const DeckColumns &columns : looseColumns) {
        SCOPED_TRACE(columns.name);
        openTestDeck(shareData(), "word", tenLevels(), QString::number(deck), columns);
        rows(QString(
                 R"(INSERT INTO user_learn_list (lst_wid, lst_word, lst_deck, lst_level, lst_stage)
                        VALUES (10, 'w10.10', '%1', 10, 10))")
                 .arg(deck++));
        app.open(ScreenId::VocamoRootTestPage);
        EXPECT_EQ(app.property("listLV", "count"), 10);
        EXPECT_EQ(text("lblTotalWord"), "1");
        EXPECT_EQ(app.property("progressBar", "percentText"), "8%");

        app.drag(app.item("listLV"), {0, -2500});
        // Compared as text, 10 would come before 2. The order 1, 2, 10 shows that stages are
        // sorted as numbers.
        EXPECT_THAT(app.texts(app.item("level10")),
                    ElementsAre("Level 10", "Stage 1", "Stage 2", "Stage 10"));
        EXPECT_THAT(plants("level10"), ElementsAre("seed", "seed", "modepass"));
        tapStage(10, 2);
        EXPECT_EQ(text("lblWord"), "w10.2");
    }
}

TEST_F(HubTest, ADamagedDeckLeavesTheScoreAndAWayBack)
{
    rows("INSERT INTO user_score_sum (uss_score, uss_deck) VALUES (50, 7)");
    // Overwrites the deck's file only. The score is kept in the session database and can still be
    // shown, while no stage can be listed.
    writeFile(DeckFiles(shareData()).database(), "This is no database, whatever its name says.");
    app.open(ScreenId::VocamoModePage);
    app.tap("imgTest");

    EXPECT_EQ(text("lblTotalScore"), "50");
    EXPECT_FALSE(app.find("listStage"));
    app.tap("btnBack");
    EXPECT_TRUE(app.sees("VocamoDeckView"));
}

TEST_F(HubTest, WithReviewOnAStageIsListedAndNothingIsLearned)
{
    app.open(ScreenId::VocamoRootTestPage);
    app.tap("tsChangeMode");
    app.tap("listStage", app.item("level2"));
    EXPECT_FALSE(app.find("PopupReview")) << "no stage is selected yet";
    EXPECT_THAT(world.speaker.takePlayed(), ElementsAre("button.mp3"));

    // This tap selects the stage and opens the review, which lists its words with their meanings.
    tapStage(2, 1);
    EXPECT_THAT(app.texts(app.item("listReview")), ElementsAre("lemon", "มะนาว", "mango", "มะม่วง"));
    app.tap("btnOK");
    EXPECT_FALSE(app.find("PopupReview"));
    EXPECT_THAT(rows("SELECT * FROM user_learn_list"), testing::IsEmpty());

    // The selection outlasts both the closed pop-up and the switch back, so the same tap that did
    // nothing at first now starts the learning.
    app.tap("tsChangeMode");
    app.tap("listStage", app.item("level2"));
    EXPECT_EQ(text("lblWord"), "lemon") << "a tap beside the cells takes the selected stage";
}

TEST_F(HubTest, AStageRowWiderThanTheScreenScrollsWithTheThemesBar)
{
    QList<TestEntry> entries;
    for (int stage = 1; stage <= 8; ++stage)
        entries << TestEntry{.wid = stage, .word = QString("word %1").arg(stage), .stage = stage};
    openTestDeck(shareData(), "word", entries, "8");
    app.open(ScreenId::VocamoRootTestPage);

    QQuickItem *row = app.item("listStage", app.item("level1"));
    app.drag(row, {-300, 0});
    EXPECT_GT(row->property("contentX").toReal(), 0);
    EXPECT_TRUE(holds(row, "horizontalScrollBar")) << "the bar fades at rest, but it was there";
}

TEST_F(HubTest, RankingsShowOnePeriodAtATime)
{
    app.open(ScreenId::VocamoRootTestPage);
    const FakeHttp::Call call = openRankings("scoreGroup");
    EXPECT_EQ(call.fields["Rank_deck"], "7");
    EXPECT_EQ(call.fields["user_id"], "42");
    EXPECT_FALSE(app.find("lblNodata"));

    // Ranks and scores come both as numbers and as texts, and names are cut to their first word.
    // The entry for "year" belongs to none of the three periods and is not shown.
    call.answer(R"({"Rankdata": [
        {"duration": "month", "rank": "4", "user_display_name": "Ploy Wong", "score": "90"},
        {"duration": "year", "rank": "1", "user_display_name": "Nobody", "score": "1"},
        {"duration": "month", "rank": 3, "user_display_name": "Niran", "score": 120},
        {"duration": "alltime", "rank": "1", "user_display_name": "Fah R", "score": "700"}],
        "scoredata": {"weeks": 0, "months": "30", "allscore": "45"}, "displayname": "Somchai Jaidee",
        "userRankWeek": "1", "userRankMonth": "5", "userRankAlltime": 9})");
    // The pop-up starts with the week, for which the reply has no entry. The user's own row is
    // still filled, from userRankWeek and "weeks".
    EXPECT_TRUE(app.sees("lblNodata"));
    EXPECT_THAT(ownRow(), ElementsAre("1", "Somchai", "0"));

    app.tap("btnRankMonth");
    EXPECT_FALSE(app.find("lblNodata"));
    // The entries keep the order of the reply, rank 4 before rank 3. Rank 3 is drawn as a picture,
    // so no text stands before Niran.
    EXPECT_THAT(app.texts(app.item("deck_list_month")),
                ElementsAre("4", "Ploy", "90", "Niran", "120"));
    EXPECT_EQ(picture(app.item("imgRank", app.item("deck_list_month"))), "rank3");
    EXPECT_THAT(ownRow(), ElementsAre("5", "Somchai", "30"));

    app.tap("btnRankAll");
    EXPECT_THAT(app.texts(app.item("deck_list_all")), ElementsAre("Fah", "700"));
    EXPECT_THAT(ownRow(), ElementsAre("9", "Somchai", "45"));
}

TEST_F(HubTest, RankingsWithoutAUsableReplySaySoAndClose)
{
    app.open(ScreenId::VocamoRootTestPage);
    // The replies fail at different depths: an empty body, a body that is not JSON, a Rankdata
    // that is no list, and a list without a single object in it.
    const std::pair<QByteArray, int> replies[] = {
        {"", 0}, {"<html>", 200}, {R"({"Rankdata": 0})", 200}, {R"({"Rankdata": [1, []]})", 200}};
    for (const auto &[body, status] : replies) {
        openRankings().answer(body, status);
        EXPECT_TRUE(app.sees("lblNodata")) << body.constData();
        EXPECT_FALSE(app.find("loading"));
        app.tap("btnOK");
    }

    const FakeHttp::Call unanswered = openRankings();
    app.tap("btnOK");
    // Closing the pop-up also ends the life of the request's context, so that a later reply has
    // nothing left to act on.
    EXPECT_TRUE(eventually([&] { return !unanswered.context; }));

    // Without a whole reply by then, the pop-up gives up 15 s after it asked.
    const FakeHttp::Call late = openRankings();
    world.clock.advance(14'999ms);
    EXPECT_TRUE(app.sees("loading"));
    world.clock.advance(1ms);
    EXPECT_TRUE(app.sees("lblNodata"));
    EXPECT_FALSE(app.find("loading"));
    // This reply has an entry for the week, the period on show. Were it still accepted, the list
    // would fill and lblNodata would vanish.
    late.answer(R"({"Rankdata": [{"duration": "week", "rank": "1"}]})");
    EXPECT_TRUE(app.sees("lblNodata"));
}

} // namespace
