/*
 * Sends requests to a TestServer through the platform's HTTP client and checks the JSON replies.
 * auth() and api() build the address and hand over to post(), which adds the credentials, waits
 * for the answer and compares its code with the HTTP status. Server and client side share one
 * clock that the tests move by hand, and restart() takes the server down and up between a change
 * and its check. Lists travel as parallel text fields in which a bar ends each item.
 */
#include "Json.h"
#include "TestPlatform.h"
#include "TestServer.h"
#include "Testing.h"

#include <QJsonArray>

using testing::ElementsAre;
using Fields = QMap<QString, QString>;

namespace {

/// The named members of each record of a list, joined by commas.
QStringList columns(const QJsonValue &list, const QStringList &members)
{
    // Rows keep the order of the list and cells that of `members`. A value that is no array, such
    // as the number 0 sent for an empty list, gives no rows.
    QStringList rows;
    for (const QJsonValue &record : list.toArray()) {
        QStringList cells;
        for (const QString &member : members)
            cells << Json::text(record[member]);
        rows << cells.join(u',');
    }
    return rows;
}

class DevServerTest : public testing::Test
{
protected:
    // The members exist by the time this body runs, so the server can be given the clock of
    // `world`, which is made after it.
    DevServerTest() { server.setClock(world.clock); }

    /// Sends the app's credentials and the demo learner's id, unless `fields` replaces them.
    QJsonObject post(const HttpRequest &request, const Fields &fields)
    {
        Fields all{{"app_id", "14886"}, {"app_secret", settings.appSecret}, {"user_id", "1001"}};
        // insert() overwrites equal keys: {"user_id", "7"} replaces the demo learner, while a key
        // such as "deck" is simply added.
        all.insert(fields);

        std::optional<HttpResponse> response;
        QObject context;
        world.platform.http.post(request, {all.keyValueBegin(), all.keyValueEnd()}, &context,
                                 [&](const HttpResponse &arrived) { response = arrived; });
        // Without an answer in time the caller gets an empty object. Its code reads as 0, so a
        // check for 200 or 401 fails instead of hanging.
        if (!eventually([&] { return response.has_value(); }))
            return {};
        // A body that is no JSON object also ends up as code 0 and fails the comparison with the
        // status below.
        const QJsonObject reply = Json::parseObject(response->body).value_or(QJsonObject());
        EXPECT_EQ(reply["code"].toInt(), response->status);
        return reply;
    }

    QJsonObject auth(const QString &name, const Fields &fields, const QString &bearer = {})
    {
        // The header is sent even when no bearer is given. It then holds only the scheme and an
        // empty token.
        return post({settings.authBase + "authentication/authentication_api/" + name,
                     {{"Authorization", "Bearer " + bearer.toUtf8()}}},
                    fields);
    }

    QJsonObject api(const QString &name, const Fields &fields = {})
    {
        return post({settings.apiBase + "flashcard/vocamo_api/" + name}, fields);
    }

    void restart()
    {
        // A test that calls this before its checks looks at what outlasts a stop, not at what one
        // run of the server remembers.
        server.goDown();
        server.goUp();
    }

    // The order of these three matters: the settings come from the server, and `world` is built
    // from the settings.
    TestServer server;
    const Settings settings = server.settings();
    TestPlatform world{settings};
};

TEST_F(DevServerTest, ChecksCredentials)
{
    const auto code = [](const QJsonObject &reply) { return reply["code"].toInt(); };
    const QJsonObject second =
        auth("signin", {{"username", "somchai"}, {"password", "seed+water"}});
    EXPECT_EQ(second["user"]["user_id"].toString(), "1002");

    // This password belongs to somchai, so being right for another learner does not help and gives
    // 401. A wrong app secret, a wrong app id and the user id 7 give 403.
    EXPECT_EQ(code(auth("signin", {{"username", "demo"}, {"password", "seed+water"}})), 401);
    EXPECT_EQ(
        code(auth("signin", {{"username", "demo"}, {"password", "vocamo"}, {"app_secret", "x"}})),
        403);
    EXPECT_EQ(code(api("deck_list", {{"app_id", "1"}})), 403);
    EXPECT_EQ(code(api("getHistoryAll", {{"user_id", "7"}})), 403);
}

TEST_F(DevServerTest, PartnerUserKeepsOneAccount)
{
    // The const return type makes [] on the reply a plain lookup. On a non-const object it would
    // give a reference and insert a missing key.
    const auto validate = [&](const QString &name, const QString &token) -> const QJsonObject {
        return post(
            {settings.partnerBase + "authentication/authentication_api/validate_ostel_user"},
            {{"username", name}, {"fac_id", "3"}, {"access_token", token}});
    };
    EXPECT_EQ(validate("nok", "guessed")["code"].toInt(), 401);
    EXPECT_EQ(validate("nok", Accounts::partnerToken)["user"]["username"].toString(), "ostel.nok");
    // Ids are given in order of first arrival: nok got 2001, so lek gets 2002. The refused attempt
    // above used up no number.
    EXPECT_EQ(validate("lek", Accounts::partnerToken)["user"]["user_id"].toString(), "2002");
    restart();
    // Another spelling of the name after a restart still leads to 2001, so the account was stored
    // and the match ignores case.
    EXPECT_EQ(validate("Nok", Accounts::partnerToken)["user"]["user_id"].toString(), "2001");
    EXPECT_TRUE(auth("check_signin", {{"user_id", "2001"}})["active"].toBool());
}

TEST_F(DevServerTest, TokensExpireAndAreRefreshedOnce)
{
    const auto signIn = [&](const QString &token) {
        return auth("signin_by_token", {{"api_app_id", "14886"}}, token)["code"].toInt();
    };
    const auto refresh = [&](const QString &token) {
        return auth("refresh_token", {{"refresh_token", token}});
    };
    // The access token lasts 60 seconds and the refresh token an hour, so 61 seconds later only
    // the first has expired.
    const IssuedTokens issued = server.accounts().issueTokens("1001", {60s, 1h});
    restart();
    EXPECT_EQ(signIn(issued.access), 200);
    // A refresh token is no access token: signing in with it gives 401, as for a wrong token, not
    // the 419 of an expired one.
    EXPECT_EQ(signIn(issued.refresh), 401);
    world.clock.advance(61s);
    EXPECT_EQ(signIn(issued.access), 419);

    // The shorter lifetimes apply to tokens issued from here on. The refresh token from above
    // keeps its hour and can still be exchanged.
    server.accounts().setTokenLifetimes({10s, 20s});
    const QJsonObject renewed = refresh(issued.refresh)["tokens"].toObject();
    EXPECT_EQ(signIn(renewed["access_token"].toString()), 200);
    // A refresh token works once. A used one gives 410, an unknown one 401 and an expired one 419,
    // so the three cases can be told apart.
    EXPECT_EQ(refresh(issued.refresh)["code"].toInt(), 410);
    EXPECT_EQ(refresh("guessed")["code"].toInt(), 401);
    // 21 seconds is just past the 20 that the renewed refresh token was given.
    world.clock.advance(21s);
    EXPECT_EQ(refresh(renewed["refresh_token"].toString())["code"].toInt(), 419);
}

TEST_F(DevServerTest, KeepsTheLatestMarkOfEachEntry)
{
    // This mark gets the server's current time, 09:00 on 11 June, which makes it newer than the
    // marks sent next.
    api("saveHistory", {{"deck", "1"}, {"wid", "2"}, {"word", "brave"}});
    // Item n of each field belongs together. "o clock" and "what s your name?" have a space in
    // place of the apostrophe and are still found. The mark for brave is from 1 June and loses to
    // the one of 11 June, and the word that is in no deck is left out.
    api("unsynHistory", {{"unsyn_word", "o clock|brave|no such word|what s your name?|"},
                         {"unsyn_time", QString("2025-06-01 08:00:00|").repeated(4)},
                         {"unsyn_deck", "1|1|1|3|"}});
    restart();

    EXPECT_THAT(columns(api("getHistoryAll")["historydata"],
                        {"fcd_id", "wcw_id", "wcw_word", "fdw_level", "wcg_group", "fwh_create"}),
                ElementsAre("1,2,brave,1,,2025-06-11 09:00:00",
                            "1,9,o'clock,1,,2025-06-01 08:00:00",
                            "3,304,what's your name?,0,Greetings,2025-06-01 08:00:00"));
    // An empty list is sent as the number 0. toInt(-1) gives -1 for an array or a missing member,
    // so only a real 0 passes.
    EXPECT_EQ(api("getHistoryAll", {{"user_id", "1002"}})["historydata"].toInt(-1), 0);
}

TEST_F(DevServerTest, ResultSentTwiceCountsOnce)
{
    const QString time = "2025-06-11 08:00:00|";
    // One request carries four groups of columns, beginning with Sc, qst, lrn and uss. The uss
    // group holds two items that are equal in time, deck and score.
    Fields result{{"Sclevel", "1|"},      {"Scword", "Brave|"},      {"Sctime", time},
                  {"Scdeck", "1|"},       {"Sctype", "test|"},       {"Scscore", "50|"},
                  {"qst_word", "Brave|"}, {"qst_level", "1|"},       {"qst_deck", "1|"},
                  {"qst_stage", "1|"},    {"qst_correct", "0|"},     {"qst_wrong", "2|"},
                  {"qst_last_mod", time}, {"qst_water_round", "0|"}, {"qst_next_water", time},
                  {"lrn_word", "Eager|"}, {"lrn_level", "1|"},       {"lrn_deck", "1|"},
                  {"lrn_stage", "1|"},    {"lrn_last_mod", time},    {"uss_time", time + time},
                  {"uss_deck", "1|1|"},   {"uss_score", "50|50|"}};
    api("saveResult_new", result);
    // The same result again, but for one changed value. The row must take the new round, 1 instead
    // of 0, while no score is added a second time.
    result["qst_water_round"] = "1|";
    api("saveResult_new", result);
    // `uss_score` now has one item where `uss_time` and `uss_deck` have two. The request is
    // refused as a whole: the checks below find neither the 30 nor the 70.
    result["Scscore"] = "30|";
    result["uss_score"] = "70|";
    EXPECT_EQ(api("saveResult_new", result)["code"].toInt(), 400);
    restart();

    const QJsonObject history = api("getHistoryAll");
    EXPECT_THAT(columns(history["historyScoredata"], {"wcw_word", "fsc_score", "fsc_type"}),
                ElementsAre("brave,50,test"));
    // Two equal items within one request both count, so there are two rows of 50. Sending the
    // request again added no third.
    EXPECT_THAT(columns(history["historySumScoredata"], {"fss_score"}), ElementsAre("50", "50"));

    const QJsonObject lists = api("getQstAndLrn", {{"deck_id", "1"}});
    EXPECT_THAT(columns(lists["historyQstdata"], {"wcw_word", "qst_water_round", "qst_wrong"}),
                ElementsAre("brave,1,2"));
    EXPECT_THAT(columns(lists["historyLrndata"], {"wcw_word", "lrn_create"}),
                ElementsAre("eager,2025-06-11 08:00:00"));
    EXPECT_EQ(api("getQstAndLrn", {{"deck_id", "2"}})["historydata"].toInt(-1), 0);
}

TEST_F(DevServerTest, RanksByCalendarPeriodWithinTheDeck)
{
    // The clock stands at Wednesday, 11 June 2025. The week began on Monday at 00:00:00, so 900
    // counts and the 100 from one second earlier does not. The month adds that 100 to make 1000,
    // all time adds 20000 to make 21000, and the 5 belongs to deck 2 and stays out.
    api("saveResult_new",
        {{"uss_time",
          "2025-06-09 00:00:00|2025-06-08 23:59:59|2025-05-31 12:00:00|2025-06-10 10:00:00|"},
         {"uss_deck", "1|1|1|2|"},
         {"uss_score", "900|100|20000|5|"}});

    const QJsonObject reply = api("getRank_new", {{"Rank_deck", "1"}});
    // columns() reads lists, so a single object is wrapped in an array of one.
    EXPECT_THAT(columns(QJsonArray{reply["scoredata"]}, {"weeks", "months", "allscore"}),
                ElementsAre("900,1000,21000"));
    EXPECT_THAT(columns(QJsonArray{reply}, {"userRankWeek", "userRankMonth", "userRankAlltime"}),
                ElementsAre("2,5,1"));
    // The rows of the week come first in the list, so the first three are its top three.
    EXPECT_THAT(
        columns(reply["Rankdata"], {"duration", "rank", "user_display_name"}).mid(0, 3),
        ElementsAre("week,1,Ploy Wongsawat", "week,2,Mali Suksan", "week,3,Niran Thongdee"));
}

TEST_F(DevServerTest, ServesAnAddedPackageByRange)
{
    // The server does not need a real archive here. With ten digits as content, byte n is the
    // digit n and each range can be read off the result.
    writeFile(world.home.filePath("digits.zip"), "0123456789");
    server.addDeck({{"fcd_id", 10}}, world.home.filePath("digits.zip"));
    EXPECT_THAT(columns(api("deck_list")["decklist"], {"fcd_id"}),
                ElementsAre("1", "2", "3", "4", "10"));
    EXPECT_EQ(api("deck_detail", {{"deck_id", "11"}})["deckdata"].toInt(-1), 0);
    const QJsonObject detail = api("deck_detail", {{"deck_id", "10"}})["deckdata"].toObject();
    EXPECT_EQ(detail["fcd_size"].toInt(), 10);

    // Both ends of a range are included, so 2-4 gives 234. An end past the file is cut back to its
    // last byte, -2 means the last two bytes, and a start at 10 lies behind the end and gives 416
    // with no body. A unit other than bytes is ignored and the whole file comes with 200.
    const QList<std::pair<QByteArray, QByteArray>> cases{
        {"bytes=0-", "206 0123456789"}, {"bytes=7-99", "206 789"}, {"bytes=2-4", "206 234"},
        {"bytes=-2", "206 89"},         {"bytes=10-", "416 "},     {"lines=1", "200 0123456789"}};
    for (const auto &[range, expected] : cases) {
        const auto stream =
            world.platform.http.get({detail["fcd_download_url"].toString(), {{"Range", range}}});
        QByteArray seen;
        bool ended = false;
        // The status goes in front of the body, so one string comparison covers both.
        QObject::connect(stream.get(), &HttpStream::opened,
                         [&](int status) { seen = QByteArray::number(status) + ' '; });
        QObject::connect(stream.get(), &HttpStream::received,
                         [&](const QByteArray &chunk) { seen += chunk; });
        QObject::connect(stream.get(), &HttpStream::finished, [&] { ended = true; });
        // A failed stream ends the wait as well, and the comparison below then shows how far it
        // got.
        QObject::connect(stream.get(), &HttpStream::failed, [&] { ended = true; });
        ASSERT_TRUE(eventually([&] { return ended; }));
        EXPECT_EQ(seen, expected) << range.constData();
    }
}

} // namespace
