/*
 * Drives the recorder from speech at a fake microphone to an MP3 file on disk, and checks the
 * events it sends. A test starts a take, speaks and stops it under a name; encoding then goes on
 * in the event loop until a completed or failed event. The last test feeds the silence gate
 * directly.
 */
#include "RecordManager.h"

#include "SessionFixture.h"
#include "TestPlatform.h"
#include "Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

using testing::ElementsAre;

class Recorder : public testing::Test
{
protected:
    Recorder()
    {
        openSession(shareData);
        shareData.DeckFolder = "fruit";
    }

    void start()
    {
        events.clear();
        // Destroys the recorder of an earlier take, and its connections with it.
        recorder.emplace(shareData);
        for (const auto signal : {&RecordManager::recordProgress, &RecordManager::recordCompleted,
                                  &RecordManager::recordFailed}) {
            QObject::connect(&*recorder, signal, [this](const AListEvent &event) {
                events << event.type + u' ' + event.data;
            });
        }
        recorder->recordData();
    }

    void record(const QString &name, const Samples &speech)
    {
        start();
        world.microphone.speak(speech);
        recorder->stoptMicRecording(name);
        EXPECT_FALSE(world.microphone.isOpen());
        ASSERT_TRUE(eventually([this] { return hasEnded(); }));
    }

    // Progress may come many times; a last event of another kind means the take is over.
    bool hasEnded() const { return !events.isEmpty() && !events.last().contains("progress"); }

    TestPlatform world;
    ShareData shareData{world.platform};
    const QString takes =
        world.platform.folders.applicationStorage + "/vocamo/record/somchai/fruit/";
    std::optional<RecordManager> recorder;
    QStringList events;
};

TEST_F(Recorder, ATakeReplacesTheEarlierOneAndHoldsAllThatWasSaid)
{
    // The longer first take would show in the length of the second if the file were not replaced.
    // The names differ in case alone and share one file.
    record("don't", tone(2s, 0.5F, 3000));
    record("Don't", tone(600ms));

    EXPECT_THAT(events, ElementsAre("record_progress Encoding mp3 ..(100%)", "record_completed "));
    EXPECT_THAT(QDir(takes).entryList(QDir::Files), ElementsAre("don't.mp3"));
    const Samples take = decodeMp3(takes + "don't.mp3");
    EXPECT_NEAR(findTone(take).value().milliseconds, 600, 10);
    EXPECT_NEAR(findTone(take).value().amplitude, 0.5, 0.1);
    EXPECT_EQ(findTone(take).value().start, 0);
    EXPECT_LT(take.size(), Microphone::sampleRate);
}

TEST_F(Recorder, EncodesInSlicesAndReportsOnlyEvery150ms)
{
    start();
    world.microphone.speak(tone(31s));
    recorder->stoptMicRecording("57");

    int turns = 0;
    // Time moves only here, by 50 ms a turn, so a report is due each third turn. The limit of 1000
    // turns ends the loop if encoding never does.
    for (; !hasEnded() && turns < 1000; ++turns) {
        world.clock.advance(50ms);
        QCoreApplication::sendPostedEvents();
    }

    EXPECT_GE(turns, 10);
    // Two events are taken off, the completed one among them: 30 turns allow 9 to 11 other
    // reports.
    EXPECT_NEAR(events.size() - 2, turns / 3, 1);
    EXPECT_THAT(events.first().toStdString(),
                testing::MatchesRegex(R"(record_progress Encoding mp3 \.\.\([1-9][0-9]?%\))"));
    EXPECT_EQ(events.last(), "record_completed ");
    EXPECT_NEAR(findTone(decodeMp3(takes + "57.mp3")).value().milliseconds, 31'000, 10);
}

TEST_F(Recorder, QuietFailsAndLeavesTheEarlierTake)
{
    writeFile(takes + "apple.mp3", "earlier");
    // This loudness is just under the gate's limit, so three seconds of it count as silence.
    record("Apple", tone(3s, 0.049F));

    EXPECT_THAT(events, ElementsAre("record_failed Vocamo Cant hear any sound! Pls Try Again !! "));
    EXPECT_EQ(readFile(takes + "apple.mp3"), "earlier");
}

TEST_F(Recorder, ATakeThatCannotBeStoredFailsAndWritesNothing)
{
    // In turn: a name that climbs out of the folder, a user name that does, a name too long for a
    // file, and a name whose path is taken by a folder.
    const struct
    {
        QString user, name;
    } cases[] = {
        {"somchai", "../../../escaped"},
        {"..", "apple"},
        {"somchai", QString(2000, u'a')},
        {"somchai", "folder"},
    };
    QDir().mkpath(takes + "folder.mp3");
    for (const auto &[user, name] : cases) {
        shareData.userUsername = user;
        record(name, tone(100ms));
        EXPECT_EQ(events.last(), "record_failed Error : Cannot write local content.") << name;
    }
    // The pattern also finds partly written files with a further suffix; the filter skips the
    // folder made above.
    EXPECT_FALSE(
        QDirIterator(world.home.path(), {"*.mp3*"}, QDir::Files, QDirIterator::Subdirectories)
            .hasNext());
}

TEST(SilenceGate, KeepsASecondOfEachPauseAndTheSoftStartOfEachWord)
{
    // The word starts with 100 ms below the limit and goes on above it with negative samples, so
    // loudness has to be judged by magnitude.
    const Samples word = Samples(tone(100ms).size(), 0.04F) + Samples(tone(200ms).size(), -0.06F);
    const auto pause = [](std::chrono::milliseconds length) { return tone(length, 0); };
    const Samples said = pause(3s) + word + pause(500ms) + word + pause(4s) + word + pause(2s);

    SilenceGate gate(5, 1000ms);
    for (qsizetype offset = 0; offset < said.size(); offset += 2048)
        gate.add(said.mid(offset, 2048));

    // The leading pause goes entirely and the short one stays. Of the 4 s pause 900 ms remain,
    // which with the word's soft 100 ms make one second of quiet; the last pause is cut to one
    // second.
    EXPECT_TRUE(gate.samples() == word + pause(500ms) + word + pause(900ms) + word + pause(1s));
}
