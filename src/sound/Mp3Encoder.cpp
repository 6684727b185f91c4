/*
 * Turns a mono wave into MP3 slice by slice. start() queues encodeSlice(), which encodes up to 64
 * frames and queues itself again, so that the event loop runs in between. Once the position has
 * passed the wave and its padding, finish() flushes the encoder and emits the closing signals.
 */
#include "Mp3Encoder.h"

#include "Clock.h"
#include "Wave.h"

#include <QtEndian>

#include <array>

extern "C" {
#include <shine/layer3.h>
}

using namespace std::chrono_literals;

namespace {

constexpr auto reportInterval = 150ms;
constexpr qsizetype frameLength = SHINE_MAX_SAMPLES;
constexpr int framesPerSlice = 64;

/// Encoder and decoder delay the sound by about a frame, and a player drops a last frame that the
/// encoder leaves unfinished. This much silence keeps both from cutting the end off.
constexpr qsizetype padding = 2 * frameLength;

shine_t newShine()
{
    shine_config_t config{};
    config.wave = {.channels = PCM_MONO, .samplerate = Microphone::sampleRate};
    shine_set_config_mpeg_defaults(&config.mpeg);
    config.mpeg.mode = MONO;
    // Gives null if shine does not support the settings, which encodeSlice() reports as an error.
    return shine_initialise(&config);
}

} // namespace

Mp3Encoder::Mp3Encoder(const Clock &clock, QByteArray wave)
    : m_clock(clock)
    , m_wave(std::move(wave))
    , m_shine(newShine(), shine_close)
{
}

void Mp3Encoder::start()
{
    m_lastReport = m_clock.uptime();
    scheduleSlice();
}

void Mp3Encoder::scheduleSlice()
{
    // Queued rather than called, so that even an error comes after start() has returned. Deleting
    // the encoder drops a queued slice.
    QMetaObject::invokeMethod(this, &Mp3Encoder::encodeSlice, Qt::QueuedConnection);
}

void Mp3Encoder::encodeSlice()
{
    if (!m_shine) {
        emit error();
        return;
    }

    const qsizetype end = sampleCount() + padding;
    for (int frame = 0; frame < framesPerSlice && m_position < end; ++frame)
        encodeFrame();
    if (m_position >= end) {
        finish();
        return;
    }

    scheduleSlice();
    if (m_clock.uptime() - m_lastReport >= reportInterval) {
        m_lastReport = m_clock.uptime();
        emit progress(int(100 * m_position / end));
    }
}

void Mp3Encoder::encodeFrame()
{
    // Starts as zeros, so a short last frame is filled up with silence and the padding frames are
    // all silence.
    std::array<qint16, frameLength> frame{};
    if (m_position < sampleCount()) {
        qFromLittleEndian<qint16>(m_wave.constData() + Wave::headerSize
                                      + m_position * sizeof(qint16),
                                  std::min(frameLength, sampleCount() - m_position), frame.data());
    }
    m_position += frameLength;

    int size = 0;
    const uchar *bytes = shine_encode_buffer_interleaved(m_shine.get(), frame.data(), &size);
    // The bytes lie in a buffer of shine's that later calls reuse, so they are copied at once.
    m_mp3 += QByteArrayView(bytes, size);
}

void Mp3Encoder::finish()
{
    int size = 0;
    const uchar *bytes = shine_flush(m_shine.get(), &size);
    m_mp3 += QByteArrayView(bytes, size);
    emit progress(100);
    emit complete();
}

qsizetype Mp3Encoder::sampleCount() const
{
    return (m_wave.size() - Wave::headerSize) / qsizetype(sizeof(qint16));
}
