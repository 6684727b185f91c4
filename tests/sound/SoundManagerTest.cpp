/*
 * Checks on a fake speaker which files the sound manager plays and when a comparison, the deck's
 * sound followed by the user's take, is completed or abandoned. Managers share one session and one
 * speaker, so one can end another's comparison. A plain finish() ends what is playing;
 * finish(700ms) with the test clock separates the moment a sound is heard out from the moment its
 * end is told. The last test decodes the packaged sounds themselves.
 */
#include "SoundManager.h"

#include "SessionFixture.h"
#include "TestPlatform.h"
#include "Testing.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

class Player : public testing::Test
{
protected:
    Player()
    {
        openSession(shareData);
        shareData.DeckType = "word";
        shareData.DeckFolder = "fruit";
    }

    QString addDeckSound(const QString &name) const
    {
        return add(world.platform.folders.documents + "/vocamo/fruit/sound/" + name);
    }

    QString addTake(const QString &name) const
    {
        return add(world.platform.folders.applicationStorage + "/vocamo/record/somchai/fruit/"
                   + name);
    }

    static QString add(const QString &path)
    {
        writeFile(path, "mp3");
        return path;
    }

    // Declared first, as the speaker, session, player and spies below all depend on it, directly
    // or in turn.
    TestPlatform world;
    FakeSpeaker &speaker = world.speaker;
    ShareData shareData{world.platform};
    SoundManager player{shareData};
    QSignalSpy completed{&player, &SoundManager::playbackCompleted};
    QSignalSpy abandoned{&player, &SoundManager::playbackAbandoned};
};

TEST_F(Player, ComparesTheDeckSoundWithTheTakeInEachTypeOfDeck)
{
    // A word deck names both files by the entry in lower case. A sentence deck finds its sound by
    // group and entry but the take by word id, and the third type uses the id for both.
    const struct
    {
        QString type, entry, deckSound, take;
    } cases[] = {
        {"word", "Don't", "word_don't.mp3", "don't.mp3"},
        {"sentence", "It's red", "Colours/It's red.mp3", "57.mp3"},
        {"socithai", "Anything", "57.mp3", "57.mp3"},
    };
    for (const auto &[type, entry, deckSound, take] : cases) {
        SCOPED_TRACE(type);
        shareData.DeckType = type;
        shareData.CurrentGroup = "Colours";
        shareData.currentWid = "57";
        const QList<Sound> expected{{addDeckSound(deckSound)}, {addTake(take)}};

        player.playSound(entry);
        // The user may move to another word during the first sound; the take must still be the one
        // for 57.
        shareData.currentWid = "58";
        speaker.finish();
        EXPECT_EQ(completed.size(), 0);
        speaker.finish();

        // Empties the list of played sounds for the next case.
        EXPECT_EQ(std::exchange(speaker.played, {}), expected);
        EXPECT_EQ(completed.size(), 1);
        completed.clear();
    }
}

TEST_F(Player, WithoutATakeNeverCompletesAndWithoutADeckSoundAtOnce)
{
    addDeckSound("word_apple.mp3");
    // With no take to follow, the deck's sound plays but the comparison does not count as
    // completed.
    player.playSound("Apple");
    speaker.finish();
    EXPECT_THAT(speaker.takePlayed(), ElementsAre("word_apple.mp3"));
    EXPECT_EQ(completed.size(), 0);

    addTake("pear.mp3");
    // With no deck sound, the take is not played either, and completion is signalled before any
    // sound ends.
    player.playSound("Pear");
    EXPECT_THAT(speaker.played, IsEmpty());
    EXPECT_EQ(completed.size(), 1);
}

TEST_F(Player, AComparisonGivesWayToTheNextAndToAnyPlayersStop)
{
    for (const QString word : {"apple", "pear"}) {
        addDeckSound("word_" + word + ".mp3");
        addTake(word + ".mp3");
    }

    player.playSound("Apple");
    // A player that replaces its own comparison does not report it as abandoned; a stop from
    // another manager, further down, does.
    player.playSound("Pear");
    EXPECT_THAT(speaker.playing(), ElementsAre("word_pear.mp3"));
    speaker.finish();
    EXPECT_THAT(speaker.playing(), ElementsAre("pear.mp3"));
    EXPECT_EQ(abandoned.size(), 0);

    SoundManager(shareData).stopsound();
    settle();
    EXPECT_THAT(speaker.playing(), IsEmpty());
    EXPECT_EQ(completed.size(), 0);
    EXPECT_EQ(abandoned.size(), 1);
}

TEST_F(Player, TheEndOfAComparisonSparesWhatStartedOnceItsTakeWasHeard)
{
    for (const QString word : {"apple", "pear", "plum"})
        addDeckSound("word_" + word + ".mp3");
    addTake("apple.mp3");
    SoundManager row(shareData);

    // The speaker tells of a sound's end about 0.7 s after its last sample is heard.
    player.playSound("Apple");
    speaker.finish(700ms);
    world.clock.advance(700ms);
    // Pear starts while the take is still heard, and Plum in the quiet after it. When the take's
    // end is told 700 ms later, the comparison completes and must leave Plum playing.
    row.playSoundRepeat("Pear");
    speaker.finish(700ms);
    row.playSoundRepeat("Plum");
    world.clock.advance(700ms);

    EXPECT_EQ(completed.size(), 1);
    EXPECT_THAT(speaker.playing(), ElementsAre("word_plum.mp3"));
}

TEST_F(Player, AStopInTheQuietAfterAStepEndsTheComparison)
{
    for (const QString word : {"apple", "pear"}) {
        addDeckSound("word_" + word + ".mp3");
        addTake(word + ".mp3");
    }
    SoundManager row(shareData);
    const struct
    {
        const char *stop;
        std::function<void()> ask;
        QStringList heard;
    } cases[] = {
        {"a folded row", [&] { row.stopsound(); }, {}},
        {"its own player", [&] { player.stopsound(); }, {}},
        {"another comparison", [&] { row.playSound("Pear"); }, {"word_pear.mp3"}},
    };
    for (const auto &[stop, ask, heard] : cases) {
        for (const QString step : {"deck sound", "take"}) {
            SCOPED_TRACE(QString("%1 in the quiet after the %2").arg(stop, step));
            player.playSound("Apple");
            // Ends the deck's sound at once, so that the take is the sound playing in this round.
            if (step == "take")
                speaker.finish();
            speaker.takePlayed();

            // Heard out, and told of a while later, after the quiet that follows it.
            speaker.finish(700ms);
            ask();
            // Without the stop, the take would start now, or the comparison would complete.
            world.clock.advance(700ms);

            EXPECT_EQ(speaker.takePlayed(), heard);
            EXPECT_EQ(completed.size(), 0);
            EXPECT_EQ(abandoned.size(), 1);
            abandoned.clear();
            // Ends the sound the last case started, so the next round begins in silence.
            speaker.stopAll();
        }
    }
}

TEST_F(Player, OtherPlaysOverlapAndOutliveTheirPlayer)
{
    shareData.DeckType = "socithai";
    shareData.currentWid = "1";
    const QString sound = addDeckSound("57.mp3");
    // Makes the rank come from the second set of announcements, "set2".
    world.random.script = {1};
    {
        // This manager is destroyed at the end of the block while its sounds are still playing.
        SoundManager other(shareData);
        shareData.repeat_setting = 3;
        other.playSoundRepeat("57");
        // A repeat setting of 0 still plays the sound once.
        shareData.repeat_setting = 0;
        other.playSoundRepeat("57");
        other.playSoundNormal("57");
        // There is no file for 58, so this call adds nothing to the expected list.
        other.playSoundNormal("58");
        other.playEffect("jump");
        other.playClick();
        // Plays two sounds: the win sound at volume 0.3 and the announcement.
        other.playRank("90");
    }

    const QList<Sound> expected{
        {sound, 3},
        {sound},
        {sound},
        {":/assets/jump.mp3"},
        {":/assets/sound/button.mp3", 1, 0.2},
        {":/assets/winsound.mp3", 1, 0.3},
        {":/assets/sound/set2/90.mp3"},
    };
    EXPECT_EQ(speaker.played, expected);
    EXPECT_EQ(speaker.playing().size(), expected.size());
}

TEST_F(Player, EveryPackagedSoundIsThereAndAudible)
{
    player.playClick();
    player.playEffect("correct");
    player.playEffect("jump");
    for (const int set : {0, 1}) {
        for (const char *rank : {"100", "90", "80", "60", "50", "l50"}) {
            world.random.script = {set};
            player.playRank(rank);
        }
    }

    // Three single sounds, then 2 sets of 6 ranks with 2 sounds each, 27 in all.
    EXPECT_EQ(speaker.played.size(), 3 + 2 * 12);
    // Decoding shows that the file exists, and the energy limit that it is not silent.
    for (const Sound &sound : speaker.played)
        EXPECT_GT(energy(decodeMp3(sound.file)), 10) << sound.file;
}
