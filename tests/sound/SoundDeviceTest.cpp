/*
 * Plays MP3 files through the system speaker into a private sound server, then checks what the
 * server heard and how each sound's end was told; one test sends speech the other way, to the
 * microphone. The contract tests bring a real and a fake speaker to the same points of a sound's
 * life and expect the same endings. Ends arrive through the event loop, so tests wait for them.
 * The server is shared, so what it heard earlier is taken away before a new sound is awaited.
 */
#include "Clock.h"
#include "FakeAudio.h"
#include "FakeClock.h"
#include "Hearing.h"
#include "Mp3Encoder.h"
#include "PrivateSoundServer.h"
#include "SystemMicrophone.h"
#include "SystemSpeaker.h"
#include "Testing.h"
#include "Wave.h"

#include <QSignalSpy>

using enum Speaker::Ending;
using testing::ElementsAre;

namespace {

QByteArray encoded(const Samples &samples)
{
    const SystemClock clock;
    Mp3Encoder encoder(clock, Wave::fromSamples(samples));
    encoder.start();
    // The spy is made after start(), so this relies on the encoder completing later, from the
    // event loop.
    EXPECT_TRUE(QSignalSpy(&encoder, &Mp3Encoder::complete).wait(20'000));
    return encoder.mp3();
}

} // namespace

class SoundDevice : public testing::Test
{
protected:
    QString file(const QByteArray &content)
    {
        // Numbered names keep the files of one test apart.
        const QString path = folder.filePath(QString::number(++fileCount));
        writeFile(path, content);
        return path;
    }

    QString mp3(const Samples &samples) { return file(encoded(samples)); }

    void play(const Sound &sound)
    {
        speaker.play(sound, &context,
                     [this](Speaker::Ending how, Speaker::Serial) { endings << how; });
    }

    bool haveEnded(int count)
    {
        // The count has to match exactly while waiting; tests then compare the endings in the
        // order they were told.
        return eventually([=, this] { return endings.size() == count; });
    }

    PrivateSoundServer &server = PrivateSoundServer::instance();
    QTemporaryDir folder;
    int fileCount = 0;
    SystemSpeaker speaker;
    QObject context;
    QList<Speaker::Ending> endings;
};

TEST_F(SoundDevice, OverlappingSoundsAreHeardWholeWithTheirLoopsAndVolume)
{
    // Each sound has its own pitch, so the server's mixed recording can be searched for one at a
    // time.
    play({.file = mp3(tone(300ms, 0.3F, 1000)), .loops = 3});
    play({.file = mp3(tone(1500ms, 0.6F, 3000)), .volume = 0.3});
    play({.file = mp3(tone(50ms, 0.3F, 5000))});
    ASSERT_TRUE(haveEnded(3));
    speaker.stopAll(); // as a comparison does the moment a sound has ended
    EXPECT_THAT(endings, ElementsAre(Finished, Finished, Finished));

    const Samples heard = server.takeHeard();
    const HeardTone repeated = findTone(heard, 1000).value();
    const HeardTone soft = findTone(heard, 3000).value();
    // Three loops of 300 ms make 900 ms. The lower bound allows for blurred edges, and the upper
    // one rules out a fourth loop, which would make 1200 ms.
    EXPECT_THAT(repeated.milliseconds, testing::AllOf(testing::Ge(880), testing::Lt(1180)));
    EXPECT_GE(soft.milliseconds, 1480);
    // The tone's 0.6 times the volume of 0.3 is 0.18.
    EXPECT_NEAR(soft.amplitude, 0.18, 0.04);
    EXPECT_LT(soft.start, repeated.end);
    EXPECT_GE(findTone(heard, 5000).value().milliseconds, 40);
}

TEST_F(SoundDevice, StoppingSilencesEverySound)
{
    const QString sound = mp3(tone(1s));
    // At 600 loops of one second, neither sound can end by itself during the test.
    play({.file = sound, .loops = 600});
    play({.file = sound, .loops = 600});
    ASSERT_TRUE(eventually([this] { return findTone(server.takeHeard()).has_value(); }));

    // Stopped before it has had time to be heard, yet its end must be told too.
    play({sound});
    play({folder.filePath("missing.mp3")}); // has ended, and is not told so yet
    speaker.stopAll();
    EXPECT_TRUE(endings.isEmpty()) << "Events were handled inside the call";
    ASSERT_TRUE(haveEnded(4));
    EXPECT_THAT(endings, testing::Each(Stopped));
    // Throws away what was heard up to the stop; the next take has to be without the tone.
    server.takeHeard();
    EXPECT_FALSE(findTone(server.takeHeard()));
}

TEST_F(SoundDevice, ASoundStoppedOnceHeardOutIsToldAsTheStopSays)
{
    // As a take does, it ends in a pause.
    const QString take = mp3(tone(300ms) + tone(600ms, 0.02F));
    const QString next = mp3(tone(300ms, 0.5F, 3000));
    const struct
    {
        const char *stop;
        std::function<void(Speaker::Serial later)> ask;
        Speaker::Ending told;
    } cases[] = {
        {"the end of a step", [&](Speaker::Serial later) { speaker.stopUpTo(later - 1); },
         Finished},
        {"a stop the app asks for", [&](Speaker::Serial) { speaker.stopAll(); }, Stopped},
    };
    for (const auto &[stop, ask, told] : cases) {
        SCOPED_TRACE(stop);
        server.takeHeard();
        endings.clear();
        // Receives the serial of the last sound started by the time this one was heard out, or 0
        // if it was stopped.
        std::optional<Speaker::Serial> heardBy;
        const Speaker::Serial serial =
            speaker.play({take}, &context, [&](Speaker::Ending how, Speaker::Serial by) {
                endings << how;
                heardBy = by;
            });
        // Returns early in the 600 ms pause, when the tone is over but the file is still playing.
        server.awaitToneEnd(1000, 100ms);
        ASSERT_TRUE(endings.isEmpty()) << "The pause is not over yet";

        // The next sound is started before the stop is asked for. Its serial minus one covers the
        // take and spares the next sound.
        ask(speaker.play({next}));
        ASSERT_TRUE(haveEnded(1));
        EXPECT_THAT(endings, ElementsAre(told));
        // Only the take had started when it was heard out.
        EXPECT_EQ(heardBy, told == Finished ? serial : 0);
    }
}

TEST_F(SoundDevice, FilesThatCannotBeDecodedEnd)
{
    const QByteArray whole = readFile(mp3(tone(500ms)));
    // Neither a path that cannot be read nor content that is empty, foreign, cut short or damaged
    // halfway may leave a sound without an end.
    const QStringList files{
        folder.filePath("missing.mp3"),
        folder.path(),
        file({}),
        file(QByteArray("<html>Not found</html>").repeated(1000)),
        file(whole.first(100)),
        file(whole.first(whole.size() / 2) + QByteArray(5000, '\xff')),
    };
    for (const QString &each : files)
        play({.file = each, .loops = 2});

    ASSERT_TRUE(haveEnded(int(files.size())));
    // Such a file counts as Finished, so a caller waiting for the end can go on as after any other
    // sound.
    EXPECT_THAT(endings, testing::Each(Finished));
}

TEST_F(SoundDevice, TheMicrophoneHearsWhatIsSaid)
{
    Samples heard;
    SystemMicrophone microphone;
    const std::unique_ptr<MicrophoneStream> stream = microphone.open();
    // Connected before the server speaks, so the start of the tone is not lost.
    QObject::connect(stream.get(), &MicrophoneStream::readyRead, [&] { heard += stream->read(); });

    server.speak(tone(800ms));

    // Early polls find no tone yet; the empty value then counts as 0 ms.
    ASSERT_TRUE(
        eventually([&] { return findTone(heard).value_or(HeardTone{}).milliseconds >= 780; }));
    EXPECT_NEAR(findTone(heard)->amplitude, 0.5, 0.02);
}

/// A speaker, with the means to bring one of its sounds to each point of its life.
class SpeakerRig
{
public:
    enum class Point {
        Heard,
        HeardOut, ///< heard to its end, and in the quiet after it
        /// Ended by itself, and its end is on its way: the end of a sound that ended a moment
        /// before is being handled.
        EndOnItsWay,
    };
    using Stop = std::function<void(Speaker::Serial sound)>;

    virtual ~SpeakerRig() = default;
    virtual Speaker &speaker() = 0;
    /// Starts a sound whose end is told to `handler`, and calls `stop` once it is at `point`.
    /// Gives the sound's serial.
    virtual Speaker::Serial stopAt(Point point, Speaker::EndHandler handler, const Stop &stop) = 0;

protected:
    // Belongs to the base class, so it outlives the speaker of a derived rig.
    QObject context;
};

// Reaches each point with real playback, using what the server hears to know when a sound is
// there.
class RealSpeakerRig final : public SpeakerRig
{
public:
    RealSpeakerRig()
    {
        writeFile(m_long, encoded(tone(1s)));
        writeFile(m_take, encoded(tone(300ms) + tone(600ms, 0.02F))); // ends in a pause
    }

    Speaker &speaker() override { return m_speaker; }

    Speaker::Serial stopAt(Point point, Speaker::EndHandler handler, const Stop &stop) override
    {
        // Removes the sound of an earlier case, which would otherwise pass for the new one.
        m_server.takeHeard();
        switch (point) {
        case Point::Heard: {
            const Speaker::Serial sound =
                m_speaker.play({.file = m_long, .loops = 600}, &context, std::move(handler));
            EXPECT_TRUE(eventually([&] { return findTone(m_server.takeHeard()).has_value(); }));
            stop(sound);
            return sound;
        }
        case Point::HeardOut: {
            const Speaker::Serial sound = m_speaker.play({m_take}, &context, std::move(handler));
            m_server.awaitToneEnd(1000, 100ms);
            stop(sound);
            return sound;
        }
        case Point::EndOnItsWay: {
            // A sound that cannot be decoded has ended as it starts, and is told so later.
            auto sound = std::make_shared<Speaker::Serial>();
            // The first sound's handler stops while the second one's end is still waiting. The
            // handler runs after this method has returned, so it holds its own copy of the stop
            // and shares the serial, which is not known until the next line.
            m_speaker.play({m_missing}, &context, [=](auto...) { stop(*sound); });
            return *sound = m_speaker.play({m_missing}, &context, std::move(handler));
        }
        }
        // Not reached for a named point, as each case returns.
        return 0;
    }

private:
    PrivateSoundServer &m_server = PrivateSoundServer::instance();
    QTemporaryDir m_folder;
    const QString m_long = m_folder.filePath("long.mp3");
    const QString m_take = m_folder.filePath("take.mp3");
    const QString m_missing = m_folder.filePath("missing.mp3");
    SystemSpeaker m_speaker;
};

// Reaches the same points without sound or waiting, by telling the fake speaker when its sounds
// end.
class FakeSpeakerRig final : public SpeakerRig
{
public:
    Speaker &speaker() override { return m_speaker; }

    Speaker::Serial stopAt(Point point, Speaker::EndHandler handler, const Stop &stop) override
    {
        switch (point) {
        case Point::Heard:
        case Point::HeardOut: {
            const Speaker::Serial sound =
                m_speaker.play({"word.mp3"}, &context, std::move(handler));
            // The end would be told an hour later on a clock that nobody advances, so the sound
            // stays in its quiet phase until the stop.
            if (point == Point::HeardOut)
                m_speaker.finish(1h);
            stop(sound);
            return sound;
        }
        case Point::EndOnItsWay: {
            auto sound = std::make_shared<Speaker::Serial>();
            m_speaker.play({"word.mp3"}, &context, [=](auto...) { stop(*sound); });
            *sound = m_speaker.play({"take.mp3"}, &context, std::move(handler));
            // Both sounds end at once, so the first handler runs while the second end is pending.
            // The serial has to be stored before this call, since that handler reads it.
            m_speaker.finishTogether();
            return *sound;
        }
        }
        return 0;
    }

private:
    FakeClock m_clock;
    FakeSpeaker m_speaker{m_clock};
};

struct SpeakerKind
{
    const char *name;
    // A factory, not a rig, so each test gets a fresh speaker.
    std::function<std::unique_ptr<SpeakerRig>()> make;
};

/// The fake speaker stands in for the real one in the app's tests, so both keep one contract.
class SpeakerContract : public testing::TestWithParam<SpeakerKind>
{
protected:
    std::unique_ptr<SpeakerRig> rig = GetParam().make();
};

TEST_P(SpeakerContract, ASoundIsToldOnceAndAsStoppedUnlessItsEndWasHandledBeforeTheStop)
{
    using enum SpeakerRig::Point;
    Speaker &speaker = rig->speaker();
    // Named because the table below keeps references to these functions.
    const SpeakerRig::Stop stopAll = [&](Speaker::Serial) { speaker.stopAll(); };
    const SpeakerRig::Stop endOfStep = [&](Speaker::Serial sound) { speaker.stopUpTo(sound); };
    // Stopping all gives Stopped at each point. A step's end gives Stopped only while the sound is
    // heard; once it is heard out, its end stands as Finished.
    const struct
    {
        const char *stop;
        SpeakerRig::Point point;
        const SpeakerRig::Stop &ask;
        Speaker::Ending told;
    } cases[] = {
        {"the app's, while it is heard", Heard, stopAll, Stopped},
        {"a step's end, while it is heard", Heard, endOfStep, Stopped},
        {"the app's, in the quiet after it", HeardOut, stopAll, Stopped},
        {"a step's end, in the quiet after it", HeardOut, endOfStep, Finished},
        {"the app's, with its end on the way", EndOnItsWay, stopAll, Stopped},
        {"a step's end, with its end on the way", EndOnItsWay, endOfStep, Finished},
    };
    for (const auto &[stop, point, ask, told] : cases) {
        SCOPED_TRACE(stop);
        QList<std::pair<Speaker::Ending, Speaker::Serial>> endings;
        const Speaker::Serial sound = rig->stopAt(
            point,
            [&](Speaker::Ending how, Speaker::Serial by) {
                endings.append({how, by});
            },
            ask);
        ASSERT_TRUE(eventually([&] { return !endings.isEmpty(); }));
        // Brings out a second telling, if there is one, before the endings are compared, and
        // leaves no handler that could write to this round's list later.
        speaker.stopAll();
        settle();
        // No later sound had started, so a finished sound reports its own serial; a stopped one
        // reports 0.
        EXPECT_THAT(endings, ElementsAre(std::pair{told, told == Finished ? sound : 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speakers, SpeakerContract,
    testing::Values(SpeakerKind{"Real", [] { return std::make_unique<RealSpeakerRig>(); }},
                    SpeakerKind{"Fake", [] { return std::make_unique<FakeSpeakerRig>(); }}),
    [](const auto &kind) { return std::string(kind.param.name); });
