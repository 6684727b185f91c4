/*
 * Compares the app with bare counterparts: the delay before a word is heard with that of a plain
 * QAudioSink, and the encoding of a recording with the program shineenc. For the delay,
 * timeToSound() examines what the private sound server has heard, and the app and the sink both go
 * through it with the same file and phase. For the encoding, the app gets speech through the test
 * microphone and is done when its file appears.
 */
#include "DeckFiles.h"
#include "Learner.h"
#include "Meters.h"
#include "Mp3Decoder.h"
#include "PrivateSoundServer.h"
#include "Trials.h"
#include "Wave.h"

#include <QAudioSink>
#include <QDir>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace {

/// Goes from "My Decks" to a list of entries of a deck that is loaded on the way.
void openList(Learner &learner, const QString &deck, const QStringList &road)
{
    learner.app.loadDeck(deck);
    learner.app.tap(deck);
    for (const QString &target : road)
        learner.app.tap(target);
    learner.app.item("li_ListingMode");
    learner.app.wait(3s);
}

double millisecondsOfSilence(const Samples &samples)
{
    constexpr float audible = 0.02F;
    // The first sample above the threshold counts, whatever its sign. At 16,000 samples a second,
    // say, 1600 quieter ones before it would give 100 ms.
    const auto onset = std::ranges::find_if(samples, [](float s) { return std::abs(s) > audible; });
    if (onset == samples.end())
        throw std::runtime_error("Nothing was heard");
    return double(onset - samples.begin()) * 1000 / Microphone::sampleRate;
}

/// The milliseconds from the call of `play` until the speaker plays the first sample of `file`.
/// They are counted in what the speaker puts out, so a busy event loop cannot add to them.
/// A sound can begin only with a block of samples; the call comes `phase` (0 to 1) into one.
double timeToSound(Learner &learner, const QString &file, double phase,
                   const std::function<void()> &play)
{
    PrivateSoundServer &server = PrivateSoundServer::instance();
    const std::chrono::duration<double, std::milli> block = server.awaitBlock();
    const Stopwatch sinceBlock;
    std::this_thread::sleep_for(block * phase);
    // Measured, not worked out from the phase, since a sleep may last longer than asked.
    const double restOfBlock = block.count() - sinceBlock.milliseconds();

    play();
    learner.rest(600ms);
    // What was heard is taken to begin with the next block, and the file's own silence is taken
    // off: 15 ms left of the block, 60 heard and 25 in the file give 50.
    return restOfBlock + millisecondsOfSilence(server.takeHeard())
           - millisecondsOfSilence(decodeMp3(file));
}

double timeBareSink(Learner &learner, const QString &file, double phase)
{
    Mp3Decoder decoder(file);
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(decoder.sampleRate());
    format.setChannelCount(decoder.channelCount());
    // Zeros are silence, so a sound shorter than three seconds simply ends in it. The decoding is
    // over before the timing begins.
    QByteArray samples(format.bytesForDuration(std::chrono::microseconds(3s).count()), 0);
    decoder.read(samples.data(), samples.size());

    // Lives outside the function passed on, so that the sink goes on playing while timeToSound()
    // listens.
    std::optional<QAudioSink> sink;
    const double milliseconds = timeToSound(learner, file, phase, [&] {
        QIODevice *input = sink.emplace(format).start();
        // write() takes what fits into the sink's buffer; a 0 means that it is full or that
        // nothing is left.
        for (qint64 written = 1; written > 0; samples.remove(0, written))
            written = input->write(samples);
    });
    sink->stop();
    return milliseconds;
}

Samples speech(const QString &file, std::chrono::seconds duration)
{
    const Samples sentence = decodeMp3(file);
    // An empty sentence would never fill the length below, and the loop would not end.
    if (sentence.isEmpty())
        throw std::runtime_error("Cannot decode " + file.toStdString());
    const qsizetype length = duration.count() * Microphone::sampleRate;
    Samples samples;
    // A sentence of 4 s is taken 8 times and then cut from 32 s to 31.
    while (samples.size() < length)
        samples += sentence;
    return samples.first(length);
}

double timeShineenc(const QString &waveFile)
{
    const Stopwatch stopwatch;
    EXPECT_EQ(QProcess::execute("shineenc", {"-q", waveFile, waveFile + ".mp3"}), 0);
    return stopwatch.milliseconds();
}

} // namespace

void soundTrial()
{
    constexpr int rounds = 21;
    PrivateSoundServer::instance();
    Learner learner(TestPlatform::Audio::Real);
    openList(learner, "Everyday Words", {"imgPractice", "Start Level 1", "Stage 1"});

    for (int round = 0; round < rounds; ++round) {
        // A row plays when it takes the selection from another.
        QQuickItem *header = learner.app.findAll("headerGroup").at(round % 2);
        const QString word = header->parentItem()->property("word").toString();
        const QString file = DeckFiles(AppDriver::shareData()).sound({.word = word});
        // Runs from 0 to 20/21 and so spreads the calls evenly over a block.
        const double phase = double(round) / rounds;

        report("sound_ms", timeToSound(learner, file, phase, [&] { learner.tapAtOnce(header); }));
        // A word longer than the 600 ms of listening would run on into the sink's reading.
        learner.world.platform.speaker.stopAll();
        report("bare_sink_ms", timeBareSink(learner, file, phase));
    }
}

void encodeTrial()
{
    constexpr int rounds = 9;
    Learner learner;
    const AppDriver &app = learner.app;
    openList(learner, "Daily Conversation", {"Greetings"});
    app.tap(app.findAll("headerGroup").first());
    learner.rest(500ms);

    // The test speaker keeps a record of what it played, and the tap above has given it a
    // sentence.
    const Samples take = speech(learner.world.speaker.played.first().file, 31s);
    const QString waveFile = QDir::home().filePath("take.wav");
    writeFile(waveFile, Wave::fromSamples(take));
    const ShareData &shareData = AppDriver::shareData();
    const QString takeFile = DeckFiles(shareData).take({.wid = shareData.currentWid});

    for (int round = 0; round < rounds; ++round) {
        // The file is the sign that the encoding is done; one left from the round before would end
        // the timing at once.
        QFile::remove(takeFile);
        app.tap("btnRecord");
        learner.rest(500ms);
        learner.world.microphone.speak(take);
        const Learner::Timing timing =
            learner.timeTap(app.item("Stop"), [&] { return QFile::exists(takeFile); });
        report("encode_ms", timing.total);
        report("encode_turn_ms", timing.longestTurn);

        app.item("Play Back");
        app.tap("Close");
        learner.rest(200ms);
        report("shineenc_ms", timeShineenc(waveFile));
    }
}
