/*
 * Makes test tones and measures recordings. findTone() correlates each 10 ms window with a complex
 * wave of the wanted frequency, whose magnitude does not depend on where in its cycle the tone
 * starts.
 */
#include "Hearing.h"

#include "Mp3Decoder.h"
#include "SampleConverter.h"

#include <complex>
#include <numbers>
#include <numeric>

namespace {

constexpr int windowMilliseconds = 10;
constexpr int windowLength = Microphone::sampleRate * windowMilliseconds / 1000;
constexpr float faintest = 0.05F;

double phaseStep(int frequency)
{
    return 2 * std::numbers::pi * frequency / Microphone::sampleRate;
}

} // namespace

Samples tone(std::chrono::milliseconds duration, float amplitude, int frequency)
{
    Samples samples(duration.count() * Microphone::sampleRate / 1000);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * float(std::sin(phaseStep(frequency) * double(i)));
    return samples;
}

std::optional<HeardTone> findTone(const Samples &samples, int frequency)
{
    // A window holds whole cycles of multiples of 100 Hz, 10 of them at 1000 Hz, so other such
    // tones cancel out. The factor 2 / windowLength makes a sine of amplitude 0.5 measure as 0.5.
    std::array<std::complex<float>, windowLength> wave;
    for (int i = 0; i < windowLength; ++i)
        wave[i] = std::polar(2.0F / windowLength, float(phaseStep(frequency) * i));

    std::optional<HeardTone> found;
    // An incomplete window at the end is left out.
    for (qsizetype start = 0; start + windowLength <= samples.size(); start += windowLength) {
        const float amplitude = std::abs(std::inner_product(
            wave.begin(), wave.end(), samples.begin() + start, std::complex<float>()));
        if (amplitude < faintest)
            continue;
        if (!found)
            found = HeardTone{.start = start};
        // If windows 0, 1 and 3 sound, end lies after window 3 but milliseconds is 30, as the gap
        // is not counted.
        found->end = start + windowLength;
        found->milliseconds += windowMilliseconds;
        found->amplitude = std::max(found->amplitude, amplitude);
    }
    return found;
}

double energy(const Samples &samples)
{
    // The start value 0.0 makes the sum a double; an integer 0 would cut off the fractions.
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

Samples decodeMp3(const QString &file)
{
    Mp3Decoder decoder(file);
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(decoder.sampleRate());
    format.setChannelCount(decoder.channelCount());
    SampleConverter converter(format);

    Samples samples;
    QByteArray block(1 << 16, 0);
    while (const qint64 size = decoder.read(block.data(), block.size()))
        samples += converter.convert(block.first(size));
    return samples;
}
