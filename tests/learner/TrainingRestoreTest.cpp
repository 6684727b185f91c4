/*
 * Checks how a learner's training comes back from the server into user_question_list and
 * user_learn_list. run() asks for the training, reads the reply and calls back when it ends, while
 * write() stores rows that are already parsed. The server names an entry by level, stage and word,
 * so the id of each row has to be looked up in the open deck, and a row without a match is
 * dropped. Tests therefore open a deck before they restore; restore() goes through the fake HTTP
 * layer and write() skips it.
 */
#include "TrainingRestore.h"
#include "DeckFiles.h"
#include "SessionFixture.h"
#include "TestPlatform.h"
#include "Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TrainingRestoreTest : public testing::Test
{
protected:
    TrainingRestoreTest() { openSession(shareData); }

    // "apple" stands at two stages, so the word alone does not identify an entry: stage 1 gives id
    // 1 and stage 2 gives id 3.
    void openSmallDeck()
    {
        openTestDeck(shareData, "word",
                     {{.wid = 1, .word = "apple"},
                      {.wid = 2, .word = "o'clock"},
                      {.wid = 3, .word = "apple", .stage = 2}});
    }

    // Answers the one request by hand and checks that the callback came exactly once, whether the
    // reply was good, failed or unreadable.
    void restore(const QByteArray &reply, int status = 200)
    {
        int ends = 0;
        TrainingRestore::run(shareData, &shareData, [&] { ++ends; });
        const FakeHttp::Call call = world.http.take("getQstAndLrn");
        EXPECT_EQ(call.fields["user_id"], "42");
        EXPECT_EQ(call.fields["deck_id"], "7");
        call.answer(reply, status);
        EXPECT_EQ(ends, 1);
    }

    // Uses a new connection each time, which attaches the deck that is open at this moment.
    void write(const ServerTraining &training) const
    {
        SQLiteManager database(shareData);
        TrainingRestore::write(database, training);
    }

    QStringList rows(const QString &sql) const { return sessionRows(shareData, sql); }

    TestPlatform world;
    ShareData shareData{world.platform};
    const ServerLearnRow apple{"7", "1", "1", "apple", "2025-01-01"};
    const ServerLearnRow clock{"7", "1", "1", "o'clock", "2025-01-01"};
};

} // namespace

TEST_F(TrainingRestoreTest, WritesEachRowThatNamesAnEntryWithItsIdAndOnlyOnce)
{
    openSmallDeck();
    // One row per list survives. "unknown" is not in the deck, and "o'clock" exists at stage 1 but
    // not at stage 2. The "o'clock" row of deck 9 is stored under that deck, though its id comes
    // from the open one. The time "soon" cannot be read and is left empty.
    const QByteArray reply = R"({"historydata": 1,
        "historyQstdata": [
            {},
            {"fcd_id": "7", "fdw_level": "1", "fdw_stage": "1", "wcw_word": "unknown",
             "qst_last_mod": "2025-06-01", "qst_next_water": "2025-06-02",
             "qst_water_round": "1", "qst_wrong": "0", "qst_correct": "1"},
            {"fcd_id": 7, "fdw_level": 1, "fdw_stage": 2, "wcw_word": "apple",
             "qst_last_mod": "2025-06-01T10:00:00", "qst_next_water": "soon",
             "qst_water_round": 2, "qst_wrong": 3, "qst_correct": 4}],
        "historyLrndata": [
            {"fcd_id": "9", "fdw_level": "1", "fdw_stage": "1", "wcw_word": "o'clock",
             "lrn_create": "2025-05-01 08:00"},
            {"fcd_id": "7", "fdw_level": "1", "fdw_stage": "2", "wcw_word": "o'clock"},
            {}]})";

    // A second load of the deck replaces each row, with a new id.
    for (const QString id : {"1", "2"}) {
        restore(reply);
        EXPECT_THAT(rows("SELECT * FROM user_question_list"),
                    ElementsAre(id + "|3|apple|7|1|2|2025-06-01 10:00:00|1||2|3|4"));
        EXPECT_THAT(rows("SELECT * FROM user_learn_list"),
                    ElementsAre(id + "|2|o'clock|9|1|1|2025-05-01 08:00:00|1"));
    }
}

TEST_F(TrainingRestoreTest, FindsTheIdsWhateverTheDeckDeclares)
{
    for (int deck = 10; const DeckColumns &columns : looseColumns) {
        SCOPED_TRACE(columns.name);
        // Each deck gets its own number, so the rows of one round do not replace those of the
        // round before, although the entry ids repeat.
        const QString deckId = QString::number(deck++);
        openTestDeck(shareData, "word", tenLevels(), deckId, columns);
        // Level and stage arrive as text, and a deck may declare these columns loosely, so a
        // comparison that depends on the column's type would miss entries. Stages 2 and 10 of
        // level 10 have to give the ids 11 and 10 each time.
        write({{{.entry = {deckId, "10", "2", "w10.2", "2025-01-01"}}},
               {{deckId, "10", "10", "w10.10", "2025-01-01"}}});
    }
    EXPECT_THAT(rows("SELECT qst_deck, qst_wid FROM user_question_list"),
                ElementsAre("10|11", "11|11", "12|11"));
    EXPECT_THAT(rows("SELECT lst_deck, lst_wid FROM user_learn_list"),
                ElementsAre("10|10", "11|10", "12|10"));
}

TEST_F(TrainingRestoreTest, EndsWithoutWritingWhenThereIsNothingToRestore)
{
    openSmallDeck();
    // The text closes the JSON object itself, so the replies below just put their first member in
    // front.
    const QByteArray lists = R"("historyLrndata": [{"fcd_id": 7, "wcw_word": "apple"}]})";
    restore(R"({"historydata": 0, )" + lists);
    restore(R"({"historydata": 1, )" + lists, 500);
    restore(R"({"historydata": 1, "historyQstdata": [1], "historyLrndata": 0})");
    restore("<html>");
    EXPECT_THAT(rows("SELECT 1 FROM user_learn_list UNION SELECT 1 FROM user_question_list"),
                IsEmpty());
}

TEST_F(TrainingRestoreTest, ReplacesRowsThatTheServerHasAndKeepsThoseThatWait)
{
    openSmallDeck();
    // Three states meet here: entry 1 of deck 7 waits with '0', entry 2 is synced, and entry 2 of
    // deck 8 waits as well. The server's rows may replace just the second, so its 9 becomes 1,
    // while the others keep their 9.
    rows(
        R"(INSERT INTO user_question_list (qst_wid, qst_deck, qst_level, qst_stage, qst_syn, qst_correct)
            VALUES (1, '7', 1, 1, '0', 9), (2, '7', 1, 1, '1', 9), (2, '8', 1, 1, '0', 9))");
    rows(
        R"(INSERT INTO user_learn_list (lst_wid, lst_deck, lst_level, lst_stage, lst_syn, lst_last_mod)
            VALUES (1, '7', 1, 1, '0', 'local'), (2, '7', 1, 1, '1', 'local'))");

    write({{{.entry = apple, .correct = "1"}, {.entry = clock, .correct = "1"}}, {apple, clock}});

    EXPECT_THAT(
        rows(
            "SELECT qst_deck, qst_wid, qst_syn, qst_correct FROM user_question_list ORDER BY 1, 2"),
        ElementsAre("7|1|0|9", "7|2|1|1", "8|2|0|9"));
    EXPECT_THAT(rows("SELECT lst_wid, lst_syn, lst_last_mod FROM user_learn_list ORDER BY 1"),
                ElementsAre("1|0|local", "2|1|2025-01-01 00:00:00"));
}

TEST_F(TrainingRestoreTest, AFailingRowEndsTheRestoreAndKeepsTheRowsBeforeIt)
{
    openSmallDeck();
    rows(R"(CREATE TRIGGER refuse BEFORE INSERT ON user_question_list WHEN NEW.qst_wid = 2
            BEGIN SELECT RAISE(ABORT, 'refused'); END)");

    // Entry 1 is stored before entry 2 is refused. The restore then stops without undoing entry 1
    // and does not reach the learn list.
    write({{{apple}, {clock}}, {apple}});
    EXPECT_THAT(rows("SELECT qst_wid FROM user_question_list"), ElementsAre("1"));
    EXPECT_THAT(rows("SELECT lst_wid FROM user_learn_list"), IsEmpty());
}

TEST_F(TrainingRestoreTest, ReadsTheDeckOnceForAllRows)
{
    QList<TestEntry> entries;
    ServerTraining training;
    for (int wid = 1; wid <= 5000; ++wid) {
        entries.append({.wid = wid, .word = QString::number(wid)});
        training.questions.append({.entry = {"7", "1", "1", QString::number(wid)}});
    }
    openTestDeck(shareData, "word", entries);

    // This deck gives wrong ids to a connection that has written a row.
    SQLiteManager deck(world.platform);
    // Opens the deck file directly, since the connection that the session attaches refuses changes
    // to the deck.
    ASSERT_EQ(deck.open(DeckFiles(shareData).database()), SQLiteManager::Opening::Opened);
    ASSERT_TRUE(deck.query("ALTER TABLE word_data RENAME TO entries"));
    // total_changes() counts the rows that a connection has changed. If ids were looked up again
    // after three rows were written, word "4" would get 4 + 3 = 7 and fail the comparison below.
    // Reading the whole deck before the first write sees the count at 0.
    ASSERT_TRUE(deck.query(R"(CREATE VIEW word_data AS
                              SELECT wid + total_changes() AS wid, word, level, stage FROM entries)"));

    write(training);
    EXPECT_THAT(rows("SELECT count(*) FROM user_question_list WHERE qst_wid = qst_word"),
                ElementsAre("5000"));
}
