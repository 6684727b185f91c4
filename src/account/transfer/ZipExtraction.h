#pragma once

#include "ZipJob.h"

#include <QFile>

struct zip_file;

/// Writes an archive's entries below a folder, a bounded piece in each step. It makes only plain
/// files, never links, and leaves none half written, even when it is destroyed on the way.
class ZipExtraction final : public ZipJob
{
public:
    ZipExtraction(QString zipFile, QString destination);
    ~ZipExtraction() override;

    Step step() override;

private:
    Step load();
    Step takeEntry();
    bool createFile(const QString &path);
    Step copyPiece();
    Step entryFailure() const;

    QString m_zipFile;
    QString m_destination;
    Archive m_archive;
    int m_taken = 0;
    int m_total = 0;

    QString m_entryName;
    std::unique_ptr<zip_file, int (*)(zip_file *)> m_entry; ///< null between two entries
    QFile m_output; ///< open until its entry is whole
    QByteArray m_piece;
};
