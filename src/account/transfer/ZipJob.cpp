#include "ZipJob.h"

#include <QFile>

#include <zip.h>

void ZipJob::Discard::operator()(zip *archive) const
{
    zip_discard(archive);
}

ZipJob::Archive ZipJob::open(const QString &path, int flags)
{
    return Archive(zip_open(QFile::encodeName(path).data(), flags, nullptr));
}
