#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QIODevice;
class QTcpSocket;

struct ServerRequest
{
    QString path; ///< decoded, without the query
    QMap<QByteArray, QByteArray> headers; ///< by lower-case name
    QMap<QString, QString> fields; ///< of a form body
    bool isPost = false;
    quint16 port = 0; ///< the server's port on which it arrived

    /// The last segment of the path, such as "signin".
    QString name() const { return path.section(u'/', -1); }
};

struct ServerReply
{
    int status = 200;
    QByteArray body;
    QString file; ///< streamed in place of `body`, from where the request's Range says
    QByteArray contentType = "application/json";

    /// `members` with "code" 200.
    static ServerReply success(QJsonObject members = {});
    /// An error status, repeated as "code" in the body.
    static ServerReply refusal(int status, const QString &message);
};

/// One HTTP/1.1 request and its reply. It owns the connection, which is never kept alive, and
/// deletes itself when that closes.
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    HttpExchange(QTcpSocket *socket, QObject *parent);
    ~HttpExchange() override;

    const ServerRequest &request() const { return m_request; }

    /// Sends the headers and the body, or only the first `pauseAfter` bytes of it until resume().
    void send(const ServerReply &reply, std::optional<qint64> pauseAfter = {});
    void resume();
    /// Lets a paused body go on by `bytes`, and pause again.
    void sendMore(qint64 bytes);
    /// Whether all that may be sent so far has left for the network.
    bool isFlushed() const;
    /// Sends the headers, then `count` bytes one by one, one each `interval`, then the rest as
    /// send() does. A body of text is led by `count` blanks, which leave its JSON as it was.
    void drip(ServerReply reply, std::chrono::milliseconds interval, int count);
    /// Sends the headers, then the body at a steady `bytesPerSecond`, as a slow line brings it.
    void sendSteadily(const ServerReply &reply, qint64 bytesPerSecond);

    /// Closes the connection once what has been sent so far is out.
    void hangUp();

signals:
    void requestArrived();
    /// One byte of a drip is on its way.
    void dripped();

private:
    void read();
    bool readHead();
    void sendHead(int status, const QByteArray &contentType, const QByteArray &moreHeaders);
    void pump();

    QTcpSocket *m_socket;
    ServerRequest m_request;
    bool m_hasHead = false;
    std::unique_ptr<QIODevice> m_body;
    qint64 m_sent = 0;
    qint64 m_length = 0;
    qint64 m_allowed = 0; ///< less than m_length while a pause is wanted
    QTimer m_drip; ///< also of a steady reply
};
