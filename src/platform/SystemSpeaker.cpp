#include "SystemSpeaker.h"

#include "Mp3Decoder.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <limits>

using namespace std::chrono_literals;

namespace {

/// How long a sample may take from the sink's buffer to the ear.
constexpr std::chrono::microseconds outputLatency = 150ms;
constexpr auto feedInterval = 10ms;
/// Quieter samples are not heard over a room's noise: a twentieth of full amplitude, as the
/// recorder takes for quiet.
constexpr int faintest = std::numeric_limits<qint16>::max() / 20;
/// How far to read ahead at a time for the next sample that can be heard.
constexpr std::chrono::microseconds readAheadStep = 100ms;

/// One sound on its way out.
///
/// A sink calls itself idle well before its last sample is heard, and may never start a sound
/// that is shorter than its buffer. So silence follows the sound, and the sound has ended once the
/// sink has taken enough of that silence to have pushed all of it out. The sound has been heard
/// out well before that.
class Playback final : public QObject
{
    Q_OBJECT

public:
    /// At the end its sink becomes a child of `retiredSinks`. `newest` is the serial of the
    /// speaker's newest sound.
    Playback(const Sound &sound, Speaker::Serial serial, const Speaker::Serial &newest,
             QObject &retiredSinks, QObject *parent)
        : QObject(parent)
        , serial(serial)
        , m_newest(newest)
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

    /// Ends it as the app asks. Then it has not finished, even if it has been heard out or its end
    /// is on the way.
    void stop()
    {
        end(Speaker::Ending::Stopped);
        m_ending = Speaker::Ending::Stopped;
        m_heardBy = 0;
    }

    /// Ends what is left of it once a sequence is done with it. Heard out, it has finished, even
    /// if it is stopped in the quiet after it.
    void clear() { end(m_heardBy ? Speaker::Ending::Finished : Speaker::Ending::Stopped); }

    const Speaker::Serial serial;

signals:
    void ended(Speaker::Ending ending, Speaker::Serial heardBy);

private:
    void end(Speaker::Ending ending)
    {
        if (std::exchange(m_hasEnded, true))
            return;
        m_feeding.stop();
        retireSink();
        m_ending = ending;
        if (ending == Speaker::Ending::Finished && !m_heardBy)
            m_heardBy = m_newest;
        // Told from the event loop, so that a stop that the app asks for meanwhile still counts.
        QMetaObject::invokeMethod(this, &Playback::tell, Qt::QueuedConnection);
    }

    void tell()
    {
        emit ended(m_ending, m_heardBy);
        deleteLater();
    }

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
        if (!m_heardBy && isHeardOut(format))
            m_heardBy = m_newest;

        if (m_unsent.isEmpty()) {
            const int frames = format.framesForBytes(int(m_sink->bytesFree()));
            m_unsent.fill(0, format.bytesForFrames(frames));
            m_silence += m_unsent.size() - decode(m_unsent.data(), m_unsent.size());
        }
        if (!m_unsent.isEmpty())
            m_unsent.remove(0, m_output->write(m_unsent));
    }

    /// True once the sink has played the last sample that is loud enough to be heard. A take ends
    /// in up to a second of quiet, in which the learner has heard it out.
    bool isHeardOut(const QAudioFormat &format)
    {
        if (m_sink->processedUSecs() < format.durationForBytes(m_audibleEnd))
            return false;
        const qint64 heard = m_audibleEnd;
        QByteArray more(format.bytesForDuration(readAheadStep.count()), 0);
        while (m_audibleEnd == heard && m_loopsLeft > 0)
            m_ahead += more.first(read(more.data(), more.size()));
        return m_audibleEnd == heard;
    }

    /// The sink's next bytes, of which those that were read ahead come first.
    qint64 decode(char *data, qint64 size)
    {
        const qint64 early = std::min(size, m_ahead.size());
        std::copy_n(m_ahead.constData(), early, data);
        m_ahead.remove(0, early);
        return early + read(data + early, size - early);
    }

    /// Reads on through the loops, and notes where the last sample that can be heard ends.
    qint64 read(char *data, qint64 size)
    {
        qint64 total = 0;
        while (total < size && m_loopsLeft > 0) {
            total += m_decoder.read(data + total, size - total);
            if (total < size && --m_loopsLeft > 0 && !m_decoder.rewind())
                m_loopsLeft = 0;
        }
        const auto *samples = reinterpret_cast<const qint16 *>(data);
        for (qint64 i = total / qint64(sizeof(qint16)) - 1; i >= 0; --i) {
            if (std::abs(samples[i]) >= faintest) {
                const qint64 frames = i / m_decoder.channelCount() + 1;
                m_audibleEnd = m_read + frames * m_decoder.channelCount() * qint64(sizeof(qint16));
                break;
            }
        }
        m_read += total;
        return total;
    }

    const Speaker::Serial &m_newest;
    QObject &m_retiredSinks;
    Mp3Decoder m_decoder;
    int m_loopsLeft;
    double m_volume;
    QByteArray m_ahead; ///< read, and not yet handed over
    qint64 m_read = 0; ///< bytes of the sound read so far
    qint64 m_audibleEnd = 0; ///< where the last of them that can be heard ends
    qint64 m_silence = 0; ///< bytes handed over after the sound
    Speaker::Serial m_heardBy = 0; ///< 0 until the sound has been heard to its end
    bool m_hasEnded = false;
    Speaker::Ending m_ending = Speaker::Ending::Stopped; ///< once it has ended
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_output = nullptr; ///< the sink's
    QByteArray m_unsent;
    QTimer m_feeding;
};

} // namespace

Speaker::Serial SystemSpeaker::play(const Sound &sound, QObject *context, EndHandler handler)
{
    const Serial serial = ++m_newest;
    auto *playback = new Playback(sound, serial, m_newest, m_retiredSinks, &m_playbacks);
    if (context) {
        QObject::connect(playback, &Playback::ended, context, std::move(handler));
    }

    // A sink that ran dry is called back by the sound server even after it has been stopped. Those
    // calls are over once the server has answered a later sink. And since a sink's destructor
    // handles pending events, it is deleted only from the event loop.
    const QObjectList retired = m_retiredSinks.children();
    if (!playback->start())
        return serial;
    for (QObject *sink : retired) {
        sink->setParent(nullptr);
        sink->deleteLater();
    }
    return serial;
}

void SystemSpeaker::stopAll()
{
    for (Playback *playback : m_playbacks.findChildren<Playback *>())
        playback->stop();
}

void SystemSpeaker::stopUpTo(Serial serial)
{
    for (Playback *playback : m_playbacks.findChildren<Playback *>()) {
        if (playback->serial <= serial)
            playback->clear();
    }
}

#include "SystemSpeaker.moc"
