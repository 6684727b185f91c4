/*
 * Runs the sign-in services against a test server and compares the short text that ending() gives
 * for the outcome, the request the server has recorded, and the user and token left in the store.
 * Store and server are prepared first, since failOnce() has to be in place before the request it
 * is meant for. ending() then waits for the outcome, so looks at the store come after it. Texts
 * such as "result demo" hold the signal and its content in one comparison.
 */
#include "AccountTesting.h"
#include "ConnecterToken.h"
#include "SystemData.h"

#include <QLoggingCategory>
#include <QSignalSpy>

using Fields = QMap<QString, QString>;

class SignIn : public ServiceFixture
{
protected:
    // Takes the fields by value and adds two for the device, so four given fields make six. Maps
    // are compared whole, so an extra field fails as well.
    Fields withDevice(Fields fields) const
    {
        fields.insert({{"mac_address", SystemData(platform).UID()}, {"platform", "Android"}});
        return fields;
    }

    const QString secret = platform.settings.appSecret;
};

TEST_F(SignIn, APasswordBringsTheAccountItsTokensAndItsPicture)
{
    ServiceLogin *service = &newLogin();
    const QSignalSpy invoked(service, &CoreService::invoke);
    login(*service);
    EXPECT_TRUE(service->loading());
    // The service may be deleted from within its own result signal, after which the pointer is
    // dead. The account, the token and the picture must still turn up.
    QObject::connect(service, &ServiceLogin::result, [service] { delete service; });

    EXPECT_EQ(ending(), "result demo");
    EXPECT_EQ(invoked.size(), 1);
    const ServerRequest request = server.requests("signin").value(0);
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_EQ(request.fields, withDevice({{"app_id", appId},
                                          {"app_secret", secret},
                                          {"username", "demo"},
                                          {"password", "vocamo"}}));

    const User user = newLogin().getLoggedInUser().value();
    EXPECT_EQ(*user.user_id, 1001);
    EXPECT_EQ(*user.groupText, "2,7");
    EXPECT_EQ(storedToken().value().status(world.clock.now()), Token::ALIVE);
    // The picture may arrive after the result, so the file is polled. IEND names the last chunk of
    // a PNG, so finding it means the file reaches its end.
    EXPECT_TRUE(eventually([&] {
        return readFile(user.getUserThumbnailImageURL(platform).toLocalFile()).contains("IEND");
    }));
}

TEST_F(SignIn, AHandedOverTokenIsSentButNeverStored)
{
    const Token handedOver = issue();
    ServiceExternalAuthenication &service = newExternal();
    const QSignalSpy invoked(&service, &CoreService::invoke);
    service.signInByToken(appId, handedOver);

    EXPECT_EQ(ending(), "result demo");
    EXPECT_TRUE(invoked.isEmpty());
    EXPECT_EQ(server.requests("signin_by_token").value(0).fields,
              withDevice({{"api_app_id", appId}}));
    // value() throws if nothing is stored, so this asks for a stored token as well as for a
    // different one.
    EXPECT_NE(storedToken().value(), handedOver);
}

TEST_F(SignIn, ThePartnersTokenTravelsInTheBodyAndNoOtherIsSent)
{
    // With a token in the store, the missing header below means that the service had one to send
    // and left it out.
    ConnecterToken(platform).insertToken({"stored"});
    newExternal().validateOSTELUser(appId, secret, "nok", "Nok Noi", 31, Accounts::partnerToken);

    EXPECT_EQ(ending(), "result ostel.nok");
    const ServerRequest request = server.requests("validate_ostel_user").value(0);
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_EQ(request.fields, (Fields{{"app_id", appId},
                                      {"app_secret", secret},
                                      {"username", "nok"},
                                      {"user_display_name", "Nok Noi"},
                                      {"fac_id", "31"},
                                      {"access_token", Accounts::partnerToken}}));
}

TEST_F(SignIn, EveryReplyEndsTheRequestOnceAndKeepsTheStoredToken)
{
    // Success takes a code of 200 or 0, as number or text, and a usable user: an id of 9 without a
    // name ends in "result ", while an id of 0 without one is a fault. The status counts too,
    // since a 500 with a user in its body fails. The message "%1?" must come through unchanged,
    // although it looks like a placeholder of QString::arg().
    const std::pair<Fault, QString> cases[] = {
        {Fault::reply(200, R"({"code": "200", "user": {"username": "a"}})"), "result a"},
        {Fault::reply(200, R"({"code": "0", "user": {"user_id": "9"}})"), "result "},
        {Fault::reply(200, R"({"code": 200, "user": {"user_id": "0"}})"), generalFault},
        {Fault::reply(200, R"({"code": 0, "user": {"username": "b"}, "tokens": []})"), "result b"},
        {Fault::reply(200, R"({"code": 403, "message": "No", "user": {}})"),
         "fault 0 Error 403 : No"},
        {Fault::reply(200, R"({"code": 200, "tokens": {}})"), generalFault},
        {Fault::reply(200, "<html>"), generalFault},
        {Fault::reply(200), generalFault},
        {Fault::reply(401, R"({"code": 401, "message": "%1?"})"), "fault 0 Error 401 : %1?"},
        {Fault::reply(419, R"({"code": 419, "message": "Old"})"), "fault 0 Error 419 : Old"},
        {Fault::reply(500, R"({"user": {"username": "c"}})"), generalFault},
        {Fault::cutAfter(20), generalFault},
    };
    // None of the replies below brings a token of its own, so even a successful one has to leave
    // this one in place.
    const Token stored = issue();
    ConnecterToken(platform).insertToken(stored);
    ServiceLogin &service = newLogin();
    for (const auto &[fault, expected] : cases) {
        SCOPED_TRACE(fault.substitute.body.data());
        server.failOnce("signin", fault);
        login(service);
        EXPECT_EQ(ending(), expected);
        EXPECT_EQ(storedToken(), stored);
    }
    // The last reply to succeed names "b". The faults after it, among them the 500 with "c", must
    // not replace the stored user.
    EXPECT_EQ(*storedUser().value().username, "b");
}

TEST_F(SignIn, AnUntrustedServerNeverSeesThePassword)
{
    Settings settings = server.settings();
    settings.caFile.clear();
    const TestPlatform wary(settings);
    ServiceLogin service(wary.platform);
    const QSignalSpy faults(&service, &CoreService::fault);

    login(service);
    EXPECT_TRUE(eventually([&] { return faults.size() == 1; }));
    EXPECT_TRUE(posted().isEmpty());
}

TEST_F(SignIn, AnAccountIsStoredWithItsTokenOrNotAtAll)
{
    breakTable(platform, "ov_tokens", "INSERT");
    login(newLogin());
    EXPECT_EQ(ending(), storeFault);
    // The table of users still works here, so an empty one shows that a user isn't kept when its
    // token can't be stored.
    EXPECT_FALSE(storedUser());

    breakTable(platform, "ov_users", "INSERT");
    newLogin().loginAsGuest();
    EXPECT_EQ(ending(), storeFault);
}

TEST_F(SignIn, ANewRequestTakesThePlaceOfTheRunningOne)
{
    ServiceLogin &service = newLogin();
    // The stall is used up by the first request, so the test waits until the server has that one
    // before it starts the second. The wrong password would give a fault if the first answer still
    // counted.
    server.failOnce("signin", Fault::stall());
    login(service, "wrong");
    ASSERT_TRUE(eventually([&] { return posted().size() == 1; }));

    login(service);
    server.release();
    EXPECT_EQ(ending(), "result demo");
}

TEST_F(SignIn, AGuestAFacebookUserAndACheck)
{
    ServiceLogin &service = newLogin();
    service.loginAsGuest();
    EXPECT_EQ(ending(), "result guest1749632400000");
    EXPECT_EQ(*storedUser().value().user_display_name, "Guest");

    server.failOnce("facebook", Fault::reply(200, R"({"code": 200, "user": {"username": "fb"}})"));
    service.loginByFacebook(appId, secret, "55", "Mali", "m@example.com",
                            platform.settings.authBase + "facebook");
    EXPECT_EQ(ending(), "result fb");
    EXPECT_EQ(server.requests("facebook").value(0).fields,
              withDevice({{"app_id", appId},
                          {"app_secret", secret},
                          {"facebook_id", "55"},
                          {"user_display_name", "Mali"},
                          {"user_email", "m@example.com"}}));

    service.checkLogin(appId, secret, 1001);
    EXPECT_EQ(ending(), "active");
    service.checkLogin(appId, secret, 5);
    EXPECT_EQ(ending(), "inactive");
    // The reply has both a code of 1 and a statusCode of 7, and the text of the fault takes the 7.
    server.failOnce("check_signin",
                    Fault::reply(200, R"({"code": 1, "statusCode": 7, "message": "No"})"));
    service.checkLogin(appId, secret, 1001);
    EXPECT_EQ(ending(), "fault 0 Error : 7 : No");
}

TEST_F(SignIn, SigningOutEmptiesTheTablesUpToOneThatFails)
{
    // The order matters: it is the one in which logout() empties the tables, and the comparison
    // with mid(5) depends on it.
    const QStringList tables{"ov_users",
                             "ov_courses",
                             "ov_lessons",
                             "ov_tunelets",
                             "ov_tokens",
                             "ov_tests",
                             "ov_push_notification_log",
                             "ov_glimra_result_comments",
                             "ov_glimra_notification",
                             "settings"};
    const auto leftAfterLogout = [&] {
        for (const QString &table : tables)
            coreSql(platform, QString("INSERT INTO %1 DEFAULT VALUES").arg(table));
        newLogin().logout();
        QStringList left = tables;
        left.removeIf([&](const QString &table) {
            return coreSql(platform, "SELECT * FROM " + table).rows.isEmpty();
        });
        return left;
    };
    EXPECT_EQ(leftAfterLogout(), QStringList());
    breakTable(platform, "ov_tests", "DELETE");
    // ov_tests has index 5, so the five tables before it are emptied and stay so, while it and the
    // four after it keep their rows.
    EXPECT_EQ(leftAfterLogout(), tables.mid(5));
    EXPECT_TRUE(endings.isEmpty());
}

TEST_F(SignIn, TheDiagnosticLinesHoldNoSecret)
{
    static QString log;
    // An expired access token puts a refresh before the sign-in, so the lines logged by both are
    // searched.
    const Token stored = issue({.access = -1s});
    ConnecterToken(platform).insertToken(stored);

    QLoggingCategory::setFilterRules("vocamo.account.debug=true");
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &line) { log += line + u'\n'; });
    login(newLogin(), "my-password");
    ending();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});

    // Shows that the log was really filled, as an empty one would pass the search below.
    EXPECT_TRUE(log.contains("Access Token Expiry In : 7200Seconds")) << log;
    for (const QString &hidden : {QString("my-password"), secret, stored.tkn_access_token,
                                  stored.tkn_refresh_token, storedToken()->tkn_access_token})
        EXPECT_FALSE(log.contains(hidden)) << log;
}
