/*
 * Stands in for sound output and input. A playback stays in the speaker's list until it is stopped
 * or its end is due, and heardBy marks one that has been heard out but not yet reported. Ends from
 * finish(), finishTogether() and both stops all pass through tell(), which queues the handler on
 * the event loop. The microphone hands out a stream and keeps only a guarded pointer to it.
 */
#include "FakeAudio.h"

#include "Testing.h"

#include <QFileInfo>

#include <algorithm>

void PrintTo(const Sound &sound, std::ostream *out)
{
    *out << sound.file << " x" << sound.loops << " at " << sound.volume;
}

void PrintTo(Speaker::Ending ending, std::ostream *out)
{
    *out << (ending == Speaker::Ending::Finished ? "Finished" : "Stopped");
}

Speaker::Serial FakeSpeaker::play(const Sound &sound, QObject *context, EndHandler handler)
{
    played << sound;
    m_playing << Playback{++m_newest, sound, context, std::move(handler)};
    return m_newest;
}

void FakeSpeaker::stopAll()
{
    // Counted before the ends below are told, so that Finished reports still in the queue turn
    // into Stopped.
    ++*m_stops;
    for (const Playback &playback : std::exchange(m_playing, {}))
        tell(playback, Ending::Stopped);
}

void FakeSpeaker::stopUpTo(Serial serial)
{
    // With serials 1, 2 and 3, a stop up to 2 moves 3 to the front and leaves 1 and 2, in order,
    // as the tail.
    const auto stopped = std::ranges::stable_partition(
        m_playing, [serial](const Playback &playback) { return playback.serial > serial; });
    // Copied out first, because the erase invalidates the range.
    const QList<Playback> ended(stopped.begin(), stopped.end());
    m_playing.erase(stopped.begin(), stopped.end());
    for (const Playback &playback : ended)
        tell(playback, playback.heardBy ? Ending::Finished : Ending::Stopped);
}

QStringList FakeSpeaker::playing() const
{
    QStringList names;
    for (const Playback &playback : m_playing) {
        if (!playback.heardBy)
            names << QFileInfo(playback.sound.file).fileName();
    }
    return names;
}

QStringList FakeSpeaker::takePlayed()
{
    QStringList names;
    for (const Sound &sound : std::exchange(played, {}))
        names << QFileInfo(sound.file).fileName();
    return names;
}

void FakeSpeaker::finish(std::chrono::milliseconds toldAfter)
{
    const auto heard = std::ranges::find(m_playing, 0, &Playback::heardBy);
    ASSERT_NE(heard, m_playing.end()) << "No sound is heard";
    // The newest serial is at least 1 here, so it also serves as the mark that the sound is no
    // longer heard.
    heard->heardBy = m_newest;
    if (toldAfter > 0ms) {
        // Captures the serial and not the iterator, as the list may change before the wait ends. A
        // stop in the meantime makes end() find nothing.
        m_clock.after(toldAfter, &m_waits, [this, serial = heard->serial] { end(serial); });
        return;
    }
    end(heard->serial);
    settle();
}

void FakeSpeaker::finishTogether()
{
    // Collected first, because end() erases from the list that the loop walks through.
    QList<Serial> heard;
    for (Playback &playback : m_playing) {
        if (!playback.heardBy) {
            playback.heardBy = m_newest;
            heard << playback.serial;
        }
    }
    for (const Serial serial : heard)
        end(serial);
    settle();
}

/// It has ended by itself, unless it was stopped first.
void FakeSpeaker::end(Serial serial)
{
    const auto found = std::ranges::find(m_playing, serial, &Playback::serial);
    if (found == m_playing.end())
        return;
    const Playback playback = *found;
    m_playing.erase(found);
    tell(playback, Ending::Finished);
}

/// As a real output does, it tells from the event loop, where a stop of all sounds that came first
/// still counts.
void FakeSpeaker::tell(const Playback &playback, Ending ending)
{
    if (!playback.context)
        return;
    const Serial heardBy = ending == Ending::Finished ? playback.heardBy : 0;
    // The counter is shared by pointer, so a queued end can still read it after the speaker is
    // gone. An end queued at count 0 that runs at count 1 is reported as Stopped with serial 0.
    QMetaObject::invokeMethod(
        playback.context,
        [=, handler = playback.handler, stops = m_stops, stopsBefore = *m_stops] {
            if (*stops == stopsBefore)
                handler(ending, heardBy);
            else
                handler(Ending::Stopped, 0);
        },
        Qt::QueuedConnection);
}

class FakeMicrophone::Stream final : public MicrophoneStream
{
public:
    Samples read() override { return std::exchange(heard, {}); }

    Samples heard;
};

std::unique_ptr<MicrophoneStream> FakeMicrophone::open()
{
    auto stream = std::make_unique<Stream>();
    m_stream = stream.get();
    return stream;
}

void FakeMicrophone::speak(const Samples &samples)
{
    if (!m_stream)
        return;
    static_cast<Stream *>(m_stream.data())->heard += samples;
    emit m_stream->readyRead();
}
