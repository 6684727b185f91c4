#include "ZipCreation.h"

#include "Files.h"

#include <zip.h>

namespace {

/// An archive of no entries is only its closing record, which libzip declines to write.
QByteArray emptyArchive()
{
    constexpr int closingRecordSize = 22;
    return QByteArray("PK\x05\x06").leftJustified(closingRecordSize, '\0');
}

} // namespace

ZipCreation::ZipCreation(QFileInfoList inputs, QString output)
    : m_inputs(std::move(inputs))
    , m_output(std::move(output))
{
}

ZipJob::Step ZipCreation::step()
{
    const int inputCount = int(m_inputs.size());
    if (++m_position < inputCount)
        return readInput(m_inputs.at(m_position));
    if (m_position > inputCount)
        return {Step::Complete};
    return writeArchive() ? Step{Step::FileDone, inputCount + 1, inputCount + 1}
                          : failure("Error can't write ZIP to disk");
}

ZipJob::Step ZipCreation::readInput(const QFileInfo &input)
{
    if (input.isDir())
        return {};

    QFile file(input.filePath());
    if (file.open(QIODevice::ReadOnly))
        m_entries << Entry{input.fileName().toUtf8(), file.readAll()};
    if (file.error() != QFile::NoError)
        return failure("Error : Can't read file ( " + input.fileName() + " )");
    return {Step::FileDone, m_position, int(m_inputs.size()) + 1};
}

bool ZipCreation::writeArchive() const
{
    if (m_entries.isEmpty())
        return Files::writeWhole(m_output, emptyArchive());

    Archive archive = open(m_output, ZIP_CREATE | ZIP_TRUNCATE);
    if (!archive)
        return false;
    for (const auto &[name, content] : m_entries) {
        zip_source_t *source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        if (zip_file_add(archive.get(), name.data(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source); // the archive only takes it on success
            return false;
        }
    }
    if (zip_close(archive.get()) != 0)
        return false;
    std::ignore = archive.release(); // closing has freed it
    return true;
}
