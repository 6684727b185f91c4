#pragma once

#include "HttpClient.h"
#include "ServiceEvents.h"

#include <optional>

struct Platform;

/// The base of the services that talk to the authentication API. It adds the bearer token to a
/// request, renews the token when needed, and signs the account out when it cannot be renewed.
///
/// A request ends exactly once, possibly before the call returns: in the subclass's result, in
/// fault(), or in CoreModelLocator::tokenExpired(). It ends within the deadline of one post,
/// however many posts a renewal of the token adds. A service carries one request at a time, so
/// a new one, like the service's destruction, silently drops the one that is under way.
class CoreService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)

public:
    /// Reads the stored token. Empty texts select the default folder and refresh address.
    explicit CoreService(const Platform &platform, QString folder = {}, QString refreshUrl = {},
                         QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    void setLoading(bool loading);

signals:
    void invoke(const ServiceInvokeEvent &event);
    void fault(const ServiceFaultEvent &event);
    void loadingChanged();
    void tokenChanged();

protected:
    enum class Notice { Invoke, None };

    /// Posts one of the records of ServiceParameters.h. `onAnswer` gets a response that succeeded.
    template<typename Parameter>
    void send(const QString &url, const Parameter &parameter, HttpClient::ResponseHandler onAnswer,
              Notice notice = Notice::Invoke)
    {
        start({url, parameter.form(), parameter.hasCredentials(), std::move(onAnswer), notice});
    }

    void fail(const QString &message, int code = 0);

    /// Empties the core tables one by one, and stops with false at the first that fails.
    bool clearData();

    const Platform &platform() const { return m_platform; }
    QString folder() const { return m_folder; }
    std::optional<Token> token() const { return m_token; }
    void setToken(const std::optional<Token> &token);
    /// Holds `token`, or none, in place of the stored one, for a sign-in that may be another
    /// account's than the stored one. Only the stored token can be renewed, and only its death
    /// signs the stored account out: a token held this way that cannot be used ends its request in
    /// fault(), with an empty message if it had expired before it was sent.
    void borrowToken(const std::optional<Token> &token);

private:
    struct Request
    {
        QString url;
        FormFields fields;
        bool hasCredentials = false;
        HttpClient::ResponseHandler onAnswer;
        Notice notice = Notice::None;
        bool isRepeated = false;
        std::chrono::milliseconds due{}; ///< the clock's uptime by which it has ended
    };

    void start(Request request);
    /// What is left of the request's time, for its next post.
    std::chrono::milliseconds timeLeft() const;
    void post();
    void handleResponse(const HttpResponse &response);
    void refreshToken();
    void handleRefreshFault(const ServiceFaultEvent &event);
    void expire();

    const Platform &m_platform;
    QString m_folder;
    QString m_refreshUrl;
    std::optional<Token> m_token;
    bool m_isBorrowed = false; ///< m_token is not the stored token
    QString m_expiryMessage;
    bool m_loading = false;
    Request m_request;
    std::unique_ptr<QObject> m_traffic; ///< the context of the request and of its refresh
};
