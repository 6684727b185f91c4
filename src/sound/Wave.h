#pragma once

#include "Microphone.h"

#include <QByteArray>

/// RIFF WAVE data in memory: one channel of 16-bit PCM at the microphone's rate.
namespace Wave {

/// The samples follow a header of this many bytes.
constexpr int headerSize = 44;

QByteArray fromSamples(const Samples &samples);

} // namespace Wave
