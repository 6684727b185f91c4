/*
 * Gives the account tests a fixture whose services talk to a local test server, and two helpers
 * that change the core database directly. A test makes a service, starts a request on it and calls
 * ending(), which waits until a signal handler has written to the shared list `endings`, then
 * empties that list. Token expiries arrive in the same list from the shared model locator, so what
 * one request causes along both ways is seen together.
 */
#include "AccountTesting.h"

#include "ConnecterToken.h"
#include "ConnecterUser.h"
#include "CoreModelLocator.h"

// A failing statement fails the running test but does not stop it; the caller still gets the
// result, with its error.
SqlResult coreSql(const Platform &platform, const QString &sql)
{
    const CoreConnecter core(platform);
    SqlResult result =
        EncryptedDatabase(core.FILE_DB(), core.KEY_DB(), EncryptedDatabase::Mode::Update)
            .execute(sql);
    EXPECT_TRUE(result) << sql << ": " << result.error;
    return result;
}

// For ov_tokens and INSERT this creates the trigger break_ov_tokens. Its name leaves out the
// operation, so a second call for the same table clashes with the first.
void breakTable(const Platform &platform, const QString &table, const QString &operation)
{
    coreSql(
        platform,
        QString("CREATE TRIGGER break_%1 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'broken'); END")
            .arg(table, operation));
}

ServiceFixture::ServiceFixture()
{
    server.setClock(world.clock);
    // The locator outlives the fixture. With m_services as context the connection ends when the
    // fixture does, so a later expiry cannot write to a destroyed list.
    QObject::connect(&CoreModelLocator::instance(), &CoreModelLocator::tokenExpired, &m_services,
                     [this](const auto &event) { endings << "expired " + event.errorMessage; });
}

ServiceLogin &ServiceFixture::newLogin()
{
    // m_services owns the service, and ending() finds it there among the children.
    auto *service = new ServiceLogin(platform, {}, {}, &m_services);
    listenForFaults(service);
    QObject::connect(service, &ServiceLogin::result,
                     [this](const auto &event) { endings << "result " + *event.user.username; });
    QObject::connect(service, &ServiceLogin::checkResult, [this](const auto &event) {
        endings << (event.active ? "active" : "inactive");
    });
    return *service;
}

ServiceExternalAuthenication &ServiceFixture::newExternal()
{
    auto *service = new ServiceExternalAuthenication(platform, {}, {}, &m_services);
    listenForFaults(service);
    QObject::connect(service, &ServiceExternalAuthenication::externalAuthenicationResult,
                     [this](const auto &event) { endings << "result " + *event.user.username; });
    return *service;
}

void ServiceFixture::login(ServiceLogin &service, const QString &password)
{
    service.login(appId, platform.settings.appSecret, Accounts::demo.username, password,
                  platform.settings.authBase + "authentication/authentication_api/signin");
}

QString ServiceFixture::ending()
{
    EXPECT_TRUE(eventually([this] { return !endings.isEmpty(); }));
    // One ending is in; settling leaves time for a second, which would then show after " AND ".
    settle();
    for (const CoreService *service : m_services.findChildren<CoreService *>())
        EXPECT_FALSE(service->loading());
    // Emptying the list makes the next call wait for a new ending.
    return std::exchange(endings, {}).join(" AND ");
}

QStringList ServiceFixture::posted() const
{
    QStringList names;
    for (const ServerRequest &request : server.requests()) {
        if (request.isPost)
            names << request.name();
    }
    return names;
}

Token ServiceFixture::issue(TokenLifetimes lifetimes)
{
    const IssuedTokens tokens = server.accounts().issueTokens(Accounts::demo.id, lifetimes);
    return {tokens.access, double(tokens.accessExpiry), tokens.refresh,
            double(tokens.refreshExpiry)};
}

std::optional<Token> ServiceFixture::storedToken() const
{
    return ConnecterToken(platform).getToken();
}

std::optional<User> ServiceFixture::storedUser() const
{
    return ConnecterUser(platform).readUser();
}

void ServiceFixture::listenForFaults(CoreService *service)
{
    QObject::connect(service, &CoreService::fault, [this](const ServiceFaultEvent &event) {
        endings << QString("fault %1 %2").arg(event.code).arg(event.errorMessage);
    });
}
