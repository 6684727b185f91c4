/*
 * Checks what signing in does to the session that an earlier learner left. signIn() compares the
 * new LoginRecord with the stored one: the same learner keeps the tables and running uploads, and
 * another gets a session with default settings. The record is stored as one text with '|' between
 * its fields, next to the time of the last sync. The fixture signs Mali in first, so each of its
 * tests calls signIn() as a second sign-in.
 */
#include "StoredLearner.h"

#include "SessionFixture.h"
#include "TestPlatform.h"
#include "Testing.h"
#include "UserSettings.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const LoginRecord mali{"o'mali", "device", 2, 1, 3, "deck", "Android", "2,7", "1001"};
const LoginRecord somchai{.username = "somchai", .userId = "1002"};

class StoredLearnerTest : public testing::Test
{
protected:
    /// Mali is signed in, with a favourite, a setting of her own and an upload under way.
    StoredLearnerTest()
    {
        openSession(data);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(learner.signIn(mali));
        rows("INSERT INTO user_fav VALUES (1, '7')");
        UserSettings(data).change(&ShareData::uplv_setting, 55);
        upload = new QObject(data.sessionWork());
    }

    QStringList rows(const QString &sql) const { return sessionRows(data, sql); }

    TestPlatform world;
    ShareData data{world.platform};
    StoredLearner learner{data};
    QPointer<QObject> upload;
};

} // namespace

TEST(LoginRecord, TakesAllButTheNameFromTheRight)
{
    // A name may contain '|', so the last eight fields are counted from the right and the rest is
    // the name: in the second case "9" back to "d" are the eight, which leaves "a|b|". A number
    // that is empty or unreadable becomes 0.
    const std::pair<const char *, LoginRecord> cases[] = {
        {"o'mali|device|2|1|3|deck|Android|2,7|1001", mali},
        {"a|b||d|2|1|3||iOS|2|9", {"a|b|", "d", 2, 1, 3, "", "iOS", "2", "9"}},
        {"a|d||x|||||9", {.username = "a", .deviceId = "d", .userId = "9"}},
        {"cut|d", {.username = "cut", .deviceId = "d"}},
        {"", {}},
    };
    for (const auto &[text, record] : cases)
        EXPECT_EQ(LoginRecord::fromText(text), record) << text;
}

TEST_F(StoredLearnerTest, TheSameLearnerKeepsTheSessionUnderOneNewRecord)
{
    world.clock.advance(1h);
    LoginRecord again = mali;
    // A change of groups does not make another learner, but the stored record has to take it over.
    again.groups = "9";
    ASSERT_TRUE(learner.signIn(again));

    EXPECT_THAT(rows("SELECT field, data FROM user_data"),
                ElementsAre("UserID|o'mali|device|2|1|3|deck|Android|9|1001",
                            "LastSync|2025-06-11 10:00:00"));
    EXPECT_THAT(rows("SELECT * FROM user_fav"), ElementsAre("1|7"));
    EXPECT_EQ(data.uplv_setting, 55);
    EXPECT_TRUE(upload);
}

TEST_F(StoredLearnerTest, AnotherLearnerGetsAFreshSession)
{
    ASSERT_TRUE(learner.signIn(somchai));

    EXPECT_EQ(learner.find().record, somchai);
    EXPECT_EQ(data.userID.value(), "1002");
    EXPECT_THAT(rows("SELECT * FROM user_fav"), IsEmpty());
    EXPECT_THAT(rows("SELECT * FROM user_setting"),
                ElementsAre("levelup|20", "sysnonym|3", "repeat|2"));
    // The value in memory has to return to the default too, not just its row.
    EXPECT_EQ(data.uplv_setting, 20);
    EXPECT_FALSE(upload);
}

TEST_F(StoredLearnerTest, AFailedSignInLeavesTheEarlierLearnerWhole)
{
    // RAISE(FAIL) leaves the transaction open and keeps earlier changes, so signIn() itself has to
    // roll back what it did before this insert.
    rows(R"(CREATE TRIGGER refuse BEFORE INSERT ON user_data WHEN new.field = 'LastSync'
            BEGIN SELECT RAISE(FAIL, 'disk full'); END)");
    EXPECT_FALSE(learner.signIn(somchai));

    EXPECT_EQ(learner.find().record, mali);
    EXPECT_EQ(data.userID.value(), "1001");
    EXPECT_THAT(rows("SELECT * FROM user_fav"), ElementsAre("1|7"));
}
