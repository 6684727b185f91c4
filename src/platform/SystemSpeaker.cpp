#include "SystemSpeaker.h"

#include "Mp3Decoder.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <chrono>

using namespace std::chrono_literals;

namespace {

/// How long a sample may take from the sink's buffer to the ear.
constexpr std::chrono::microseconds outputLatency = 150ms;

/// One sound on its way out.
///
/// A sink calls itself idle well before its last sample is heard, and may never start a sound
/// that is shorter than its buffer. So silence follows the sound, and the sound has ended once the
/// sink has taken enough of that silence to have pushed all of it out.
class Playback final : public QIODevice
{
    Q_OBJECT

public:
    Playback(const Sound &sound, QObject *parent)
        : QIODevice(parent)
        , m_decoder(sound.file)
        , m_loopsLeft(std::max(sound.loops, 1))
        , m_volume(sound.volume)
    {
    }

    /// A sink's destructor handles pending events, and crashes on its own unless it was stopped.
    /// That is also why a playback is deleted only from the event loop.
    ~Playback() override
    {
        m_hasEnded = true;
        if (m_sink)
            m_sink->stop();
    }

    void start()
    {
        if (!m_decoder.isValid())
            return end(Speaker::Ending::Finished);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return end(Speaker::Ending::Finished);

        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setSampleRate(m_decoder.sampleRate());
        format.setChannelCount(m_decoder.channelCount());

        open(ReadOnly | Unbuffered);
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setVolume(m_volume);
        m_sink->start(this);
        connect(m_sink.get(), &QAudioSink::stateChanged, this, &Playback::endIfOutputIsLost);
        endIfOutputIsLost();
    }

    void stop()
    {
        if (m_hasEnded)
            return;
        end(Speaker::Ending::Stopped);
        m_sink->stop();
    }

    bool isSequential() const override { return true; }

signals:
    void ended(Speaker::Ending ending);

protected:
    qint64 readData(char *data, qint64 size) override
    {
        const qint64 decoded = decode(data, size);
        std::fill(data + decoded, data + size, 0);
        m_silence += size - decoded;
        if (m_silence
            > m_sink->bufferSize() + m_sink->format().bytesForDuration(outputLatency.count())) {
            end(Speaker::Ending::Finished);
        }
        return size;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 decode(char *data, qint64 size)
    {
        qint64 total = 0;
        while (total < size && m_loopsLeft > 0) {
            total += m_decoder.read(data + total, size - total);
            if (total < size && --m_loopsLeft > 0 && !m_decoder.rewind())
                m_loopsLeft = 0;
        }
        return total;
    }

    void endIfOutputIsLost()
    {
        if (!m_hasEnded && m_sink->state() == QAudio::StoppedState)
            end(Speaker::Ending::Finished);
    }

    void end(Speaker::Ending ending)
    {
        if (std::exchange(m_hasEnded, true))
            return;
        emit ended(ending);
        deleteLater();
    }

    Mp3Decoder m_decoder;
    int m_loopsLeft;
    double m_volume;
    qint64 m_silence = 0; ///< bytes handed over after the sound
    bool m_hasEnded = false;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

void SystemSpeaker::play(const Sound &sound, QObject *context, EndHandler handler)
{
    auto *playback = new Playback(sound, &m_playbacks);
    if (context) {
        QObject::connect(playback, &Playback::ended, context, std::move(handler),
                         Qt::QueuedConnection);
    }
    playback->start();
}

void SystemSpeaker::stopAll()
{
    for (Playback *playback : m_playbacks.findChildren<Playback *>())
        playback->stop();
}

#include "SystemSpeaker.moc"
