#pragma once

#include "Microphone.h"

#include <chrono>
#include <deque>

/// Keeps what is said into a microphone and leaves out the long pauses: at most `timeout` of quiet
/// follows each utterance, and if nothing rises above `level` nothing is kept.
class SilenceGate
{
public:
    /// `level` is on a scale of 0 to 100 of full amplitude.
    SilenceGate(int level, std::chrono::milliseconds timeout);

    void add(const Samples &block);
    const Samples &samples() const { return m_samples; }

private:
    void open();

    float m_threshold;
    qsizetype m_longestQuiet;
    qsizetype m_quietLeft = 0; ///< until the gate closes
    std::deque<float> m_leadIn; ///< the latest samples that were left out
    Samples m_samples;
};
