/*
 * Drives the ways into a session: the password form, and hand-off links given at start or to the
 * running application. The tests compare the signed-in name in ShareData with the expected
 * learner. Favourites and read marks written directly into the session database serve as witnesses
 * of whether a learner's local work was kept or wiped.
 */
#include "Journey.h"
#include "ServiceLogin.h"
#include "SessionFixture.h"

using testing::ElementsAre;

namespace {

class SignInJourney : public Journey
{
protected:
    // Looking up the home view first keeps the name from being read while the login form still
    // shows.
    QString signedInUser() const
    {
        app.item("TrelkVocamoHomeView");
        return app.shareData().userUsername;
    }

    // Also runs INSERT statements, whose result is dropped.
    QStringList rows(const QString &sql) const { return sessionRows(app.shareData(), sql); }
};

} // namespace

TEST_F(SignInJourney, ALearnerSignsInByPasswordAndStaysSignedIn)
{
    app.start();
    app.item("LoginView");
    app.screenshot("login-empty");

    submitLogin("somchai", "seed water");
    EXPECT_TRUE(app.sees("Error 401 : Wrong username or password"));
    app.screenshot("login-error");
    app.tap("OK");
    app.screenshot("login-filled");

    server.failOnce("signin", Fault::stall());
    server.failOnce("getHistoryAll", Fault::stall());
    // In form data a bare plus means a space, so this password gets through only when it is
    // escaped; the attempt above held the space itself and was refused.
    submitLogin("somchai", "seed+water");
    ASSERT_TRUE(eventually([&] { return server.requests("signin").size() == 2; }));
    app.screenshot("login-busy");
    server.release();

    ASSERT_TRUE(eventually([&] { return !server.requests("getHistoryAll").isEmpty(); }));
    app.screenshot("firstsync-waiting");
    server.release();
    EXPECT_EQ(signedInUser(), "somchai");
    app.screenshot("home-new");

    // With the server down, the restarted app can only take the user and the groups from what it
    // stored.
    server.goDown();
    restart();
    EXPECT_EQ(app.shareData().userID.value(), Accounts::second.id);
    EXPECT_EQ(app.shareData().userGroup.value(), "2,7");
}

TEST_F(SignInJourney, OrvaneHandsOverTheSameLearnerAndThenAnother)
{
    app.start({orvaneHandOff(Accounts::demo)});
    EXPECT_EQ(signedInUser(), "demo");
    rows("INSERT INTO user_fav VALUES (1, '1')");

    app.application().invoke({orvaneHandOff(Accounts::demo)});
    // The home view is already up, so signedInUser() alone could answer before the hand-off is
    // handled.
    settle();
    EXPECT_EQ(signedInUser(), "demo");
    EXPECT_THAT(rows("SELECT count(*) FROM user_fav"), ElementsAre("1"));
    // Still one request: the second link for the same learner did not ask the server again.
    EXPECT_EQ(server.requests("signin_by_token").size(), 1);

    app.application().invoke({orvaneHandOff(Accounts::second)});
    settle();
    EXPECT_EQ(signedInUser(), "somchai");
    EXPECT_THAT(rows("SELECT count(*) FROM user_fav"), ElementsAre("0"));
    restart();
    EXPECT_EQ(signedInUser(), "somchai");
}

TEST_F(SignInJourney, OstelHandsOverALearnerAtTheSecondTry)
{
    QJsonObject handOff{{"type", "OSTEL"},        {"token", "forged"},   {"userName", "Niran"},
                        {"firstNameEN", "Niran"}, {"lastNameEN", "Dee"}, {"organizationCode", 12}};
    app.start({handOffUrl(handOff)});
    EXPECT_TRUE(app.sees("Error 401 : OSTEL does not know this user\n"
                         "Try again with OSTEL Mobile Application"));
    app.screenshot("login-retry");
    app.tap("Try again");
    EXPECT_EQ(world.otherApps.opened.size(), 1);

    handOff["token"] = Accounts::partnerToken;
    app.application().invoke({handOffUrl(handOff)});
    EXPECT_EQ(signedInUser(), "ostel.niran");

    app.start({handOffUrl(handOff)});
    EXPECT_EQ(signedInUser(), "ostel.niran");
    // One request for the forged token and one for the accepted one; the start with the same link
    // added none.
    EXPECT_EQ(server.requests("validate_ostel_user").size(), 2);
}

TEST_F(SignInJourney, AHandOffThatSignsNobodyInLeavesTheLearnerAndTheirWork)
{
    signIn();
    rows("INSERT INTO user_fav VALUES (201, '2')");
    rows(R"(INSERT INTO user_read_flag (uls_wid, uls_word, uls_deck_id, uls_syn)
            VALUES (230, 'umbrella', '2', '0'))");
    // Gives three rows at first: the user's ID, 201 and "umbrella0", which is the word joined to
    // its unsynced flag.
    const auto work = [&] {
        return rows(R"(SELECT data FROM user_data WHERE field = 'UserID'
                       UNION ALL SELECT fav_word_id FROM user_fav
                       UNION ALL SELECT uls_word || uls_syn FROM user_read_flag)");
    };
    const QStringList before = work();
    const QJsonObject madeUp{{"tkn_access_token", "made-up"}};
    const std::pair<QString, QString> handOffs[] = {
        {handOffUrl({{"type", "TVK"}}), "Invalid Authenication Data"},
        {handOffUrl({{"type", "TVK"}, {"username", "somchai"}, {"token", madeUp}}),
         "Error : 401 : Unknown access token"},
        {orvaneHandOff(Accounts::second, {.access = -1s}),
         "Error : Unknow error, Please check your internet connection."},
    };
    for (const auto &[address, message] : handOffs) {
        SCOPED_TRACE(message.toStdString());
        app.application().invoke({address});
        EXPECT_TRUE(app.sees(message + "\nTry again with Orvane"));
        app.tap("Cancel");
        EXPECT_EQ(signedInUser(), "demo");
        EXPECT_EQ(*ServiceLogin(world.platform).getLoggedInUser().value().username, "demo");
        EXPECT_THAT(work(), testing::ElementsAreArray(before));
    }
    // The expired access token of the last hand-off must not lead to a refresh request.
    EXPECT_TRUE(server.requests("refresh_token").isEmpty());

    app.application().invoke({orvaneHandOff(Accounts::second)});
    EXPECT_EQ(signedInUser(), "somchai");
    // UNION ALL keeps both rows; a plain UNION would merge the two equal zeros into one.
    EXPECT_THAT(rows("SELECT count(*) FROM user_fav UNION ALL SELECT count(*) FROM user_read_flag"),
                ElementsAre("0", "0"));
}
