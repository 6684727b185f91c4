/*
 * Deletes a tree depth first in small steps, driven by a timer. m_folders holds an iterator for
 * each folder from the outermost to the one being emptied, and a path in m_next goes before them.
 * A sweeper bears its path as object name, by which sweep() finds one under way.
 */
#include "FolderSweeper.h"

#include <QDeadlineTimer>

namespace {

constexpr std::chrono::milliseconds sliceLength(4);

/// Deleting a large file in one go would take several frames, so it is shortened by this much.
constexpr qint64 pieceSize = 4LL * 1024 * 1024;

} // namespace

void FolderSweeper::sweep(const QString &path, QObject &owner)
{
    if (!owner.findChild<FolderSweeper *>(path, Qt::FindDirectChildrenOnly))
        new FolderSweeper(path, owner);
}

FolderSweeper::FolderSweeper(const QString &path, QObject &owner)
    : QObject(&owner)
    , m_next(path)
{
    setObjectName(path);
    connect(&m_slices, &QTimer::timeout, this, &FolderSweeper::runSlice);
    m_slices.start();
}

void FolderSweeper::runSlice()
{
    const QDeadlineTimer slice(sliceLength, Qt::PreciseTimer);
    while (step()) {
        if (slice.hasExpired())
            return;
    }
    m_slices.stop();
    setObjectName({}); // the path is free for another sweep
    deleteLater();
}

bool FolderSweeper::step()
{
    if (!m_next.isEmpty()) {
        take(QFileInfo(std::exchange(m_next, {})));
    } else if (m_folders.top().hasNext()) {
        take(m_folders.top().nextFileInfo());
    } else {
        // The folder is empty by now unless something in it could not be deleted; rmdir() then
        // fails and leaves it.
        QDir().rmdir(m_folders.top().path());
        m_folders.pop();
    }
    return !m_next.isEmpty() || !m_folders.empty();
}

// A file of 10 MiB is cut to 6, then to 2, then removed, in three steps. One that cannot be cut is
// removed in one go.
void FolderSweeper::take(const QFileInfo &entry)
{
    const QString path = entry.filePath();
    // Links are told apart first, since isDir() would answer for the link's target.
    const bool isLink = entry.isSymLink();
    if (!isLink && entry.isDir())
        m_folders.emplace(path,
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    else if (!isLink && entry.size() > pieceSize && QFile::resize(path, entry.size() - pieceSize))
        m_next = path;
    else
        QFile::remove(path);
}
