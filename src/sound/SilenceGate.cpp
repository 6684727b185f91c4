#include "SilenceGate.h"

#include <cmath>

namespace {

/// A word such as "fish" begins too softly to open the gate, so the moment before it is kept too.
constexpr size_t leadInLength = Microphone::sampleRate / 10;

} // namespace

SilenceGate::SilenceGate(int level, std::chrono::milliseconds timeout)
    : m_threshold(float(level) / 100)
    , m_longestQuiet(timeout.count() * Microphone::sampleRate / 1000)
{
}

void SilenceGate::add(const Samples &block)
{
    for (const float sample : block) {
        if (std::abs(sample) > m_threshold) {
            open();
            m_samples << sample;
        } else if (m_quietLeft > 0) {
            --m_quietLeft;
            m_samples << sample;
        } else {
            m_leadIn.push_back(sample);
            if (m_leadIn.size() > leadInLength)
                m_leadIn.pop_front();
        }
    }
}

void SilenceGate::open()
{
    m_quietLeft = m_longestQuiet;
    if (m_leadIn.empty())
        return;
    // The lead-in takes the place of the end of the pause, which so grows no longer.
    m_samples.resize(std::max<qsizetype>(m_samples.size() - std::ssize(m_leadIn), 0));
    std::ranges::copy(std::exchange(m_leadIn, {}), std::back_inserter(m_samples));
}
