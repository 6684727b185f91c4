#include "Clock.h"
#include "FakeAudio.h"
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

class SoundDevice : public testing::Test
{
protected:
    QString file(const QByteArray &content)
    {
        const QString path = folder.filePath(QString::number(++fileCount));
        writeFile(path, content);
        return path;
    }

    QString mp3(const Samples &samples)
    {
        const SystemClock clock;
        Mp3Encoder encoder(clock, Wave::fromSamples(samples));
        encoder.start();
        EXPECT_TRUE(QSignalSpy(&encoder, &Mp3Encoder::complete).wait(20'000));
        return file(encoder.mp3());
    }

    void play(const Sound &sound)
    {
        speaker.play(sound, &context,
                     [this](Speaker::Ending how, Speaker::Serial) { endings << how; });
    }

    bool haveEnded(int count)
    {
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
    play({.file = mp3(tone(300ms, 0.3F, 1000)), .loops = 3});
    play({.file = mp3(tone(1500ms, 0.6F, 3000)), .volume = 0.3});
    play({.file = mp3(tone(50ms, 0.3F, 5000))});
    ASSERT_TRUE(haveEnded(3));
    speaker.stopAll(); // as a comparison does the moment a sound has ended
    EXPECT_THAT(endings, ElementsAre(Finished, Finished, Finished));

    const Samples heard = server.takeHeard();
    const HeardTone repeated = findTone(heard, 1000).value();
    const HeardTone soft = findTone(heard, 3000).value();
    EXPECT_THAT(repeated.milliseconds, testing::AllOf(testing::Ge(880), testing::Lt(1180)));
    EXPECT_GE(soft.milliseconds, 1480);
    EXPECT_NEAR(soft.amplitude, 0.18, 0.04);
    EXPECT_LT(soft.start, repeated.end);
    EXPECT_GE(findTone(heard, 5000).value().milliseconds, 40);
}

TEST_F(SoundDevice, StoppingSilencesEverySound)
{
    const QString sound = mp3(tone(1s));
    play({.file = sound, .loops = 600});
    play({.file = sound, .loops = 600});
    ASSERT_TRUE(eventually([this] { return findTone(server.takeHeard()).has_value(); }));

    play({sound});
    play({folder.filePath("missing.mp3")}); // has ended, and is not told so yet
    speaker.stopAll();
    EXPECT_TRUE(endings.isEmpty()) << "Events were handled inside the call";
    ASSERT_TRUE(haveEnded(4));
    EXPECT_THAT(endings, testing::Each(Stopped));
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
        std::optional<Speaker::Serial> heardBy;
        const Speaker::Serial serial =
            speaker.play({take}, &context, [&](Speaker::Ending how, Speaker::Serial by) {
                endings << how;
                heardBy = by;
            });
        server.awaitToneEnd(1000, 100ms);
        ASSERT_TRUE(endings.isEmpty()) << "The pause is not over yet";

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
    EXPECT_THAT(endings, testing::Each(Finished));
}

TEST_F(SoundDevice, TheMicrophoneHearsWhatIsSaid)
{
    Samples heard;
    SystemMicrophone microphone;
    const std::unique_ptr<MicrophoneStream> stream = microphone.open();
    QObject::connect(stream.get(), &MicrophoneStream::readyRead, [&] { heard += stream->read(); });

    server.speak(tone(800ms));

    ASSERT_TRUE(
        eventually([&] { return findTone(heard).value_or(HeardTone{}).milliseconds >= 780; }));
    EXPECT_NEAR(findTone(heard)->amplitude, 0.5, 0.02);
}
