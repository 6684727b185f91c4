#pragma once

#include "AppDriver.h"
#include "EntryRows.h"
#include "SessionFixture.h"

/// The app with an open session, for the screens that list entries.
class StudyScreen : public testing::Test
{
protected:
    StudyScreen();

    /// Makes a deck current, with a sound for every entry, and chooses stage 1.1 and group 1.
    void chooseDeck(const QString &type, const QList<TestEntry> &entries,
                    const DeckColumns &columns = typedColumns);
    void markRead(int wid, const QString &word, const QString &deckId = "7");
    /// Opens the screen and waits until it is unlocked.
    void enter(ScreenId::Id screen);

    /// Speaks into the open recording pop-up, and hears the playback to its end.
    void recordTake();

    QStringList played() { return world.speaker.takePlayed(); }
    static QStringList favorites();
    static ShareData &shareData() { return AppDriver::shareData(); }

    TestPlatform world;
    AppDriver app{world};
};
