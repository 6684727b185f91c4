#pragma once

#include <QDirIterator>
#include <QTimer>

#include <stack>

/// Deletes a file, or a folder with everything in it, from the event loop and in slices short
/// enough to keep the screen moving. It follows no link and leaves what it cannot delete.
class FolderSweeper : public QObject
{
    Q_OBJECT

public:
    /// Does nothing if a sweep of `path` is under way. The sweep stops early if `owner` goes.
    static void sweep(const QString &path, QObject &owner);

private:
    FolderSweeper(const QString &path, QObject &owner);

    void runSlice();
    /// False once nothing is left to do.
    bool step();
    void take(const QFileInfo &entry);

    QString m_next; ///< what the next step takes up, if not the next entry of the top folder
    std::stack<QDirIterator> m_folders;
    QTimer m_slices; ///< has no delay, and so needs no clock
};
