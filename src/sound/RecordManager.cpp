/*
 * Takes a recording from the microphone to an MP3 file. recordData() opens the stream, and each
 * block read from it goes through the silence gate and is reported as a level. stoptMicRecording()
 * closes the stream and hands the kept samples to an encoder, whose complete() leads to
 * writeTake().
 */
#include "RecordManager.h"

#include "Files.h"
#include "Mp3Encoder.h"
#include "ShareData.h"
#include "Wave.h"

using namespace std::chrono_literals;

namespace {

constexpr int silenceLevel = 5;
constexpr auto silenceTimeout = 1000ms;

} // namespace

RecordManager::RecordManager(const ShareData &shareData, QObject *parent)
    : QObject(parent)
    , m_platform(shareData.platform())
    , m_files(shareData)
    , m_take(silenceLevel, silenceTimeout)
{
}

// Defined here because the unique_ptr needs the complete Mp3Encoder to delete it.
RecordManager::~RecordManager() = default;

void RecordManager::recordData()
{
    // A new gate drops the samples of the take before.
    m_take = SilenceGate(silenceLevel, silenceTimeout);
    m_microphone = m_platform.microphone.open();
    connect(m_microphone.get(), &MicrophoneStream::readyRead, this, &RecordManager::readMicrophone);
}

void RecordManager::readMicrophone()
{
    const Samples block = m_microphone->read();
    // minmax() below needs at least one sample.
    if (block.isEmpty())
        return;
    m_take.add(block);
    const auto [lowest, highest] = std::ranges::minmax(block);
    // Samples from -0.6 to 0.4 give 0.6. Peaks beyond full scale are cut to 1.
    emit heard(std::min(std::max(-lowest, highest), 1.0F));
}

void RecordManager::stoptMicRecording(const QString &name)
{
    // Fetches what has come in since the last readyRead(), before closing the stream loses it.
    if (m_microphone)
        readMicrophone();
    m_microphone.reset();

    if (m_take.samples().isEmpty()) {
        emit recordFailed(AListEvent::bubbling(
            AListEvent::RECORD_FAILED, tr("Vocamo Cant hear any sound! Pls Try Again !! ")));
        return;
    }
    saveRecordedFile(name);
}

void RecordManager::saveRecordedFile(const QString &name)
{
    const QString path = m_files.takeNamed(name);
    if (path.isEmpty()) {
        failToSave();
        return;
    }

    // The encoder gets its own wave data, so a new recording may replace m_take while it runs.
    m_encoder = std::make_unique<Mp3Encoder>(m_platform.clock, Wave::fromSamples(m_take.samples()));
    connect(m_encoder.get(), &Mp3Encoder::progress, this, [this](int percent) {
        emit recordProgress(AListEvent::bubbling(AListEvent::RECORD_PROGRESS,
                                                 tr("Encoding mp3 ..(%1%)").arg(percent)));
    });
    connect(m_encoder.get(), &Mp3Encoder::complete, this, [this, path] { writeTake(path); });
    connect(m_encoder.get(), &Mp3Encoder::error, this, &RecordManager::failToSave);
    m_encoder->start();
}

void RecordManager::writeTake(const QString &path)
{
    if (!Files::writeWhole(path, m_encoder->mp3())) {
        failToSave();
        return;
    }
    Files::excludeFromBackup(path);
    emit recordCompleted(AListEvent::bubbling(AListEvent::RECORD_COMPLETED));
}

void RecordManager::failToSave()
{
    emit recordFailed(
        AListEvent::bubbling(AListEvent::RECORD_FAILED, tr("Error : Cannot write local content.")));
}
