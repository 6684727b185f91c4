/*
 * Follows what a stored token does to a request. A live or empty one goes out at once, an expired
 * access token is first exchanged through refresh_token, and a dead pair signs the account out
 * without a request. A 419 to a request on the stored token leads to a refresh and one repeat,
 * while handed-over tokens and the partner's validation leave the stored account alone. The token
 * is judged by the test clock when the request starts, so store() and any move of the clock come
 * before the call.
 */
#include "AccountTesting.h"
#include "ConnecterToken.h"
#include "ConnecterUser.h"
#include "CoreModelLocator.h"
#include "SystemData.h"

using testing::ElementsAre;

class TokenRefresh : public ServiceFixture
{
protected:
    // The locator is shared by the whole process, so an address set by one test would steer the
    // refreshes of the next.
    ~TokenRefresh() override { CoreModelLocator::instance().REFRESH_TOKEN_URL = ""; }

    /// Stores an account with `token`.
    Token store(const Token &token)
    {
        EXPECT_TRUE(ConnecterUser(platform).insertUser({1, "earlier"}));
        EXPECT_TRUE(ConnecterToken(platform).insertToken(token));
        return token;
    }

    QString lastBearer(const QString &name) const
    {
        const QList<ServerRequest> requests = server.requests(name);
        // mid(7) drops the scheme and its space, so "Bearer abc" gives "abc".
        return requests.isEmpty() ? "no request" : requests.last().headers["authorization"].mid(7);
    }

    static Fault refusal(int code)
    {
        return Fault::reply(code, QString(R"({"code": "%1", "message": "No"})").arg(code).toUtf8());
    }
};

TEST_F(TokenRefresh, ALiveOrEmptyTokenGoesOutAtOnce)
{
    for (const Token &token : {issue(), Token{"", 0, "", 0}}) {
        store(token);
        login(newLogin());
        EXPECT_EQ(ending(), "result demo");
        EXPECT_EQ(lastBearer("signin"), token.tkn_access_token);
    }
    EXPECT_THAT(posted(), ElementsAre("signin", "signin"));
}

TEST_F(TokenRefresh, AnExpiredAccessTokenIsRenewedFirst)
{
    const Token old = store(issue());
    ServiceLogin &service = newLogin();
    // The service exists before the clock moves, so expiry must be judged at the request. Three
    // hours outlast the access token but not the refresh token, as the exchange shows.
    world.clock.advance(3h);
    // A wrong password keeps the sign-in from storing tokens of its own, so what is stored
    // afterwards comes from the refresh.
    login(service, "wrong");

    EXPECT_EQ(ending(), "fault 0 Error 401 : Wrong username or password");
    ASSERT_THAT(posted(), ElementsAre("refresh_token", "signin"));
    EXPECT_EQ(lastBearer("refresh_token"), old.tkn_access_token);
    EXPECT_EQ(server.requests().first().fields,
              (QMap<QString, QString>{{"refresh_token", old.tkn_refresh_token},
                                      {"mac_address", SystemData(platform).UID()},
                                      {"platform", "Android"}}));
    EXPECT_NE(storedToken(), old);
    EXPECT_EQ(lastBearer("signin"), storedToken().value().tkn_access_token);
}

TEST_F(TokenRefresh, ADeadPairSignsOutButDoesNotBlockTheNextSignIn)
{
    store(issue({-2s, -1s}));
    ServiceLogin &service = newLogin();
    login(service);
    EXPECT_EQ(ending(), "expired ");
    EXPECT_FALSE(storedUser() || storedToken());

    login(service);
    EXPECT_EQ(ending(), "result demo");
    EXPECT_THAT(posted(), ElementsAre("signin"));
}

TEST_F(TokenRefresh, OnlyARefusedRefreshSignsOut)
{
    // A sign-out needs a status of 401, 410 or 419 together with a readable body. The 401 with
    // "<html>" and the 200 with a code of 401 inside are plain faults, which leave the token in
    // the store.
    const std::pair<Fault, QString> cases[] = {
        {refusal(401), "expired Error : 401 : No"},
        {refusal(410), "expired Error : 410 : No"},
        {refusal(419), "expired Error : 419 : No"},
        {refusal(500), "fault 500 Error : 500 : No"},
        {Fault::reply(401, "<html>"), generalFault},
        {Fault::reply(200, R"({"code": 401, "message": "No"})"), "fault 0 Error 401 : No"},
        {Fault::reply(200, R"({"code": 200})"), generalFault},
        {Fault::reply(200), generalFault},
    };
    for (const auto &[fault, expected] : cases) {
        SCOPED_TRACE(fault.substitute.body.data());
        // Stored anew in each round, since a sign-out in an earlier round has emptied the store.
        const Token old = store(issue({.access = -1s}));
        server.failOnce("refresh_token", fault);
        login(newLogin());
        EXPECT_EQ(ending(), expected);
        EXPECT_EQ(storedToken(),
                  expected.startsWith("expired") ? std::nullopt : std::optional(old));
    }
    EXPECT_FALSE(posted().contains("signin"));
}

TEST_F(TokenRefresh, ARequestThatReliesOnTheStoredTokenIsRepeatedOnceAfterA419)
{
    // Without the application's credentials, which the server then refuses.
    const auto loginOnToken = [this](ServiceLogin &service) {
        service.login({}, {}, Accounts::demo.username, Accounts::demo.password,
                      platform.settings.authBase + "authentication/authentication_api/signin");
    };
    const Token old = store(issue());
    ServiceLogin &service = newLogin();
    // The stored token is alive, so it is the 419 that causes the refresh. The substitute reply
    // serves once, so the 403 comes from the repeated request.
    server.failOnce("signin", refusal(419));
    loginOnToken(service);
    EXPECT_EQ(ending(), "fault 0 Error 403 : Wrong application id or secret");
    EXPECT_THAT(posted(), ElementsAre("signin", "refresh_token", "signin"));
    EXPECT_NE(storedToken(), old);
    EXPECT_EQ(lastBearer("signin"), storedToken().value().tkn_access_token);

    server.failAlways("signin", refusal(419));
    loginOnToken(service);
    EXPECT_EQ(ending(), "fault 0 Error 419 : No");
    // Three requests come from the first call and three from this one; a second repeat would make
    // more.
    EXPECT_EQ(posted().size(), 6);
}

TEST_F(TokenRefresh, AHandedOverTokenNeitherRenewsNorSignsOutTheStoredAccount)
{
    const struct
    {
        Token handedOver;
        std::optional<Fault> fault;
        QString expected;
    } cases[] = {
        {{"forged"}, std::nullopt, "fault 0 Error : 401 : Unknown access token"},
        {issue(), refusal(419), generalFault},
        {issue({.access = -1s}), std::nullopt, generalFault},
        {issue({-2s, -1s}), std::nullopt, "fault 0 "},
    };
    const Token old = store(issue());
    for (const auto &[handedOver, fault, expected] : cases) {
        SCOPED_TRACE(expected.toStdString());
        if (fault)
            server.failOnce("signin_by_token", *fault);
        newExternal().signInByToken(appId, handedOver);
        EXPECT_EQ(ending(), expected);
        EXPECT_EQ(*storedUser().value().username, "earlier");
        EXPECT_EQ(storedToken(), old);
    }
    // Two of the four cases reach the server. The expired tokens are turned down before anything
    // is sent, and the 419 causes neither a refresh nor a repeat.
    EXPECT_THAT(posted(), ElementsAre("signin_by_token", "signin_by_token"));

    // Nor does the partner's validation wait on the stored token, even a dead one.
    ASSERT_TRUE(ConnecterToken(platform).insertToken(issue({-2s, -1s})));
    server.failOnce("validate_ostel_user", refusal(401));
    newExternal().validateOSTELUser(appId, platform.settings.appSecret, "nok", "Nok Noi", 31,
                                    Accounts::partnerToken);
    EXPECT_EQ(ending(), "fault 0 Error 401 : No");
    EXPECT_EQ(*storedUser().value().username, "earlier");
    EXPECT_FALSE(server.requests("validate_ostel_user").value(0).headers.contains("authorization"));
}

TEST_F(TokenRefresh, TroubleWithTheStoreIsAFault)
{
    newExternal().signInByToken(appId, issue({.access = -1s}));
    EXPECT_EQ(ending(), generalFault) << "a handed-over token is not renewed";

    store(issue({.access = -1s}));
    // The refresh reaches the server, but the new pair can't be stored, so the sign-in is not
    // sent.
    breakTable(platform, "ov_tokens", "INSERT");
    login(newLogin());
    EXPECT_EQ(ending(), storeFault);

    breakTable(platform, "ov_users", "DELETE");
    // With the refresh token expired too, the login has to sign the account out, which fails at
    // the delete.
    coreSql(platform, "UPDATE ov_tokens SET tkn_refresh_token_expired = 1");
    login(newLogin());
    EXPECT_EQ(ending(), storeFault);
    EXPECT_THAT(posted(), ElementsAre("refresh_token"));
}

TEST_F(TokenRefresh, TheServicesOwnAddressComesBeforeTheSharedOne)
{
    store(issue({.access = -1s}));
    CoreModelLocator::instance().REFRESH_TOKEN_URL = platform.settings.authBase + "shared";
    login(newLogin());
    ending();

    // The shared address is still set, so a refresh at "own" shows that the third argument wins.
    ServiceLogin service(platform, {}, platform.settings.authBase + "own");
    login(service);
    ASSERT_TRUE(eventually([&] { return posted().size() == 2; }));
    EXPECT_THAT(posted(), ElementsAre("shared", "own"));
}
