/*
 * Checks every way into the app from the sign-in screen: a typed name and password, and a hand-off
 * that another app passes in as a URL. Either one sends a request, and a good reply writes the
 * session and starts the first sync with "getHistoryAll". The home screen follows when that sync
 * ends, well or badly. A hand-off that fails must leave the learner stored before it untouched.
 * Time is moved by hand through world.clock, and replies are given through world.http.
 */
#include "AppDriver.h"
#include "ConnecterToken.h"
#include "ConnecterUser.h"
#include "Json.h"
#include "ServiceLogin.h"
#include "SessionFixture.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The apostrophe in the name would end an SQL string early if it were pasted into a statement, so
// each test that stores this learner covers that too.
const QByteArray welcome = R"({"code": 200, "usergroups_id": [2, 7],
    "user": {"user_id": 9, "username": "o'mali", "user_display_name": "Mali"}})";

// Carries tokens but no groups, so the stored UserID row has an empty place where the reply above
// gives "2,7".
const QByteArray welcomeWithTokens = R"({"code": 200, "user": {"user_id": 9, "username": "o'mali"},
    "tokens": {"access_token": "mali's", "refresh_token": "mali's too"}})";

const QString tryOrvane = "\nTry again with Orvane";
const QString tryOstel = "\nTry again with OSTEL Mobile Application";

// Takes any JSON value, because the tests pass the code both as a number and as text.
QJsonObject ostelHandOff(const QJsonValue &organization)
{
    return {{"type", "ostel"},       {"token", "abc"},      {"userName", "mali"},
            {"firstNameEN", "Mali"}, {"lastNameEN", "Dee"}, {"organizationCode", organization}};
}

class LoginViewTest : public testing::Test
{
protected:
    LoginViewTest() { app.start(); }

    void submit(const QString &username, const QString &password) const
    {
        app.fillIn("txtUsername", username);
        app.fillIn("txtPassword", password);
        app.tap("loginButton");
    }

    // Delivers the object to the app while it is running, the way a URL opened by another app
    // would arrive.
    void handOff(const QJsonObject &object) const
    {
        app.application().invoke({handOffUrl(object)});
        settle();
    }

    void answer(const QString &request, const QByteArray &body, int status = 200)
    {
        world.http.take(request).answer(body, status);
        settle();
    }

    /// Everything of the stored learner that a hand-off must leave alone until it has signed in.
    QStringList learnerData() const
    {
        // The order of the result matters to the callers. First comes the UserID row, then the
        // number of favourites, then one entry for each read flag, all from the session. The
        // account name and the access token from the core tables follow at the end. Without any
        // flags the list is one entry shorter.
        const std::optional<User> account = ConnecterUser(world.platform).readUser();
        const std::optional<Token> token = ConnecterToken(world.platform).getToken();
        return sessionRows(app.shareData(), R"(SELECT data FROM user_data WHERE field = 'UserID'
                                               UNION ALL SELECT count(*) FROM user_fav
                                               UNION ALL SELECT uls_syn FROM user_read_flag)")
               << (account ? *account->username : "no account")
               << (token ? token->tkn_access_token : "no token");
    }

    /// "somchai" with a favourite and a mark that waits for its upload, also in the core tables.
    void startWithLearner()
    {
        app.startSignedIn();
        ASSERT_TRUE(ConnecterUser(world.platform).insertUser({42, "somchai"}));
        ASSERT_TRUE(ConnecterToken(world.platform).insertToken({"own", Token::never, "renew"}));
        sessionRows(app.shareData(), "INSERT INTO user_fav VALUES (5, '7')");
        sessionRows(app.shareData(), R"(INSERT INTO user_read_flag (uls_wid, uls_deck_id, uls_syn)
                                        VALUES (5, '7', '0'))");
        // Makes sure the set-up took effect. Without these rows, the later comparisons of "before"
        // and "after" could hold for a learner who was never stored.
        ASSERT_TRUE(learnerData().first().endsWith("|42"));
        ASSERT_THAT(learnerData().mid(1), ElementsAre("1", "0", "somchai", "own"));
    }

    TestPlatform world;
    AppDriver app{world};
};

QJsonObject orvaneHandOff(const QJsonObject &token)
{
    return {{"type", "TVK"}, {"username", "mali"}, {"token", token}};
}

} // namespace

TEST_F(LoginViewTest, RefusesOnlyAnEmptyField)
{
    for (const auto &[username, password] : {std::pair("", "x"), std::pair("x", "")}) {
        submit(username, password);
        EXPECT_TRUE(app.sees("Error : Username or Password cannot be empty."));
        app.tap("OK");
    }
    // Blanks are not empty: both fields pass, and the name is sent with its spaces.
    submit("  ", " ");
    EXPECT_EQ(world.http.take("signin").fields["username"], "  ");
}

TEST_F(LoginViewTest, SignsInOnceByKeysAndReachesHomeThoughTheSyncFails)
{
    app.fillIn("txtUsername", "mali");
    // Return in the name field moves on to the password, which is why the text typed next ends up
    // there. Return is then pressed twice, but a single request goes out.
    app.press(Qt::Key_Return);
    app.type("secret");
    app.press(Qt::Key_Return);
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.sees("busyMark"));

    const FakeHttp::Call call = world.http.take("signin");
    EXPECT_TRUE(world.http.isIdle());
    EXPECT_EQ(call.fields["password"], "secret");
    call.answer(welcome);
    EXPECT_TRUE(app.sees("VocamoFirstSyncView"));
    // The row joins its values with bars: the name, the same device address that was sent in the
    // request, the groups "2,7" and the user id 9 at the end.
    EXPECT_THAT(sessionRows(app.shareData(), "SELECT data FROM user_data WHERE field = 'UserID'"),
                ElementsAre("o'mali|" + call.fields["mac_address"] + "|0|0|0||Android|2,7|9"));

    const FakeHttp::Call sync = world.http.take("getHistoryAll");
    EXPECT_EQ(sync.fields["user_id"], "9");
    // This is no JSON, so nothing can be restored, yet the learner still reaches the home screen.
    sync.answer("<html>");
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
}

TEST_F(LoginViewTest, TheFirstSyncLeavesOutMarksThatNameNoEntryOfADeck)
{
    submit("mali", "secret");
    answer("signin", welcome);
    // Of the six marks just "Apple" has both an id and a deck. The others lack both, lack the
    // deck, or have an id or deck that is empty or null.
    answer("getHistoryAll", R"({"historydata": [{},
        {"wcw_id": 5, "wcw_word": "Apple", "fwh_create": "2025-06-10 08:00:00", "fcd_id": 7},
        {"wcw_id": 6, "wcw_word": "no deck", "fwh_create": "2025-06-10 08:00:00"},
        {"wcw_id": "", "wcw_word": "no id", "fwh_create": "2025-06-10 08:00:00", "fcd_id": 7},
        {"wcw_id": null, "fcd_id": "7"}, {"wcw_id": 8, "fcd_id": ""}]})");
    ASSERT_TRUE(app.sees("TrelkVocamoHomeView"));

    app.openTab(Tab::History);
    EXPECT_TRUE(app.sees("1 Vocab(s)"));
    EXPECT_THAT(app.texts(app.item("li_history")),
                ElementsAre(testing::_, "10-06-2025", "Apple")); // an icon, the day, the mark
}

TEST_F(LoginViewTest, TheSignInWaitsThirtySecondsAtMost)
{
    // A renewal of the stored token comes out of the sign-in's time.
    ASSERT_TRUE(ConnecterToken(world.platform).insertToken({"old", 1, "renew", Token::never}));
    app.start();
    submit("mali", "secret");
    const FakeHttp::Call renewal = world.http.take("refresh_token");
    world.clock.advance(20s);
    renewal.answer(R"({"code": 200, "tokens": {"access_token": "new", "refresh_token": "next"}})");
    EXPECT_EQ(world.http.take("signin").request.headers["Authorization"], "Bearer new");
    // The renewal took 20 s, so 10 s of the 30 remain. After 9999 ms the screen still waits, and
    // one more millisecond ends it. Had the renewal its own allowance, the sign-in would still be
    // running here.
    world.clock.advance(9'999ms);
    EXPECT_TRUE(app.sees("busyMark"));
    world.clock.advance(1ms);
    EXPECT_TRUE(app.sees("Error : Unknow error, Please check your internet connection."));
    EXPECT_FALSE(app.find("busyMark"));
}

TEST_F(LoginViewTest, TheFirstSyncWaitsForAHistoryForAsLongAsItKeepsComing)
{
    // A long history on a slow line: 32 kB a second, for 40 seconds and then for 35.
    const auto comeFor = [&](const FakeHttp::Call &sync, std::chrono::seconds duration) {
        // Time moves before the bytes arrive, so the gap between two pieces is one second, far
        // below the ten that end a stalled reply.
        for (auto second = 0s; second < duration; ++second) {
            world.clock.advance(1s);
            sync.receive(32 * 1024);
        }
    };
    // Starts a new first sync without the sign-in form, so that each kind of waiting can be tried
    // in one test.
    const auto signInAgain = [&] {
        handOff({{"type", "TVK"}, {"token", QJsonObject{{"tkn_access_token", "a"}}}});
        answer("signin_by_token", welcome);
    };
    submit("mali", "secret");
    answer("signin", welcome);
    const FakeHttp::Call sync = world.http.take("getHistoryAll");
    comeFor(sync, 40s);
    EXPECT_TRUE(app.sees("VocamoFirstSyncView"));
    // This comes after 40 s, later than the 30 s allowed without data, and must still be taken as
    // a complete reply.
    sync.answer(R"({"historydata": [
        {"wcw_id": 5, "wcw_word": "Apple", "fwh_create": "2025-06-10 08:00:00", "fcd_id": 7}]})");
    ASSERT_TRUE(app.sees("TrelkVocamoHomeView"));
    app.openTab(Tab::History);
    EXPECT_TRUE(app.sees("1 Vocab(s)"));

    // Once its first 30 seconds are over, a reply that stops is given up ten seconds later.
    signInAgain();
    const FakeHttp::Call stopped = world.http.take("getHistoryAll");
    comeFor(stopped, 35s);
    world.clock.advance(9'999ms);
    EXPECT_TRUE(app.sees("VocamoFirstSyncView"));
    world.clock.advance(1ms);
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));

    // Without a byte, it waits as long as before.
    signInAgain();
    world.http.take("getHistoryAll");
    world.clock.advance(29'999ms);
    EXPECT_TRUE(app.sees("VocamoFirstSyncView"));
    world.clock.advance(1ms);
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
}

TEST_F(LoginViewTest, AHandOffDuringTheFirstSyncLetsItsRestoreFinish)
{
    const QByteArray history = R"({
        "historydata": [{"wcw_id": 201, "wcw_word": "apple", "fcd_id": 2, "fdw_level": 1}],
        "historyScoredata": [{"wcw_word": "apple", "fsc_score": 10, "fcd_id": 2}],
        "historySumScoredata": [{"fss_score": 40, "fcd_id": 2}]})";
    // Collects what a restore writes into three tables. UNION ALL keeps duplicates, so a history
    // that was stored twice would show up.
    const auto restored = [&] {
        return sessionRows(app.shareData(), R"(SELECT uls_word FROM user_read_flag
                                               UNION ALL SELECT us_score FROM user_score
                                               UNION ALL SELECT uss_score FROM user_score_sum)");
    };
    submit("mali", "secret");
    answer("signin", welcome);
    const FakeHttp::Call first = world.http.take("getHistoryAll");
    // The name differs from the signed-in "o'mali" in case alone, so this counts as the same
    // learner. It needs no token and no request, and goes straight home while the first restore is
    // still waiting.
    handOff({{"type", "TVK"}, {"username", "O'MALI"}});
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));

    // A hand-off without a name signs the same learner in again, so that two restores of one
    // history wait at once.
    handOff({{"type", "TVK"}, {"token", QJsonObject{{"tkn_access_token", "a"}}}});
    answer("signin_by_token", welcome);
    const FakeHttp::Call second = world.http.take("getHistoryAll");

    first.answer(history);
    EXPECT_THAT(restored(), ElementsAre("apple", "10", "40"));
    // The first reply is stored at once, but the screen belongs to the second sign-in and waits
    // for that sign-in's own reply.
    EXPECT_TRUE(app.sees("VocamoFirstSyncView"));
    second.answer(history);
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
    // The same history came in twice, and each value is still there once.
    EXPECT_THAT(restored(), ElementsAre("apple", "10", "40"));
}

TEST_F(LoginViewTest, ASessionThatCannotBeWrittenLeavesNobodySignedIn)
{
    // The server accepts the sign-in, but the UserID row has no table to go to. The app must then
    // report the fault and keep no logged-in user, or it would go on without a session.
    sessionRows(app.shareData(), "DROP TABLE user_data");
    submit("mali", "secret");
    answer("signin", welcome);

    EXPECT_TRUE(app.sees("Error : Cannot write local content."));
    EXPECT_FALSE(app.find("busyMark"));
    EXPECT_FALSE(ServiceLogin(world.platform).getLoggedInUser());
}

TEST_F(LoginViewTest, AFlawedHandOffIsExplainedWithoutARequest)
{
    const QString invalidData = "Invalid Authenication Data";
    // Both expiries lie in the past, so neither the access token nor its renewal can be used.
    const QJsonObject deadToken{
        {"tkn_access_token", "a"}, {"access_token_expired", 1}, {"refresh_token_expired", 2}};
    const struct
    {
        QJsonObject handOff;
        QString message;
        const char *wayOut;
    } cases[] = {
        {{{"type", ""}, {"token", "a"}}, invalidData, "OK"},
        {{{"type", "X"}}, "Invalid Authenication Type", "OK"},
        {{{"type", "tvk"}}, invalidData + tryOrvane, "Cancel"},
        {{{"type", "TVK"}, {"token", deadToken}},
         "Error : Your session has expired." + tryOrvane,
         "Cancel"},
        {ostelHandOff(0), invalidData + tryOstel, "Cancel"},
        {ostelHandOff(""), invalidData + tryOstel, "Cancel"},
        {ostelHandOff("0"), invalidData + tryOstel, "Cancel"},
        {ostelHandOff("0.0"), invalidData + tryOstel, "Cancel"},
        {ostelHandOff("none"), invalidData + tryOstel, "Cancel"},
    };
    // A type that is empty or unknown leaves just OK. Lower-case "tvk" is recognised, so its
    // message names the app to go back to and offers Cancel. The codes 0, "", "0", "0.0" and
    // "none" all count as no organization.
    for (const auto &[object, message, wayOut] : cases) {
        handOff(object);
        EXPECT_TRUE(app.sees(message));
        app.tap(wayOut);
        EXPECT_FALSE(app.find(message) || app.find("busyMark")) << message;
        // The hand-off must be gone from the shared data once it has been refused, or it could be
        // taken up again later.
        EXPECT_FALSE(app.shareData().externalObject.value());
    }
    EXPECT_THAT(world.otherApps.opened, IsEmpty());
}

TEST_F(LoginViewTest, ARefusedHandOffLeadsBackToItsApp)
{
    handOff(ostelHandOff("12"));
    const FakeHttp::Call call = world.http.take("validate_ostel_user");
    // First and last name are joined with a space for the request, and the organization code goes
    // out as fac_id.
    EXPECT_EQ(call.fields["user_display_name"], "Mali Dee");
    EXPECT_EQ(call.fields["fac_id"], "12");
    call.answer(R"({"code": 403, "message": "No"})", 403);
    // Opens the other app but leaves the dialog in place, so the message can still be read on the
    // next line.
    app.tap("Try again");
    EXPECT_TRUE(app.sees("Error 403 : No" + tryOstel));

    handOff({{"type", "TVK"}, {"token", QJsonObject{{"tkn_access_token", "a"}}}});
    answer("signin_by_token", R"({"code": 401, "message": "Who?"})", 401);
    EXPECT_TRUE(app.sees("Error : 401 : Who?" + tryOrvane));
    app.tap("Try again");
    EXPECT_THAT(world.otherApps.opened,
                ElementsAre("dezidazuraz-uz://?ive=zavevur",
                            world.platform.settings.orvane.androidStoreUrl));

    // A password's fault has nothing to do with the hand-off before it.
    app.tap("Cancel");
    submit("mali", "wrong");
    answer("signin", R"({"code": 401, "message": "Wrong"})", 401);
    // The text ends here, without the "Try again with" line that the two hand-offs had. What is
    // known of an earlier hand-off must not leak into this message.
    EXPECT_TRUE(app.sees("Error 401 : Wrong"));
}

TEST_F(LoginViewTest, AsksOrvaneForATokenOrShowsItsStorePage)
{
    const Settings &settings = world.platform.settings;
    // Sets the system and the one installed app, taps the button and returns what was opened. The
    // exchange empties the list, so each call sees just its own result.
    const auto opened = [&](const QString &system, const QString &installed) {
        world.platform.device.operatingSystem = system;
        world.otherApps.installed = {installed};
        app.tap("orvaneButton");
        return std::exchange(world.otherApps.opened, {}).join(u' ');
    };
    // The app is looked up by its bundle id on "Linux" and by its scheme on "iPhone OS". These two
    // calls install the identifier of the other system, so the app is not found and the store page
    // opens. On Windows nothing opens at all.
    EXPECT_EQ(opened("Linux", "tarvik-orvane"), settings.orvane.androidStoreUrl);
    EXPECT_EQ(opened("iPhone OS", settings.orvane.androidBundleId), settings.orvane.iosStoreUrl);
    EXPECT_EQ(opened("Windows", "tarvik-orvane"), "");

    const QString address = opened("Linux", settings.orvane.androidBundleId);
    // With the identifier that fits the system, both open the same address.
    EXPECT_EQ(opened("iPhone OS", "tarvik-orvane"), address);
    // What follows "vars=" is a JSON object that tells the other app what is wanted and how to get
    // back.
    const QJsonObject request =
        Json::parseObject(address.section("tarvik-orvane://vars=", 1).toUtf8()).value();
    EXPECT_EQ(request["action"], "get_token");
    EXPECT_EQ(request["app"]["android_scheme"], "tarvik-vocamo");
    EXPECT_EQ(request["app"]["itunestore_url"], settings.vocamo.iosStoreUrl);
    EXPECT_EQ(request["app"]["can_open"], true);
}

TEST_F(LoginViewTest, AHandOffThatFailsLeavesTheStoredLearnerWhereTheyWere)
{
    const QString generalFault = "Error : Unknow error, Please check your internet connection.";
    const struct
    {
        QJsonObject handOff;
        const char *request; ///< answered with `reply`, or nullptr if none may go out
        QByteArray reply;
        QString message;
        const char *wayOut;
    } cases[] = {
        {{{"type", "TVK"}}, nullptr, {}, "Invalid Authenication Data" + tryOrvane, "Cancel"},
        {{{"type", "X"}, {"username", "mali"}}, nullptr, {}, "Invalid Authenication Type", "OK"},
        {orvaneHandOff({{"tkn_access_token", "forged"}}), "signin_by_token",
         R"({"code": 401, "message": "Who?"})", "Error : 401 : Who?" + tryOrvane, "Cancel"},
        {orvaneHandOff({{"tkn_access_token", "old"}}), "signin_by_token",
         R"({"code": 419, "message": "Old"})", generalFault + tryOrvane, "Cancel"},
        // Tokens that are stale by their own expiries are not sent.
        {orvaneHandOff({{"tkn_access_token", "old"},
                        {"access_token_expired", 1},
                        {"refresh_token_expired", 2}}),
         nullptr,
         {},
         "Error : Your session has expired." + tryOrvane,
         "Cancel"},
        {orvaneHandOff({{"tkn_access_token", "old"}, {"access_token_expired", 1}}),
         nullptr,
         {},
         generalFault + tryOrvane,
         "Cancel"},
        {ostelHandOff(12), "validate_ostel_user", R"({"code": 401, "message": "No"})",
         "Error 401 : No" + tryOstel, "Cancel"},
    };
    startWithLearner();
    // The state before any hand-off. It is compared while each request is running and again after
    // each refusal, so one case that changes something makes the following ones fail too.
    const QStringList stored = learnerData();
    for (const auto &[object, request, reply, message, wayOut] : cases) {
        SCOPED_TRACE(message.toStdString());
        handOff(object);
        if (request) {
            const FakeHttp::Call call = world.http.take(request);
            // "own" is the stored learner's access token. It must not vouch for a hand-off that
            // may belong to someone else.
            EXPECT_FALSE(call.request.headers["Authorization"].contains("own"));
            EXPECT_THAT(learnerData(), ElementsAreArray(stored)) << "while the sign-in runs";
            // The status is read from the "code" in the reply, so both agree: the reply with 419,
            // for example, also arrives with status 419.
            call.answer(reply, Json::parseObject(reply).value()["code"].toInt());
            settle();
        }
        EXPECT_TRUE(world.http.isIdle()) << "the stored token is no one else's to renew";
        EXPECT_TRUE(app.sees(message));
        app.tap(wayOut);
        // Home, not the sign-in form: the learner from before is still signed in.
        EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
        EXPECT_EQ(app.shareData().userID.value(), "42");
        EXPECT_THAT(learnerData(), ElementsAreArray(stored));
    }

    handOff({{"type", "TVK"}});
    app.tap("Try again");
    EXPECT_THAT(world.otherApps.opened,
                ElementsAre(world.platform.settings.orvane.androidStoreUrl));
    // Leaving for the store does not close the dialog; it takes Cancel to return to the learner's
    // home screen.
    EXPECT_TRUE(app.sees("Invalid Authenication Data" + tryOrvane));
    app.tap("Cancel");
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
}

TEST_F(LoginViewTest, AnotherLearnerTakesTheSessionOnlyOnceSignedIn)
{
    startWithLearner();
    const QStringList stored = learnerData();
    // Taking over the session needs this table too, so the change fails although the server
    // accepted the token.
    sessionRows(app.shareData(), "DROP TABLE user_def");
    handOff(orvaneHandOff({{"tkn_access_token", "mali's own"}}));
    answer("signin_by_token", welcomeWithTokens);
    EXPECT_TRUE(app.sees("Error : Cannot write local content."));
    app.tap("OK");
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
    // Compares the three session entries: the UserID row, the number of favourites and the flag
    // that waits for its upload. A change that stopped halfway would have altered some of them.
    EXPECT_EQ(learnerData().mid(0, 3), stored.mid(0, 3));

    sessionRows(app.shareData(), "CREATE TABLE user_def (usd_id)");
    handOff(orvaneHandOff({{"tkn_access_token", "mali's own"}}));
    answer("signin_by_token", welcomeWithTokens);
    EXPECT_TRUE(app.sees("VocamoFirstSyncView"));
    // Four entries instead of five: the earlier learner's favourite and read flag are gone, so the
    // count is 0 and no flag is listed. Account and token now belong to the new learner.
    EXPECT_THAT(learnerData(),
                ElementsAre("o'mali|" + app.shareData().userUID + "|0|0|0||Android||9", "0",
                            "o'mali", "mali's"));
    // The sync may fail without undoing the sign-in, and the home screen opens for the new
    // learner.
    world.http.take("getHistoryAll").fail();
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
}
