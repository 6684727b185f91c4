#include "FakeAudio.h"

#include "Testing.h"

#include <QFileInfo>

void PrintTo(const Sound &sound, std::ostream *out)
{
    *out << sound.file << " x" << sound.loops << " at " << sound.volume;
}

void FakeSpeaker::play(const Sound &sound, QObject *context, EndHandler handler)
{
    played << sound;
    m_playing << Playback{sound, context, std::move(handler)};
}

void FakeSpeaker::stopAll()
{
    for (const Playback &playback : std::exchange(m_playing, {}))
        playback.end(Ending::Stopped);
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

void FakeSpeaker::finish()
{
    ASSERT_FALSE(m_playing.isEmpty()) << "No sound is playing";
    m_playing.takeFirst().end(Ending::Finished);
    settle();
}

void FakeSpeaker::Playback::end(Ending ending) const
{
    if (context)
        QMetaObject::invokeMethod(context, std::bind(handler, ending), Qt::QueuedConnection);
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
