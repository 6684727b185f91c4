#pragma once

#include "AppDriver.h"
#include "TestServer.h"

/// The whole app in its window, against the local server over real sockets. App and server go by
/// the same fake clock. The app is not running until start() or signIn().
class Journey : public testing::Test
{
protected:
    explicit Journey(TestPlatform::Audio audio = TestPlatform::Audio::Fake);
    /// The app talks to the server that `settings` name, and not to `server`.
    explicit Journey(const Settings &settings);

    /// Starts the app if need be, signs in through the form and waits for the home view.
    void signIn(const DemoAccount &account = Accounts::demo);
    /// Ends the app, starts it again and waits for the home view.
    void restart();

    void submitLogin(const QString &name, const QString &password) const
    {
        app.submitLogin(name, password);
    }
    void openTab(Tab tab) const { app.openTab(tab); }
    void beginLoad(const QString &title) const { app.beginLoad(title); }
    void finishLoad() const { app.finishLoad(); }
    void loadDeck(const QString &title) const { app.loadDeck(title); }

    /// The address with which the sibling app would hand `account` over.
    QString orvaneHandOff(const DemoAccount &account, TokenLifetimes lifetimes = {});

    TestServer server;
    TestPlatform world;
    AppDriver app{world};
};
