#pragma once

#include "ConnecterToken.h"
#include "HttpClient.h"
#include "ServiceEvents.h"

#include <QObject>

/// Trades the stored refresh token for a new pair, and stores that.
class ServiceToken : public QObject
{
    Q_OBJECT

public:
    explicit ServiceToken(const Platform &platform, const QString &folder = {},
                          QObject *parent = nullptr);

    /// The stored token, read anew at each call.
    std::optional<Token> token() const;

    /// Ends in tokenRefreshed() or fault(), at the latest after `deadline`. An empty `url` is the
    /// default address.
    void refreshToken(const QString &url = {},
                      std::chrono::milliseconds deadline = HttpRequest().deadline);

signals:
    void tokenRefreshed(const TokenResultEvent &event);
    void fault(const ServiceFaultEvent &event);

private:
    void handleResponse(const HttpResponse &response);
    void fail(const QString &message, int code = 0);

    const Platform &m_platform;
    ConnecterToken m_store;
};
