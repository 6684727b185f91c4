/*
 * Resamples audio to mono by linear interpolation between neighbouring frames. An incomplete
 * frame, the previous frame and the output position carry over between calls, so the pieces must
 * come in order.
 */
#include "SampleConverter.h"

#include <cmath>

SampleConverter::SampleConverter(const QAudioFormat &format)
    : m_format(format)
{
}

Samples SampleConverter::convert(const QByteArray &bytes)
{
    if (!m_format.isValid())
        return {};

    m_pending += bytes;
    const int frameSize = m_format.bytesPerFrame();
    Samples samples;
    qsizetype offset = 0;
    for (; offset + frameSize <= m_pending.size(); offset += frameSize) {
        const float current = mixDown(m_pending.constData() + offset);
        // At an input rate of 22,050 the position stands at 22,050 when the second frame comes,
        // which gives outputs at 0.5 and 1.0 of the way to it.
        for (; m_position <= Microphone::sampleRate; m_position += m_format.sampleRate())
            samples << std::lerp(m_previous, current, float(m_position) / Microphone::sampleRate);
        m_position -= Microphone::sampleRate;
        m_previous = current;
    }
    m_pending.remove(0, offset);
    return samples;
}

float SampleConverter::mixDown(const char *frame) const
{
    float sum = 0;
    for (int channel = 0; channel < m_format.channelCount(); ++channel)
        sum +=
            m_format.normalizedSampleValue(frame + qsizetype(channel) * m_format.bytesPerSample());
    return sum / float(m_format.channelCount());
}
