#include "FileDownloader.h"

#include "Files.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

constexpr int wholeFileStatus = 200;
constexpr int rangeBeyondEndStatus = 416;

} // namespace

FileDownloaderEvent::FileDownloaderEvent(QString type, QString url, QString file)
    : Event(std::move(type), true)
    , url(std::move(url))
    , file(std::move(file))
{
}

QString FileDownloaderEvent::toString() const
{
    return QString("%1: %2 -> %3").arg(type, url, QUrl::fromLocalFile(file).toString());
}

FileDownloader::FileDownloader(HttpClient &http, QObject *parent)
    : QObject(parent)
    , m_http(http)
{
}

void FileDownloader::download(const QString &url, const QString &file)
{
    multipleDownload({{url, file}});
}

void FileDownloader::multipleDownload(QList<DownloadItem> items)
{
    stop();
    m_queue = std::move(items);
    if (!m_queue.isEmpty())
        startNext();
}

void FileDownloader::stop()
{
    m_stream.reset();
    m_queue.clear();
}

void FileDownloader::startNext()
{
    m_current = m_queue.takeFirst();
    const QByteArray range =
        "bytes=" + QByteArray::number(QFileInfo(m_current.toFile).size()) + '-';
    m_stream = m_http.get({m_current.fromUrl, {{"Range", range}}});

    connect(m_stream.get(), &HttpStream::opened, this, &FileDownloader::handleHeaders);
    connect(m_stream.get(), &HttpStream::received, this, &FileDownloader::handleChunk);
    connect(m_stream.get(), &HttpStream::finished, this, &FileDownloader::finish);
    connect(m_stream.get(), &HttpStream::failed, this, &FileDownloader::fail);
}

void FileDownloader::handleHeaders(int status)
{
    // A listener may stop the run or destroy the downloader; either takes the stream with it.
    const QPointer running(m_stream.get());
    emit opened();
    if (!running)
        return;

    if (status == wholeFileStatus) // the server ignored the range
        write({}, QIODevice::Truncate);
    else if (status == rangeBeyondEndStatus && isFileWhole())
        finish();
}

void FileDownloader::handleChunk(const QByteArray &chunk, qint64 loaded, qint64 total)
{
    const QPointer running(m_stream.get());
    if (write(chunk, QIODevice::Append))
        emit dataWritten();
    if (running)
        emit progress(loaded, total);
}

/// A server that has no bytes to add may state its file's length, as in "bytes */1000".
bool FileDownloader::isFileWhole() const
{
    const QFileInfo file(m_current.toFile);
    const QByteArray length = m_stream->header("Content-Range").split('/').last();
    return file.isFile() && (length.isEmpty() || length.toLongLong() == file.size());
}

/// Ends the run if the bytes cannot be written.
bool FileDownloader::write(const QByteArray &bytes, QIODeviceBase::OpenModeFlag mode)
{
    QFile file(m_current.toFile);
    const bool isWritten = Files::openToWrite(file, QIODevice::WriteOnly | mode)
                           && file.write(bytes) == bytes.size() && file.flush();
    if (!isWritten)
        fail("Cannot write " + file.fileName());
    return isWritten;
}

void FileDownloader::finish()
{
    if (!m_queue.isEmpty())
        return startNext();

    stop();
    const FileDownloaderEvent event(FileDownloaderEvent::DOWNLOAD_COMPLETE, m_current.fromUrl,
                                    m_current.toFile);
    const QPointer alive(this);
    emit completed();
    if (alive)
        emit downloadComplete(event);
}

void FileDownloader::fail(const QString &reason)
{
    stop();
    emit ioError(reason);
}
