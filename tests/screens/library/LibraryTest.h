/*
 * Fixture of the library tests: it starts the app signed in and gives short ways to save a deck,
 * run SQL on the session and name a file in the store.
 */
#pragma once

#include "AppDriver.h"
#include "DeckFiles.h"
#include "SessionFixture.h"
#include "UserDecks.h"

/// The app on "My Decks", with a network that the test answers.
class LibraryTest : public testing::Test
{
protected:
    LibraryTest() { app.startSignedIn(); }

    static void listDeck(const Deck &deck)
    {
        ASSERT_TRUE(UserDecks(AppDriver::shareData().sessionDBConn()).save(deck));
    }
    static QStringList rows(const QString &sql) { return sessionRows(AppDriver::shareData(), sql); }
    static QString storePath(const QString &name)
    {
        return DeckFiles::root(AppDriver::shareData()) + u'/' + name;
    }

    // Declared before app, which is built from it and destroyed first.
    TestPlatform world;
    AppDriver app{world};
};
