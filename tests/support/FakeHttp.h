#pragma once

#include "HttpClient.h"

#include <QPointer>

/// A network that holds each request until the test answers it.
/// A request that the test never takes fails the test.
class FakeHttp final : public HttpClient
{
public:
    /// A post gives up when `clock` reaches its deadline, or when its reply falls behind its pace.
    using HttpClient::HttpClient;

    struct Call
    {
        HttpRequest request;
        QMap<QString, QString> fields;
        QPointer<QObject> context; ///< null once the sender, the deadline or the pace gave up
        ResponseHandler handler; ///< empty for a GET
        Arrival arrival; ///< empty for a GET

        /// Lets `bytes` more of a POST's reply arrive, as the network reports them, but does not
        /// end it.
        void receive(qint64 bytes) const;

        /// Answers a POST or, in one piece, a GET. A status of 0 is a missing connection.
        void answer(const QByteArray &body, int status = 200) const;
        void fail() const { answer({}, 0); }

        /// A GET's stream, for a test that emits its signals one by one.
        HttpStream *stream() const { return qobject_cast<HttpStream *>(context); }
    };

    ~FakeHttp() override;

    std::unique_ptr<HttpStream> get(const HttpRequest &request) override;

    /// Takes the oldest request whose address ends in `path`. Fails the test if there is none.
    Call take(const QString &path);
    bool isIdle() const { return m_calls.isEmpty(); }

protected:
    void send(const HttpRequest &request, const FormFields &fields, QObject *context,
              Arrival arrived, ResponseHandler handler) override;

private:
    QList<Call> m_calls;
};
