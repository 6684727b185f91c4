/*
 * Joins the app, its test platform and a local server for tests of whole user journeys. Signing in
 * and restarting both end on a settled home view.
 */
#include "Journey.h"

Journey::Journey(TestPlatform::Audio audio)
    : world(server.settings(), audio)
{
    // The platform needs the server's settings to be constructed, so the server can get the
    // platform's clock only afterwards.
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

void Journey::restart()
{
    // start() ends the running app itself, and the home view then appears without the sign-in form
    // being filled in.
    app.start();
    app.item("TrelkVocamoHomeView");
    settle();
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
