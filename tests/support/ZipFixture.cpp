/*
 * Builds zip archives for tests with libzip, giving each entry the name, Unix mode and compression
 * that the caller chose.
 */
#include "ZipFixture.h"

#include "Testing.h"

#include <QDir>

#include <zip.h>

void writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    QDir().mkpath(QFileInfo(path).path());
    zip_t *archive = zip_open(qPrintable(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto &[name, content, mode, isDeflated] : entries) {
        // The final 0 leaves the buffer with its owner; `entries` must live until `zip_close`,
        // which reads it.
        zip_source_t *source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.data(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, index, isDeflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        // The Unix mode belongs in the upper 16 bits: 0100644 becomes 0x81A40000.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}
