#pragma once

#include "DeckStore.h"
#include "HttpClient.h"

#include <QFile>

/// Streams a deck's package into the store, where it gets its name only once it is whole.
/// It ends with one finished() or failed(); destroying it first leaves nothing behind.
class PackageDownload : public QObject
{
    Q_OBJECT

public:
    PackageDownload(const ShareData &shareData, const QString &url);
    ~PackageDownload() override;

signals:
    /// Stays at 0 if the server gives no length.
    void progress(int percent);
    void finished();
    void failed();

private:
    void append(const QByteArray &chunk, qint64 loaded, qint64 total);
    void finish();
    void fail();
    void cleanUp();

    DeckStore m_store;
    QString m_name;
    QFile m_file;
    std::unique_ptr<HttpStream> m_stream;
};
