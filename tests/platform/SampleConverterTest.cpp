/*
 * Feeds a SampleConverter one second of a 1,000 Hz tone in three input formats, cut into small
 * pieces, and measures the joined output with findTone. The number of samples, the duration and
 * the amplitude must not suffer from the cuts.
 */
#include "SampleConverter.h"

#include "Hearing.h"
#include "Testing.h"

#include <cmath>
#include <numbers>

namespace {

void append(QByteArray &bytes, auto value)
{
    bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

/// One second of 1,000 Hz at amplitude 0.8, on the last channel only.
QByteArray oneSecond(const QAudioFormat &format)
{
    QByteArray bytes;
    for (int frame = 0; frame < format.sampleRate(); ++frame) {
        const double phase = 2 * std::numbers::pi * 1000 * frame / format.sampleRate();
        for (int channel = 1; channel <= format.channelCount(); ++channel) {
            // The other channels stay silent, so a converter that read only the first of two would
            // give no tone. Averaging them gives 0.8 / 2 = 0.4, which the amplitude check expects.
            const double value = channel == format.channelCount() ? 0.8 * std::sin(phase) : 0;
            if (format.sampleFormat() == QAudioFormat::Float)
                append(bytes, float(value));
            else
                append(bytes, qint16(value * 32767));
        }
    }
    return bytes;
}

} // namespace

TEST(SampleConverter, KeepsPitchAndLengthHoweverTheInputIsCut)
{
    const struct
    {
        QAudioFormat::SampleFormat type;
        int rate;
        int channels;
    } cases[] = {
        {QAudioFormat::Float, 44100, 1},
        {QAudioFormat::Int16, 48000, 2},
        {QAudioFormat::Int16, 16000, 1},
    };
    for (const auto &[type, rate, channels] : cases) {
        SCOPED_TRACE(rate);
        QAudioFormat format;
        format.setSampleFormat(type);
        format.setSampleRate(rate);
        format.setChannelCount(channels);

        SampleConverter converter(format);
        const QByteArray bytes = oneSecond(format);
        Samples samples;
        // 1001 is odd, so cuts fall inside samples of 2 or 4 bytes, and the converter must keep
        // the leftover bytes for the next call.
        for (qsizetype offset = 0; offset < bytes.size(); offset += 1001)
            samples += converter.convert(bytes.mid(offset, 1001));

        EXPECT_NEAR(samples.size(), Microphone::sampleRate, 3);
        const HeardTone heard = findTone(samples).value();
        EXPECT_NEAR(heard.milliseconds, 1000, 10);
        EXPECT_NEAR(heard.amplitude, 0.8 / channels, 0.02);
    }
}
