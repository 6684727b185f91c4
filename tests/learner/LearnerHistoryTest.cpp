/*
 * Checks how a server reply becomes rows in the learner's session database. parse() turns JSON
 * members into a LearnerHistory, restore() writes it to the session, and rows() reads tables back
 * as text, with the columns of a row joined by '|'. The fixture opens the session in its
 * constructor, so a test starts with the tables in place. One test restores several times into the
 * same database, because its rules concern what an earlier sync and unsent local rows leave
 * behind.
 */
#include "LearnerHistory.h"

#include "Json.h"
#include "SessionFixture.h"
#include "TestPlatform.h"
#include "Testing.h"

#include <QJsonArray>

using testing::ElementsAre;

namespace {

// Word 1 comes twice, and the record expected in the table is the second, which also has the later
// time. Numbers arrive both bare and quoted, and "soon" is a time that cannot be read, which ends
// up as NULL.
const QByteArray marks = R"("historydata": [
    {"wcw_id": 1, "wcw_word": "Old", "fwh_create": "2025-01-01 08:00:00", "fcd_id": 7},
    {"wcw_id": 1, "wcw_word": "O'clock", "fwh_create": "2025-01-02T08:00:00Z", "fcd_id": 7,
     "fdw_level": 2, "fdw_stage": "3", "wcg_group": 0},
    {"wcw_id": "2", "wcw_word": "Hi", "fwh_create": "soon", "fcd_id": "8",
     "fdw_level": 0, "fdw_stage": 0, "wcg_group": "Travel"}])";
const QByteArray scores = R"("historyScoredata": [
    {"wcw_word": "Hi", "fsc_score": 100, "fsc_type": "new", "fsc_create": "2025-01-03T08:00",
     "fcd_id": 7, "fdw_level": 2}],
    "historySumScoredata": [{"fss_score": "450", "fss_create": "2025-01-04", "fcd_id": 7}])";

class LearnerHistoryTest : public testing::Test
{
protected:
    LearnerHistoryTest() { openSession(data); }

    static LearnerHistory parse(const QByteArray &members)
    {
        return LearnerHistory::fromReply(Json::parseObject('{' + members + '}').value());
    }
    bool restore(const QByteArray &members) { return parse(members).restore(data.sessionDBConn()); }
    QStringList rows(const QString &sql) const { return sessionRows(data, sql); }

    // Declared before data, whose constructor takes world.platform: members are initialised in the
    // order of their declaration.
    TestPlatform world;
    ShareData data{world.platform};
};

} // namespace

TEST_F(LearnerHistoryTest, StoresTheServersRecordsAsSyncedRows)
{
    ASSERT_TRUE(restore(marks + ',' + scores));

    EXPECT_THAT(rows(R"(SELECT uls_wid, uls_word, ifnull(uls_lastmod, 'NULL'), uls_deck_id, uls_syn,
                            uls_level, uls_stage, uls_group FROM user_read_flag ORDER BY uls_id)"),
                ElementsAre("1|O'clock|2025-01-02 08:00:00|7|1|2|3|-", "2|Hi|NULL|8|1|0|0|Travel"));
    EXPECT_THAT(rows("SELECT * FROM user_score"),
                ElementsAre("1|Hi|7|2|2025-01-03 08:00:00|1|100|new"));
    EXPECT_THAT(rows("SELECT * FROM user_score_sum"), ElementsAre("1|450|2025-01-04 00:00:00|7|1"));
}

TEST_F(LearnerHistoryTest, AGroupThatIsMissingOrZeroInAnyFormIsStoredAsADash)
{
    // Undefined removes the key from a QJsonObject, so the first case is a record without any
    // group.
    const std::pair<QJsonValue, QString> groups[] = {
        {QJsonValue::Undefined, "-"},
        {QJsonValue::Null, "-"},
        {"", "-"},
        {0, "-"},
        {"0", "-"},
        {"0.0", "-"},
        {12, "12"},
        {"12", "12"},
        {"Travel", "Travel"},
    };
    QJsonArray marks;
    QStringList expected;
    for (int wid = 1; const auto &[group, stored] : groups) {
        // A wid of its own gives each mark a separate row, and sorting by it lines the rows up
        // with expected.
        marks.append(QJsonObject{{"wcw_id", wid++}, {"fcd_id", 7}, {"wcg_group", group}});
        expected << stored;
    }
    ASSERT_TRUE(LearnerHistory::fromReply({{"historydata", marks}}).restore(data.sessionDBConn()));
    EXPECT_EQ(rows("SELECT uls_group FROM user_read_flag ORDER BY uls_wid"), expected);
}

TEST_F(LearnerHistoryTest, ScoresCountOnlyIfTheReplyDoesNotDenyReadMarks)
{
    // A historydata of 0 or an empty list discards the scores beside it, while a reply without
    // that member keeps them.
    EXPECT_EQ(parse(R"("historydata": 0,)" + scores).scores.size(), 0);
    EXPECT_EQ(parse(R"("historydata": [],)" + scores).sessionScores.size(), 0);
    EXPECT_EQ(parse(scores).scores.size(), 1);
    EXPECT_EQ(parse(R"("historydata": [5, "x", null])").marks.size(), 0);
}

TEST_F(LearnerHistoryTest, ASecondSyncDoublesNothingAndKeepsWhatWaits)
{
    ASSERT_TRUE(restore(marks + ',' + scores));
    // A uls_syn of '0' marks a row that still waits for its upload, so the server's "O'clock" must
    // not overwrite it.
    rows("UPDATE user_read_flag SET uls_syn = '0', uls_word = 'newer' WHERE uls_wid = 1");
    rows("INSERT INTO user_score (us_score, us_syn) VALUES (5, '0')");
    rows("INSERT INTO user_score_sum (uss_score, uss_syn) VALUES (6, '0')");

    ASSERT_TRUE(restore(marks + ',' + scores));
    // A 0 in place of a list must leave the synced scores alone. Taken as an empty list, it would
    // remove 100 and 450.
    ASSERT_TRUE(restore(marks + R"(, "historyScoredata": 0, "historySumScoredata": 0)"));

    EXPECT_THAT(rows("SELECT uls_word, uls_syn FROM user_read_flag ORDER BY uls_wid"),
                ElementsAre("newer|0", "Hi|1"));
    // The 5 comes first because the second sync removed the synced 100 and inserted it again
    // behind the waiting row.
    EXPECT_THAT(rows("SELECT us_score, us_syn FROM user_score"), ElementsAre("5|0", "100|1"));
    EXPECT_THAT(rows("SELECT uss_score, uss_syn FROM user_score_sum"), ElementsAre("6|0", "450|1"));
}

TEST_F(LearnerHistoryTest, AFailedStatementLeavesNoRow)
{
    rows("DROP TABLE user_score_sum");
    EXPECT_FALSE(restore(marks + ',' + scores));
    // UNION ALL keeps both zeros, where UNION would merge them into one row.
    EXPECT_THAT(
        rows("SELECT count(*) FROM user_read_flag UNION ALL SELECT count(*) FROM user_score"),
        ElementsAre("0", "0"));
}
