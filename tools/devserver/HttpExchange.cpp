#include "HttpExchange.h"

#include "HttpClient.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

namespace {

/// How much of a body waits in the socket's buffer at a time.
constexpr qint64 chunkSize = 256LL * 1024;

struct ByteRange
{
    qint64 first = 0;
    qint64 last = 0; ///< before `first` if no byte of the file lies in the range
};

/// Nothing for a header that is not a single range; the whole file then goes out.
std::optional<ByteRange> parseRange(const QByteArray &header, qint64 size)
{
    static const QRegularExpression pattern(R"(^bytes=(?!-$)(\d*)-(\d*)$)");
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch())
        return std::nullopt;

    const QString from = match.captured(1);
    const QString to = match.captured(2);
    if (from.isEmpty())
        return ByteRange{std::max<qint64>(0, size - to.toLongLong()), size - 1};
    return ByteRange{from.toLongLong(),
                     to.isEmpty() ? size - 1 : std::min(to.toLongLong(), size - 1)};
}

std::unique_ptr<QIODevice> bodyOf(const ServerReply &reply)
{
    if (!reply.file.isEmpty())
        return std::make_unique<QFile>(reply.file);
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(reply.body);
    return buffer;
}

} // namespace

ServerReply ServerReply::success(QJsonObject members)
{
    members["code"] = 200;
    return {.body = QJsonDocument(members).toJson(QJsonDocument::Compact)};
}

ServerReply ServerReply::refusal(int status, const QString &message)
{
    const QJsonObject members{{"code", status}, {"message", message}};
    return {.status = status, .body = QJsonDocument(members).toJson(QJsonDocument::Compact)};
}

HttpExchange::HttpExchange(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_request.port = socket->localPort();
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &HttpExchange::read);
    connect(socket, &QTcpSocket::bytesWritten, this, &HttpExchange::pump);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

HttpExchange::~HttpExchange()
{
    m_socket->disconnect(this);
    m_socket->abort();
}

void HttpExchange::send(const ServerReply &reply, std::optional<qint64> pauseAfter)
{
    m_body = bodyOf(reply);
    if (!m_body->open(QIODevice::ReadOnly))
        return send(ServerReply::refusal(404, "Not found"), pauseAfter);

    const qint64 size = m_body->size();
    const auto range = parseRange(m_request.headers.value("range"), size);
    if (reply.file.isEmpty() || !range) {
        m_length = size;
        sendHead(reply.status, reply.contentType, {});
    } else if (range->first <= range->last) {
        m_length = range->last - range->first + 1;
        m_body->seek(range->first);
        const QString header = "Content-Range: bytes %1-%2/%3\r\n";
        sendHead(206, reply.contentType,
                 header.arg(range->first).arg(range->last).arg(size).toLatin1());
    } else {
        sendHead(416, reply.contentType,
                 "Content-Range: bytes */" + QByteArray::number(size) + "\r\n");
    }
    m_allowed = std::min(pauseAfter.value_or(m_length), m_length);
    pump();
}

void HttpExchange::resume()
{
    m_drip.stop();
    m_allowed = m_length;
    pump();
}

void HttpExchange::sendMore(qint64 bytes)
{
    m_allowed = std::min(m_allowed + bytes, m_length);
    pump();
}

bool HttpExchange::isFlushed() const
{
    return m_sent == m_allowed && m_socket->bytesToWrite() == 0;
}

void HttpExchange::drip(ServerReply reply, std::chrono::milliseconds interval, int count)
{
    if (reply.file.isEmpty())
        reply.body.prepend(QByteArray(count, ' '));
    send(reply, 0);

    // Real time, since the bytes go through real sockets.
    m_drip.setInterval(interval);
    connect(&m_drip, &QTimer::timeout, this, [this, count] {
        if (m_allowed == m_length || m_allowed >= count)
            return resume();
        ++m_allowed;
        pump();
        emit dripped();
    });
    m_drip.start();
}

void HttpExchange::sendSteadily(const ServerReply &reply, qint64 bytesPerSecond)
{
    send(reply, 0);

    constexpr std::chrono::milliseconds tick(100);
    const qint64 perTick = std::max<qint64>(1, bytesPerSecond * tick.count() / 1000);
    m_drip.setInterval(tick);
    connect(&m_drip, &QTimer::timeout, this, [this, perTick] {
        if (m_allowed + perTick >= m_length)
            return resume();
        sendMore(perTick);
    });
    m_drip.start();
}

void HttpExchange::hangUp()
{
    m_length = m_allowed;
    if (m_body)
        pump();
    else
        m_socket->disconnectFromHost();
}

void HttpExchange::read()
{
    if (!readHead())
        return;
    const qint64 length = m_request.headers.value("content-length").toUInt();
    if (m_socket->bytesAvailable() < length)
        return;

    m_request.fields = decodeForm(m_socket->read(length));
    disconnect(m_socket, &QTcpSocket::readyRead, this, nullptr);
    emit requestArrived();
}

/// Takes the lines that have arrived. True once the empty line after the headers is among them.
bool HttpExchange::readHead()
{
    while (!m_hasHead && m_socket->canReadLine()) {
        const QByteArray line = m_socket->readLine().trimmed();
        if (line.isEmpty()) {
            m_hasHead = true;
        } else if (m_request.path.isEmpty()) {
            m_request.isPost = line.startsWith("POST ");
            m_request.path = QUrl::fromEncoded(line.split(' ').value(1)).path();
        } else {
            const qsizetype colon = line.indexOf(':');
            m_request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
        }
    }
    return m_hasHead;
}

void HttpExchange::sendHead(int status, const QByteArray &contentType,
                            const QByteArray &moreHeaders)
{
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error")
                    + "\r\nConnection: close\r\nContent-Type: " + contentType
                    + "\r\nContent-Length: " + QByteArray::number(m_length) + "\r\n" + moreHeaders
                    + "\r\n");
}

/// Tops up the socket's buffer, and closes the connection after the last byte.
void HttpExchange::pump()
{
    if (!m_body || m_socket->state() != QAbstractSocket::ConnectedState)
        return;

    while (m_sent < m_allowed && m_socket->bytesToWrite() < chunkSize) {
        const QByteArray chunk = m_body->read(std::min(chunkSize, m_allowed - m_sent));
        if (chunk.isEmpty()) // the file has shrunk
            m_length = m_allowed = m_sent;
        m_socket->write(chunk);
        m_sent += chunk.size();
    }
    if (m_sent == m_length)
        m_socket->disconnectFromHost();
}
