#include "NetworkHttpClient.h"

#include "Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

namespace {

/// The most that a download holds in memory; the socket waits while this much is unread.
constexpr qint64 streamBufferSize = 256LL * 1024;

int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

/// 0 if the headers give none.
qint64 announcedLength(const QNetworkReply &reply)
{
    return reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
}

bool endedWell(const QNetworkReply &reply, qint64 bodyLength)
{
    return reply.error() == QNetworkReply::NoError && isSuccess(statusOf(reply))
           && bodyLength >= announcedLength(reply);
}

/// Aborts `reply` when no byte has moved for `timeout`.
void abortOnStall(QNetworkReply *reply, Clock &clock, std::chrono::milliseconds timeout)
{
    auto *watchdog = new Timer(clock, reply);
    const auto rewind = [watchdog, timeout] { watchdog->startOnce(timeout); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, watchdog, rewind);
    QObject::connect(reply, &QNetworkReply::readyRead, watchdog, rewind);
    QObject::connect(watchdog, &Timer::timeout, reply, &QNetworkReply::abort);
    rewind();
}

/// A body that cannot be rewound. Qt would otherwise post it again, unasked, when the connection
/// drops before the answer, and the server might count an upload twice.
class SendOnceBody final : public QIODevice
{
public:
    explicit SendOnceBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return m_bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(m_bytes.cbegin() + pos(), count, data);
        return count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

class NetworkStream final : public HttpStream
{
public:
    explicit NetworkStream(QNetworkReply *reply)
        : m_reply(reply)
    {
        reply->setReadBufferSize(streamBufferSize);
        connect(reply, &QNetworkReply::readyRead, this, &NetworkStream::deliver);
        connect(reply, &QNetworkReply::finished, this, &NetworkStream::end);
    }

    ~NetworkStream() override
    {
        if (!m_reply)
            return;
        // Aborting has to wait: this may be running inside one of the reply's signals.
        m_reply->disconnect(this);
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
        m_reply->deleteLater();
    }

    QByteArray header(const QByteArray &name) const override { return m_reply->rawHeader(name); }

private:
    /// Passes on what has arrived. False if a listener destroyed the stream.
    bool deliver()
    {
        const QPointer alive(this);
        const int status = statusOf(*m_reply);
        const qint64 total = announcedLength(*m_reply);
        if (status != 0 && !std::exchange(m_opened, true))
            emit opened(status, total);

        while (alive && m_reply->isOpen() && m_reply->bytesAvailable() > 0) {
            const QByteArray chunk = m_reply->read(streamBufferSize);
            m_loaded += chunk.size();
            if (isSuccess(status))
                emit received(chunk, m_loaded, total);
        }
        return alive;
    }

    void end()
    {
        if (!deliver())
            return;
        if (endedWell(*m_reply, m_loaded))
            emit finished();
        else
            emit failed(m_reply->errorString());
    }

    QPointer<QNetworkReply> m_reply;
    qint64 m_loaded = 0;
    bool m_opened = false;
};

} // namespace

NetworkHttpClient::NetworkHttpClient(Clock &clock, QString caFile)
    : HttpClient(clock)
    , m_clock(clock)
    , m_caFile(std::move(caFile))
{
}

NetworkHttpClient::~NetworkHttpClient() = default;

void NetworkHttpClient::send(const HttpRequest &request, const FormFields &fields, QObject *context,
                             Arrival arrived, ResponseHandler handler)
{
    QNetworkRequest form = prepare(request);
    form.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A form carries credentials, which must not follow a redirect to another host.
    form.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::SameOriginRedirectPolicy);

    auto *body = new SendOnceBody(encodeForm(fields));
    QNetworkReply *reply = network().post(form, body);
    body->setParent(reply);
    abortOnStall(reply, m_clock, request.timeout);
    QObject::connect(context, &QObject::destroyed, reply, &QObject::deleteLater);
    // Nothing reads the body before its end, so what is available is what has arrived. Unlike
    // readyRead(), Qt's progress signal holds back pieces that come close together.
    QObject::connect(reply, &QNetworkReply::readyRead, context,
                     [reply, arrived = std::move(arrived), counted = qint64(0)]() mutable {
                         const qint64 available = reply->bytesAvailable();
                         if (available > counted)
                             arrived(available - std::exchange(counted, available));
                     });
    QObject::connect(
        reply, &QNetworkReply::finished, context, [reply, handler = std::move(handler)] {
            reply->deleteLater();
            const QByteArray text = reply->isOpen() ? reply->readAll() : QByteArray();
            handler(
                {.ok = endedWell(*reply, text.size()), .status = statusOf(*reply), .body = text});
        });
}

std::unique_ptr<HttpStream> NetworkHttpClient::get(const HttpRequest &request)
{
    QNetworkRequest download = prepare(request);
    download.setRawHeader("Accept-Encoding", "identity"); // lengths and ranges count file bytes

    QNetworkReply *reply = network().get(download);
    abortOnStall(reply, m_clock, request.timeout);
    return std::make_unique<NetworkStream>(reply);
}

/// Made on first use, since most starts of the app send nothing.
QNetworkAccessManager &NetworkHttpClient::network()
{
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setProxy(QNetworkProxy::NoProxy);
    }
    return *m_network;
}

QNetworkRequest NetworkHttpClient::prepare(const HttpRequest &request) const
{
    // Qt would also read file: and qrc: addresses. Without an address the request fails.
    const QUrl url(request.url);
    const bool isSecure = url.scheme() == "https";
    QNetworkRequest prepared(isSecure || url.scheme() == "http" ? url : QUrl());

    // A form is sent only once, so it must not meet a kept connection that has died meanwhile.
    prepared.setRawHeader("Connection", "close");
    for (const auto &[name, value] : request.headers.asKeyValueRange())
        prepared.setRawHeader(name, value.simplified()); // no line break can start another header
    if (isSecure && !m_caFile.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_caFile);
        prepared.setSslConfiguration(tls);
    }
    return prepared;
}
