#include "SystemSpeaker.h"

#include "Mp3Decoder.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

/// How long a sample may take from the sink's buffer to the ear.
constexpr std::chrono::microseconds outputLatency = 150ms;
constexpr auto feedInterval = 10ms;

/// One sound on its way out.
///
/// A sink calls itself idle well before its last sample is heard, and may never start a sound
/// that is shorter than its buffer. So silence follows the sound, and the sound has ended once the
/// sink has taken enough of that silence to have pushed all of it out.
class Playback final : public QObject
{
    Q_OBJECT

public:
    /// At the end its sink becomes a child of `retiredSinks`.
    Playback(const Sound &sound, QObject &retiredSinks, QObject *parent)
        : QObject(parent)
        , m_retiredSinks(retiredSinks)
        , m_decoder(sound.file)
        , m_loopsLeft(std::max(sound.loops, 1))
        , m_volume(sound.volume)
    {
        m_feeding.callOnTimeout(this, &Playback::feed);
    }

    /// A sink's destructor crashes unless it was stopped.
    ~Playback() override { retireSink(); }

    /// False if there is nothing to play or nowhere to play it, in which case it has ended.
    bool start()
    {
        if (!m_decoder.isValid() || !startSink()) {
            end(Speaker::Ending::Finished);
            return false;
        }
        // Left to pull its samples, a sink would begin only after the screen has been drawn.
        m_feeding.start(feedInterval);
        feed();
        return true;
    }

    void end(Speaker::Ending ending)
    {
        if (std::exchange(m_hasEnded, true))
            return;
        m_feeding.stop();
        retireSink();
        emit ended(ending);
        deleteLater();
    }

signals:
    void ended(Speaker::Ending ending);

private:
    bool startSink()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;

        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setSampleRate(m_decoder.sampleRate());
        format.setChannelCount(m_decoder.channelCount());

        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setVolume(m_volume);
        m_output = m_sink->start();
        return m_output != nullptr;
    }

    void retireSink()
    {
        if (QAudioSink *sink = m_sink.release()) {
            sink->stop();
            sink->setParent(&m_retiredSinks);
        }
    }

    void feed()
    {
        const QAudioFormat format = m_sink->format();
        const qint64 tail = m_sink->bufferSize() + format.bytesForDuration(outputLatency.count());
        if (m_sink->state() == QAudio::StoppedState || m_silence > tail)
            return end(Speaker::Ending::Finished);

        if (m_unsent.isEmpty()) {
            const int frames = format.framesForBytes(int(m_sink->bytesFree()));
            m_unsent.fill(0, format.bytesForFrames(frames));
            m_silence += m_unsent.size() - decode(m_unsent.data(), m_unsent.size());
        }
        if (!m_unsent.isEmpty())
            m_unsent.remove(0, m_output->write(m_unsent));
    }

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

    QObject &m_retiredSinks;
    Mp3Decoder m_decoder;
    int m_loopsLeft;
    double m_volume;
    qint64 m_silence = 0; ///< bytes handed over after the sound
    bool m_hasEnded = false;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_output = nullptr; ///< the sink's
    QByteArray m_unsent;
    QTimer m_feeding;
};

} // namespace

void SystemSpeaker::play(const Sound &sound, QObject *context, EndHandler handler)
{
    auto *playback = new Playback(sound, m_retiredSinks, &m_playbacks);
    if (context) {
        QObject::connect(playback, &Playback::ended, context, std::move(handler),
                         Qt::QueuedConnection);
    }

    // A sink that ran dry is called back by the sound server even after it has been stopped. Those
    // calls are over once the server has answered a later sink. And since a sink's destructor
    // handles pending events, it is deleted only from the event loop.
    const QObjectList retired = m_retiredSinks.children();
    if (!playback->start())
        return;
    for (QObject *sink : retired) {
        sink->setParent(nullptr);
        sink->deleteLater();
    }
}

void SystemSpeaker::stopAll()
{
    for (Playback *playback : m_playbacks.findChildren<Playback *>())
        playback->end(Ending::Stopped);
}

#include "SystemSpeaker.moc"
