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
    /// Fills in the sign-in form and sends it.
    void submitLogin(const QString &username, const QString &password);
    /// Ends the app, starts it again and waits for the home view.
    void restart();
    void openTab(Tab tab) const { app.openTab(tab); }

    /// Goes from "My Decks" through the catalogue to the deck's "Load Deck" screen, and taps Load.
    void beginLoad(const QString &title);
    /// Sees a load through to "My Decks". The app's clock moves on by the loader's second.
    void finishLoad();
    /// Loads a deck of the catalogue, from "My Decks" and back to it.
    void loadDeck(const QString &title);

    /// The address with which the sibling app would hand `account` over.
    QString orvaneHandOff(const DemoAccount &account, TokenLifetimes lifetimes = {});

    TestServer server;
    TestPlatform world;
    AppDriver app{world};
};
