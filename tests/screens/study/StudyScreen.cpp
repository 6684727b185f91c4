/*
 * Prepares the whole app, signed in and with fake devices, for tests of the screens that list
 * entries. Decks and sounds are set up as files, while read marks and favorites go directly
 * through the session database. recordTake needs an open recording pop-up and takes it through to
 * its closing.
 */
#include "StudyScreen.h"

#include "DeckFiles.h"
#include "ReadMarks.h"

StudyScreen::StudyScreen()
{
    app.startSignedIn();
    app.window()->resize(480, 800);
    settle();
}

void StudyScreen::chooseDeck(const QString &type, const QList<TestEntry> &entries,
                             const DeckColumns &columns)
{
    openTestDeck(shareData(), type, entries, "7", columns);
    shareData().userLevel = 1;
    shareData().userStage = "1";
    shareData().CurrentGroup = "1";

    const DeckFiles files(shareData());
    for (const TestEntry &entry : entries) {
        const EntryName name{QString::number(entry.wid), capitalized(entry.word),
                             entry.groups.toString()};
        writeFile(files.sound(name), "sound");
    }
}

void StudyScreen::markRead(int wid, const QString &word, const QString &deckId)
{
    ASSERT_TRUE(ReadMarks(shareData().sessionDBConn())
                    .save({.wid = QString::number(wid), .word = word, .deckId = deckId}));
}

void StudyScreen::enter(ScreenId::Id screen)
{
    app.open(screen);
    app.wait(3s);
}

void StudyScreen::recordTake()
{
    // The microphone opens only after the count-in of 200 ms.
    app.wait(200ms);
    world.microphone.speak();
    settle();
    app.tap("Stop");
    ASSERT_TRUE(eventually([this] {
        // Each try also moves the fake clock, so that steps waiting for a timer can get on.
        app.wait(150ms);
        return app.find("connect to server ..") != nullptr;
    }));
    world.http.take("saveHistory").answer("1");
    ASSERT_TRUE(app.sees("Play Back"));
    // The playback has two sounds; the pop-up closes 10 ms after the second.
    world.speaker.finish();
    world.speaker.finish();
    app.wait(10ms);
    ASSERT_TRUE(app.seesNo("RecordPopupBox"));
}

QStringList StudyScreen::favorites()
{
    return sessionRows(shareData(), "SELECT fav_word_deck, fav_word_id FROM user_fav");
}
