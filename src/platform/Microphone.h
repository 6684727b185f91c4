#pragma once

#include <QList>
#include <QObject>

#include <memory>

/// One channel at Microphone::sampleRate, with values from -1 to 1.
using Samples = QList<float>;

/// An open microphone. Destroying it closes the microphone.
class MicrophoneStream : public QObject
{
    Q_OBJECT

public:
    /// What was heard since the last call.
    virtual Samples read() = 0;

signals:
    void readyRead();
};

/// The device's default sound input.
class Microphone
{
public:
    static constexpr int sampleRate = 44100;

    virtual ~Microphone() = default;

    /// Without an input device, or without access to it, the stream hears nothing.
    [[nodiscard]] virtual std::unique_ptr<MicrophoneStream> open() = 0;
};
