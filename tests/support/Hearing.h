#pragma once

// Makes sounds for tests, and tells what is in one. The measures leave gaps out, so that they hold
// when a busy machine makes the sound stutter.

#include "Microphone.h"

#include <chrono>
#include <optional>

/// A sine wave; an `amplitude` of 0 is silence.
Samples tone(std::chrono::milliseconds duration, float amplitude = 0.5F, int frequency = 1000);

struct HeardTone
{
    qsizetype start; ///< in samples
    qsizetype end;
    int milliseconds; ///< for which it sounds between the two, to the nearest 10
    float amplitude;
};

/// Looks for a tone whose frequency is a multiple of 100 Hz, also among other tones.
std::optional<HeardTone> findTone(const Samples &samples, int frequency = 1000);

/// The sum of the squared samples, which tells one recording from another.
double energy(const Samples &samples);

/// The sound of an MP3 file at the microphone's rate; empty if it cannot be decoded.
Samples decodeMp3(const QString &file);
