#pragma once

#include "ZipEvents.h"
#include "ZipJob.h"

#include <QFileInfo>
#include <QTimer>

/// Extracts and creates ZIP archives from the event loop, in slices short enough to keep the
/// screen moving. Files are given as paths, and folders as paths or file URLs.
///
/// An operation with bad arguments gives false, sets errorString() and sends no signal. Otherwise
/// it ends in one "complete" or one "error" signal, unless the next operation or the manager's
/// destruction stops it first.
class ZipManager : public QObject
{
    Q_OBJECT

public:
    static inline const QString defaultOutputName = QStringLiteral("example.zip");

    explicit ZipManager(QObject *parent = nullptr);

    /// Entries that are folders, or whose names lead out of `destination`, are passed over.
    [[nodiscard]] bool extract(const QString &zipFile, const QString &destination);

    [[nodiscard]] bool addSingleFile(const QString &file, const QString &outputFolder,
                                     const QString &outputName = defaultOutputName);
    [[nodiscard]] bool addMultipleFile(const QStringList &files, const QString &outputFolder,
                                       const QString &outputName = defaultOutputName);
    /// Packs the files that lie directly in `folder`.
    [[nodiscard]] bool addFolder(const QString &folder, const QString &outputFolder,
                                 const QString &outputName = defaultOutputName);

    /// Why the last operation that gave false was refused.
    QString errorString() const { return m_errorString; }

signals:
    void extractProgress(const ZipExtractProgressEvent &event);
    void extractComplete(const ZipEvent &event);
    void extractError(const ZipErrorEvent &event);
    void addProgress(const ZipAddProgressEvent &event);
    void addComplete(const ZipEvent &event);
    void addError(const ZipErrorEvent &event);

private:
    using Reporter = void (ZipManager::*)(const ZipJob::Step &);

    bool create(const QFileInfoList &inputs, const QString &outputFolder,
                const QString &outputName);
    bool refuse(const QString &reason);
    bool start(std::unique_ptr<ZipJob> job, Reporter report);
    void runSlice();
    void reportExtraction(const ZipJob::Step &step);
    void reportCreation(const ZipJob::Step &step);

    std::unique_ptr<ZipJob> m_job;
    Reporter m_report = nullptr;
    QTimer m_slices; ///< has no delay, and so needs no clock
    QString m_errorString;
};
