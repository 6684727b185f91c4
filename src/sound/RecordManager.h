#pragma once

#include "DeckFiles.h"
#include "Events.h"
#include "SilenceGate.h"

#include <QObject>

#include <memory>

class Mp3Encoder;
struct Platform;

/// Records the learner's pronunciation and stores it as an MP3 take. The take belongs to the
/// learner and the deck that are current when the recorder is made.
class RecordManager : public QObject
{
    Q_OBJECT

public:
    explicit RecordManager(const ShareData &shareData, QObject *parent = nullptr);
    ~RecordManager() override;

    /// Opens the microphone and starts a new take.
    void recordData();
    /// Closes the microphone and saves the take. If nothing was heard it fails at once.
    void stoptMicRecording(const QString &name);
    /// Replaces the take `name`, which stays as it was unless recordCompleted() comes.
    void saveRecordedFile(const QString &name);

signals:
    /// The peak, from 0 to 1, of what the microphone has just heard.
    void heard(double level);

    // The `data` of a progress or a failure is a text for the learner.
    void recordProgress(const AListEvent &event);
    void recordCompleted(const AListEvent &event);
    void recordFailed(const AListEvent &event);

private:
    void readMicrophone();
    void writeTake(const QString &path);
    void failToSave();

    const Platform &m_platform;
    const DeckFiles m_files;
    SilenceGate m_take;
    std::unique_ptr<MicrophoneStream> m_microphone;
    std::unique_ptr<Mp3Encoder> m_encoder;
};
