/*
 * Records from the default audio input and hands out mono samples. Each open() makes a Capture,
 * which starts a source, passes on its readyRead signal, and on read() drains the input through a
 * SampleConverter. The microphone owns the sources, so one can outlive its stream until the event
 * loop deletes it.
 */
#include "SystemMicrophone.h"

#include "SampleConverter.h"

#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

namespace {

QAudioFormat captureFormat(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setSampleRate(Microphone::sampleRate);
    format.setChannelCount(1);
    // The preferred format may differ in rate, channels and sample type; the converter evens that
    // out.
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

class Capture final : public MicrophoneStream
{
public:
    Capture(const QAudioDevice &device, QObject *sourceOwner)
        : m_converter(captureFormat(device))
    {
        // Without a device the stream still exists, but read() gives no samples.
        if (device.isNull())
            return;
        m_source = new QAudioSource(device, captureFormat(device), sourceOwner);
        m_input = m_source->start();
        if (m_input)
            connect(m_input, &QIODevice::readyRead, this, &MicrophoneStream::readyRead);
    }

    /// A source's destructor handles pending events, which must not happen in the middle of a call.
    ~Capture() override
    {
        if (!m_source)
            return;
        m_source->stop();
        m_source->deleteLater();
    }

    Samples read() override
    {
        return m_input ? m_converter.convert(m_input->readAll()) : Samples();
    }

private:
    SampleConverter m_converter;
    QPointer<QAudioSource> m_source;
    QPointer<QIODevice> m_input; ///< the source deletes it when the device is lost
};

} // namespace

std::unique_ptr<MicrophoneStream> SystemMicrophone::open()
{
    return std::make_unique<Capture>(QMediaDevices::defaultAudioInput(), &m_sources);
}
