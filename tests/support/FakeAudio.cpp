#include "FakeAudio.h"

#include "Testing.h"

#include <QFileInfo>

#include <algorithm>

void PrintTo(const Sound &sound, std::ostream *out)
{
    *out << sound.file << " x" << sound.loops << " at " << sound.volume;
}

Speaker::Serial FakeSpeaker::play(const Sound &sound, QObject *context, EndHandler handler)
{
    played << sound;
    m_playing << Playback{++m_newest, sound, context, std::move(handler)};
    return m_newest;
}

void FakeSpeaker::stopUpTo(Serial serial)
{
    const auto stopped = std::ranges::stable_partition(
        m_playing, [serial](const Playback &playback) { return playback.serial > serial; });
    const QList<Playback> ended(stopped.begin(), stopped.end());
    m_playing.erase(stopped.begin(), stopped.end());
    for (const Playback &playback : ended)
        playback.end(Ending::Stopped, 0);
}

QStringList FakeSpeaker::playing() const
{
    QStringList names;
    for (const Playback &playback : m_playing)
        names << QFileInfo(playback.sound.file).fileName();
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
    ASSERT_FALSE(m_playing.isEmpty()) << "No sound is playing";
    const Playback heard = m_playing.takeFirst();
    if (toldAfter > 0ms) {
        m_clock.after(toldAfter, heard.context,
                      [heard, heardBy = m_newest] { heard.end(Ending::Finished, heardBy); });
        return;
    }
    heard.end(Ending::Finished, m_newest);
    settle();
}

void FakeSpeaker::Playback::end(Ending ending, Serial heardBy) const
{
    if (context) {
        QMetaObject::invokeMethod(context, std::bind(handler, ending, heardBy),
                                  Qt::QueuedConnection);
    }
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
