#include "Journey.h"

#include <stdexcept>

Journey::Journey(TestPlatform::Audio audio)
    : world(server.settings(), audio)
{
    server.setClock(world.clock);
}

Journey::Journey(const Settings &settings)
    : world(settings)
{
}

void Journey::signIn(const DemoAccount &account)
{
    if (!app.window())
        app.start();
    submitLogin(account.username, account.password);
    app.item("TrelkVocamoHomeView");
    settle();
}

void Journey::submitLogin(const QString &username, const QString &password)
{
    app.fillIn("txtUsername", username);
    app.fillIn("txtPassword", password);
    app.tap("loginButton");
}

void Journey::restart()
{
    app.start();
    app.item("TrelkVocamoHomeView");
    settle();
}

void Journey::beginLoad(const QString &title)
{
    app.tap("btnAdd");
    app.tap(title, app.item("VocamoDownloadListView"));
    app.tap("buttonLoad");
}

void Journey::finishLoad()
{
    if (!eventually([this] { return app.find("Saving File...\n") || app.find("VocamoDeckView"); }))
        throw std::runtime_error("The deck was not registered");
    if (app.find("PopupLoader"))
        app.wait(1s);
    app.item("VocamoDeckView");
    settle();
}

void Journey::loadDeck(const QString &title)
{
    beginLoad(title);
    finishLoad();
}

QString Journey::orvaneHandOff(const DemoAccount &account, TokenLifetimes lifetimes)
{
    const IssuedTokens tokens = server.accounts().issueTokens(account.id, lifetimes);
    return handOffUrl({{"type", "TVK"},
                       {"username", account.username},
                       {"token", QJsonObject{{"tkn_access_token", tokens.access},
                                             {"access_token_expired", tokens.accessExpiry},
                                             {"tkn_refresh_token", tokens.refresh},
                                             {"refresh_token_expired", tokens.refreshExpiry}}}});
}
