#pragma once

#include <QList>
#include <QString>

#include <sys/stat.h>

struct ZipEntry
{
    QByteArray name;
    QByteArray content = "content";
    quint32 mode = S_IFREG | 0644;
    bool isDeflated = false; ///< left as it is, a test can find and damage its bytes
};

/// Writes an archive whose entries may have any name, making its folders.
void writeZip(const QString &path, const QList<ZipEntry> &entries);
