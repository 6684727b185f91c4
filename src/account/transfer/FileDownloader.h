#pragma once

#include "Event.h"
#include "HttpClient.h"

struct DownloadItem
{
    QString fromUrl;
    QString toFile;
};

struct FileDownloaderEvent : Event
{
    static inline const QString DOWNLOAD_COMPLETE = QStringLiteral("DownloadComplete");

    FileDownloaderEvent(QString type, QString url, QString file);
    QString toString() const;

    QString url;
    QString file;
};

/// Fetches files over HTTP. It asks only for the bytes that the local file lacks and appends them
/// as they arrive, so a download that was interrupted goes on where it stopped.
///
/// A run ends with completed() and downloadComplete() for its last file, or with ioError().
/// Starting a run stops the one that is under way.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    explicit FileDownloader(HttpClient &http, QObject *parent = nullptr);

    void download(const QString &url, const QString &file);

    /// Downloads the items one after the other, up to the first that fails. No items, no run.
    void multipleDownload(QList<DownloadItem> items);

    /// Ends the run silently. What has arrived stays in the file.
    void stop();

signals:
    void opened();
    void dataWritten();
    /// The counts are those of this transfer, without the bytes that the file had before.
    void progress(qint64 loaded, qint64 total);
    void completed();
    void downloadComplete(const FileDownloaderEvent &event);
    void ioError(const QString &reason);

private:
    void startNext();
    void handleHeaders(int status);
    void handleChunk(const QByteArray &chunk, qint64 loaded, qint64 total);
    bool isFileWhole() const;
    bool write(const QByteArray &bytes, QIODeviceBase::OpenModeFlag mode);
    void finish();
    void fail(const QString &reason);

    HttpClient &m_http;
    DownloadItem m_current;
    QList<DownloadItem> m_queue;
    std::unique_ptr<HttpStream> m_stream;
};
