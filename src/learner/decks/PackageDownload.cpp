/*
 * Writes the chunks of an HTTP stream to a file in the work folder, which the store moves into
 * place at the end. Success and failure both go through cleanUp() before they emit, and the null
 * m_stream it leaves tells the destructor that nothing remains to be done.
 */
#include "PackageDownload.h"

#include "Files.h"
#include "ShareData.h"

PackageDownload::PackageDownload(const ShareData &shareData, const QString &url)
    : m_store(shareData)
    , m_name(DeckStore::packageName(url))
    , m_file(Files::child(m_store.freshWorkFolder(), m_name).value_or(QString()))
{
    if (m_file.fileName().isEmpty()
        || !Files::openToWrite(m_file, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Queued, because nobody can have connected to failed() while the constructor runs.
        QMetaObject::invokeMethod(this, &PackageDownload::fail, Qt::QueuedConnection);
        return;
    }
    m_stream = shareData.platform().http.get({url});
    connect(m_stream.get(), &HttpStream::received, this, &PackageDownload::append);
    connect(m_stream.get(), &HttpStream::finished, this, &PackageDownload::finish);
    connect(m_stream.get(), &HttpStream::failed, this, &PackageDownload::fail);
}

PackageDownload::~PackageDownload()
{
    if (m_stream)
        cleanUp();
}

void PackageDownload::append(const QByteArray &chunk, qint64 loaded, qint64 total)
{
    // A short write, as on a full disk, ends the load.
    if (m_file.write(chunk) != chunk.size())
        fail();
    else if (total > 0)
        emit progress(int(loaded * 100 / total));
}

void PackageDownload::finish()
{
    m_file.close();
    if (!m_store.admit(m_file.fileName(), m_name))
        return fail();
    cleanUp();
    emit finished();
}

void PackageDownload::fail()
{
    cleanUp();
    emit failed();
}

void PackageDownload::cleanUp()
{
    m_stream.reset();
    m_file.close();
    m_store.tidy();
}
