/*
 * Reads words aloud through the real audio path and checks what is stored, reported and played
 * back. SetUp() opens the first stage of "Everyday Words"; readAloud() opens a row and hands over
 * to record(), which speaks a synthetic tone while the app listens. The results are then measured
 * from outside: stored sound files, rows of the session database, requests at the server, and the
 * energy and pitch of what was heard.
 */
#include "Clock.h"
#include "DeckFiles.h"
#include "EntryRows.h"
#include "Journey.h"
#include "Mp3Encoder.h"
#include "PrivateSoundServer.h"
#include "SessionFixture.h"
#include "Wave.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What the learner says: a pitch that the deck's voice does not reach.
constexpr int voice = 12000;

/// The first stage of a word deck, with a real speaker and a real microphone.
class RecordingJourney : public Journey
{
protected:
    RecordingJourney()
        : Journey(TestPlatform::Audio::Real)
    {
    }

    void SetUp() override
    {
        signIn();
        loadDeck("Everyday Words");
        for (const char *target : {"Everyday Words", "imgPractice", "Start Level 1"})
            app.tap(target);
        openFirstStage();
    }

    // Also used to come back after btnBack, so it starts at the stage button. The list is looked
    // up first so that the three seconds run from its appearance.
    void openFirstStage()
    {
        app.tap("Stage 1");
        app.item("li_ListingMode");
        app.wait(3s);
    }

    /// Records the open row, and returns when the take has been ended.
    void record(const QString &word, const Samples &speech)
    {
        // A failed ASSERT leaves only this function, which must therefore return void; the calling
        // test goes on.
        tapRow(app, word, "btnRecord");
        app.wait(1200ms);
        ASSERT_TRUE(app.sees("00:01"));
        app.screenshot("record-listening");
        sound.speak(speech);
        app.tap("Stop");
    }

    void readAloud(const QString &word)
    {
        tapRow(app, word, "imgArrow");
        record(word, tone(600ms, 0.5F, voice));
        ASSERT_TRUE(app.sees("Complete Sound Save."));
        app.screenshot("record-complete");
        // Nobody taps here: the popup has to close by itself once the sound is saved.
        app.wait(10ms);
        EXPECT_TRUE(app.seesNo("RecordPopupBox"));
    }

    static DeckFiles files() { return DeckFiles(AppDriver::shareData()); }
    static QByteArray mp3(const Samples &samples)
    {
        const SystemClock clock;
        Mp3Encoder encoder(clock, Wave::fromSamples(samples));
        encoder.start();
        // wait() runs the event loop for up to 20 seconds. The spy is attached after start(), so
        // it would miss a signal sent from within start().
        EXPECT_TRUE(QSignalSpy(&encoder, &Mp3Encoder::complete).wait(20'000));
        return encoder.mp3();
    }
    static QStringList marks()
    {
        return sessionRows(AppDriver::shareData(),
                           "SELECT uls_word || ' ' || uls_syn FROM user_read_flag");
    }

    // One instance serves the whole process, so tests call takeHeard() to drop the sounds of
    // earlier steps before they measure.
    PrivateSoundServer &sound = PrivateSoundServer::instance();
};

} // namespace

TEST_F(RecordingJourney, ATakeIsStoredReportedAndPlayedBackAndTwoOpenTheNextStage)
{
    sound.takeHeard();
    readAloud("Brave");

    // The row shows "Brave", but the take, the report and the mark go by "brave".
    const Samples take = decodeMp3(files().takeNamed("brave"));
    EXPECT_NEAR(findTone(take, voice).value().milliseconds, 650, 70);

    const Samples heard = sound.takeHeard();
    const HeardTone playback = findTone(heard, voice).value();
    const double deckSound = energy(decodeMp3(files().sound({.word = "Brave"})));
    // The learner's tone marks the seam: what comes before its start must match the deck's word in
    // energy, and what follows must match the stored take.
    EXPECT_NEAR(energy(heard.first(playback.start)) / deckSound, 1, 0.1);
    EXPECT_NEAR(energy(heard.sliced(playback.start)) / energy(take), 1, 0.05);

    const QList<ServerRequest> reports = server.requests("saveHistory");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first().fields.value("word"), "brave");
    EXPECT_THAT(marks(), ElementsAre("brave 1"));
    EXPECT_THAT(rowLabels(app).filter("*"), ElementsAre("Brave*"));
    app.screenshot("listing-read");

    app.tap("btnBack");
    EXPECT_TRUE(app.sees("[1/10]"));
    // One of ten words read keeps Stage 2 shut; the second one opens it.
    EXPECT_FALSE(app.item("Stage 2")->isEnabled());

    openFirstStage();
    readAloud("Curious");
    app.tap("btnBack");
    EXPECT_TRUE(app.sees("[2/10]"));
    EXPECT_TRUE(app.item("Stage 2")->isEnabled());
}

TEST_F(RecordingJourney, OfflineTheMarkWaitsAndSilenceLeavesTheTakeAlone)
{
    server.goDown();
    readAloud("Brave");
    EXPECT_THAT(marks(), ElementsAre("brave 0"));
    EXPECT_THAT(rowLabels(app).filter("*"), ElementsAre("Brave*"));
    const QByteArray take = readFile(files().takeNamed("brave"));
    ASSERT_FALSE(take.isEmpty());

    server.goUp();
    // The row is still open from readAloud(), and another tap on its arrow would fold it, so
    // record() is called alone. An amplitude of 0.02, against 0.5 for speech, counts as silence.
    record("Brave", tone(500ms, 0.02F));
    EXPECT_TRUE(app.sees("Vocamo Cant hear any sound! Pls Try Again !! "));
    app.screenshot("record-silence");
    app.tap("Close");

    EXPECT_TRUE(app.seesNo("RecordPopupBox"));
    EXPECT_TRUE(readFile(files().takeNamed("brave")) == take);
    EXPECT_THAT(marks(), ElementsAre("brave 0"));
    EXPECT_THAT(server.requests("saveHistory"), IsEmpty());
}

TEST_F(RecordingJourney, AWordAskedForJustAfterAComparisonIsHeardWhole)
{
    readAloud("Brave");
    sound.takeHeard();
    tapRow(app, "Brave", "btnCompare");
    sound.awaitToneEnd(voice, 100ms);
    tapRow(app, "Brave", "imgPlaySound");

    const Samples word = decodeMp3(files().sound({.word = "Brave"}));
    const int plays = AppDriver::shareData().repeat_setting;
    // One word length more than the plays need: two plays of a one-second word give 3000 ms, so a
    // surplus play would show in the energy too.
    const Samples heard = sound.listen(
        std::chrono::milliseconds((plays + 1) * word.size() * 1000 / Microphone::sampleRate));
    EXPECT_NEAR(energy(heard) / energy(word), plays, 0.1);
}

TEST_F(RecordingJourney, ARowFoldedInThePauseAfterTheDeckWordPlaysNoTake)
{
    readAloud("Brave");
    // The deck's word ends in a pause, as a spoken word may.
    constexpr int deckVoice = 3000;
    // The loud 300 ms end well before the file does, so the fold below lands in the 600 ms of near
    // silence. Listening for 1500 ms outlasts that pause, and a take would be known by its pitch
    // of 12000 instead of 3000.
    writeFile(files().sound({.word = "Brave"}),
              mp3(tone(300ms, 0.5F, deckVoice) + tone(600ms, 0.02F)));
    sound.takeHeard();

    tapRow(app, "Brave", "btnCompare");
    sound.awaitToneEnd(deckVoice, 100ms);
    tapRow(app, "Brave", "imgArrow");

    EXPECT_FALSE(findTone(sound.listen(1500ms), voice));
}
