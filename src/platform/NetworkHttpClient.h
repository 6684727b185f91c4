/*
 * Posts forms through send() and streams downloads through get(). Both build their request in
 * prepare() and share one network manager, which network() creates when it is first needed.
 */
#pragma once

#include "HttpClient.h"

class Clock;
class QNetworkAccessManager;
class QNetworkRequest;

/// HTTP over real sockets. TLS is always verified, against the system's certificates and `caFile`.
class NetworkHttpClient final : public HttpClient
{
public:
    explicit NetworkHttpClient(Clock &clock, QString caFile = {});
    ~NetworkHttpClient() override;

    std::unique_ptr<HttpStream> get(const HttpRequest &request) override;

protected:
    void send(const HttpRequest &request, const FormFields &fields, QObject *context,
              Arrival arrived, ResponseHandler handler) override;

private:
    QNetworkAccessManager &network();
    QNetworkRequest prepare(const HttpRequest &request) const;

    // Held by reference, so the clock must outlive the client.
    Clock &m_clock;
    QString m_caFile;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
