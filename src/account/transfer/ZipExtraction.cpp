#include "ZipExtraction.h"

#include "Files.h"

#include <QDir>

#include <zip.h>

namespace {

constexpr qsizetype pieceSize = 64LL * 1024;

/// Where an entry goes; nothing for a folder, or for a name that would leave the destination.
std::optional<QString> targetOf(QString entryName, const QString &destination)
{
    entryName.replace(u'\\', u'/'); // some packers on Windows write their own separator
    if (entryName.endsWith(u'/'))
        return std::nullopt;
    return Files::inside(destination, QDir::cleanPath(entryName));
}

} // namespace

ZipExtraction::ZipExtraction(QString zipFile, QString destination)
    : m_zipFile(std::move(zipFile))
    , m_destination(std::move(destination))
    , m_entry(nullptr, zip_fclose)
    , m_piece(pieceSize, Qt::Uninitialized)
{
}

ZipExtraction::~ZipExtraction()
{
    if (m_output.isOpen())
        m_output.remove();
}

ZipJob::Step ZipExtraction::step()
{
    if (!m_archive)
        return load();
    if (m_entry)
        return copyPiece();
    return m_taken < m_total ? takeEntry() : Step{Step::Complete};
}

ZipJob::Step ZipExtraction::load()
{
    m_archive = open(m_zipFile, ZIP_RDONLY);
    if (!m_archive)
        return failure("Error : Can't load *.zip file");
    m_total = int(zip_get_num_entries(m_archive.get(), 0));
    return {};
}

ZipJob::Step ZipExtraction::takeEntry()
{
    const int index = m_taken++;
    m_entryName = QString::fromUtf8(zip_get_name(m_archive.get(), index, ZIP_FL_ENC_GUESS));
    const std::optional<QString> path = targetOf(m_entryName, m_destination);
    if (!path)
        return {};

    m_entry.reset(zip_fopen_index(m_archive.get(), index, 0));
    return m_entry && createFile(*path) ? Step() : entryFailure();
}

bool ZipExtraction::createFile(const QString &path)
{
    m_output.setFileName(path);
    return Files::openToWrite(m_output, QIODevice::WriteOnly | QIODevice::Unbuffered);
}

ZipJob::Step ZipExtraction::copyPiece()
{
    // The read that finds the end of an entry also verifies its checksum.
    const qint64 size = zip_fread(m_entry.get(), m_piece.data(), m_piece.size());
    if (size < 0)
        return entryFailure();
    if (size > 0)
        return m_output.write(m_piece.data(), size) == size ? Step() : entryFailure();

    m_entry.reset();
    m_output.close();
    return {Step::FileDone, m_taken, m_total};
}

ZipJob::Step ZipExtraction::entryFailure() const
{
    return failure("Error : Can't extract file ( " + m_entryName + " )");
}
