#include "ZipManager.h"

#include "AccountLog.h"
#include "Files.h"
#include "ZipCreation.h"
#include "ZipExtraction.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QUrl>

namespace {

/// About half a frame.
constexpr std::chrono::milliseconds sliceLength(8);

QFileInfo folderAt(const QString &location)
{
    return QFileInfo(location.startsWith("file:") ? QUrl(location).toLocalFile() : location);
}

} // namespace

ZipManager::ZipManager(QObject *parent)
    : QObject(parent)
{
    logAccount("[ZipManager] initialize..");
    connect(&m_slices, &QTimer::timeout, this, &ZipManager::runSlice);
}

bool ZipManager::extract(const QString &zipFile, const QString &destination)
{
    const QFileInfo folder = folderAt(destination);
    const QFileInfo archive(zipFile);
    if (!folder.exists())
        return refuse(destination + " isn't exist");
    if (!folder.isDir())
        return refuse(destination + " isn't directory");
    if (!archive.exists())
        return refuse(" File isn't exists ");
    if (archive.suffix() != "zip")
        return refuse(" File Type : " + archive.fileName() + " isn't *.zip file ");
    if (archive.size() == 0)
        return refuse(" File size can't be zero ");
    return start(std::make_unique<ZipExtraction>(zipFile, folder.filePath()),
                 &ZipManager::reportExtraction);
}

bool ZipManager::addSingleFile(const QString &file, const QString &outputFolder,
                               const QString &outputName)
{
    const QFileInfo input(file);
    if (!input.exists() || input.isDir())
        return refuse(" File isn't exist ");
    return create({input}, outputFolder, outputName);
}

bool ZipManager::addMultipleFile(const QStringList &files, const QString &outputFolder,
                                 const QString &outputName)
{
    if (files.isEmpty())
        return refuse(" File list can't be empty");

    QFileInfoList inputs;
    for (const QString &file : files) {
        const QFileInfo &input = inputs.emplaceBack(file);
        if (!input.exists())
            return refuse(input.fileName() + " isn't exist ");
    }
    return create(inputs, outputFolder, outputName);
}

bool ZipManager::addFolder(const QString &folder, const QString &outputFolder,
                           const QString &outputName)
{
    const QFileInfo input = folderAt(folder);
    if (!input.exists())
        return refuse(" Folder isn't exists ");
    if (!input.isDir())
        return refuse(folder + " isn't Folder ");

    constexpr auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    return create(QDir(input.filePath()).entryInfoList(everything), outputFolder, outputName);
}

bool ZipManager::create(const QFileInfoList &inputs, const QString &outputFolder,
                        const QString &outputName)
{
    const QFileInfo folder = folderAt(outputFolder);
    if (inputs.isEmpty())
        return refuse(" Folder is empty ");
    if (!folder.exists())
        return refuse(" Output folder isn't exist ");
    if (!folder.isDir())
        return refuse(outputFolder + " isn't folder ");

    const QString name =
        QFileInfo(outputName).suffix().isEmpty() ? outputName + ".zip" : outputName;
    const std::optional<QString> output = Files::inside(folder.filePath(), name);
    if (!output || !name.endsWith(".zip"))
        return refuse(" Output file isn't ZIP file ");
    return start(std::make_unique<ZipCreation>(inputs, *output), &ZipManager::reportCreation);
}

bool ZipManager::refuse(const QString &reason)
{
    m_errorString = reason;
    return false;
}

bool ZipManager::start(std::unique_ptr<ZipJob> job, Reporter report)
{
    m_job = std::move(job);
    m_report = report;
    m_slices.start();
    return true;
}

void ZipManager::runSlice()
{
    const QPointer alive(this); // a listener may destroy the manager
    const QDeadlineTimer slice(sliceLength, Qt::PreciseTimer);
    do {
        const ZipJob::Step step = m_job->step();
        if (step.outcome == ZipJob::Step::Complete || step.outcome == ZipJob::Step::Failed) {
            m_slices.stop();
            m_job.reset();
        }
        (this->*m_report)(step);
    } while (alive && m_job && !slice.hasExpired());
}

void ZipManager::reportExtraction(const ZipJob::Step &step)
{
    using Progress = ZipExtractProgressEvent;
    if (step.outcome == ZipJob::Step::FileDone)
        emit extractProgress(Progress(Progress::EXTRACT_PROGRESS, step.count, step.total));
    else if (step.outcome == ZipJob::Step::Complete)
        emit extractComplete(ZipEvent(ZipEvent::EXTRACT_COMPLETE));
    else if (step.outcome == ZipJob::Step::Failed)
        emit extractError({ZipErrorEvent::EXTRACT_ERROR, step.error});
}

void ZipManager::reportCreation(const ZipJob::Step &step)
{
    using Progress = ZipAddProgressEvent;
    if (step.outcome == ZipJob::Step::FileDone)
        emit addProgress(Progress(Progress::ADD_PROGRESS, step.count, step.total));
    else if (step.outcome == ZipJob::Step::Complete)
        emit addComplete(ZipEvent(ZipEvent::ADD_COMPLETE));
    else if (step.outcome == ZipJob::Step::Failed)
        emit addError({ZipErrorEvent::ADD_ERROR, step.error});
}
