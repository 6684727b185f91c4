#pragma once

#include "Events.h"

#include <QObject>

class ShareData;

/// Extracts a simple ZIP file in one call, by walking its local headers. It cannot read entries
/// whose sizes follow their data; ZipManager can, and does not hold up the screen.
class ZIPDecoder : public QObject
{
    Q_OBJECT

public:
    explicit ZIPDecoder(ShareData &shareData, QObject *parent = nullptr);

    /// Both paths are relative to the application storage folder. Entries whose names lead out of
    /// `targetFolder` are passed over. The progress is kept in ShareData.
    void unzipFile(const QString &zipFile, const QString &targetFolder);

signals:
    /// UNZIP_COMPLETED, or UNZIP_FAILED if a file could not be read or written.
    void ended(const AListEvent &event);

private:
    bool unzip(const QString &zipPath, const QString &targetPath);

    ShareData &m_shareData;
};
