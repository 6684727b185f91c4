#pragma once

#include "Microphone.h"

#include <QAudioFormat>

/// Turns the bytes of an input of any format into the microphone's mono samples.
class SampleConverter
{
public:
    explicit SampleConverter(const QAudioFormat &format);

    /// Takes the next piece of the input, which may end in the middle of a frame.
    Samples convert(const QByteArray &bytes);

private:
    float mixDown(const char *frame) const;

    QAudioFormat m_format;
    QByteArray m_pending;
    float m_previous = 0; ///< the last input frame
    int m_position = Microphone::sampleRate; ///< of the next output after it, in 1/44,100 frames
};
