#pragma once

#include "HttpExchange.h"

#include <chrono>

class Clock;
class Records;

struct DemoAccount
{
    QString id;
    QString username;
    QString password;
    QString displayName;
};

/// Counted from the moment of issue; a negative one gives a token that has already expired.
struct TokenLifetimes
{
    std::chrono::seconds access = std::chrono::hours(2);
    std::chrono::seconds refresh = std::chrono::days(30);
};

struct IssuedTokens
{
    QString access;
    qint64 accessExpiry = 0; ///< seconds since 1970
    QString refresh;
    qint64 refreshExpiry = 0;
};

/// The accounts with their tokens, and the requests of the authentication API.
class Accounts
{
public:
    static inline const DemoAccount demo{"1001", "demo", "vocamo", "Mali Suksan"};
    static inline const DemoAccount second{"1002", "somchai", "seed+water", "Somchai Jaidee"};
    /// The only token of the partner's app that validation accepts, for any user name.
    static inline const QString partnerToken = "ostel-demo-token";
    /// Every account's picture, relative to the flashcard API's base.
    static inline const QString picturePath = "uploads/avatars/learner.png";

    Accounts(Records &records, const Clock &clock);

    /// The display names of all accounts by their ids.
    QMap<QString, QString> displayNames() const;

    /// A pair such as the sibling app would hand over.
    IssuedTokens issueTokens(const QString &userId, TokenLifetimes lifetimes = {});

    /// For the tokens of later sign-ins and refreshes.
    void setTokenLifetimes(TokenLifetimes lifetimes) { m_lifetimes = lifetimes; }

    ServerReply signIn(const ServerRequest &request);
    /// 401 for an unknown token, 419 for an expired one.
    ServerReply signInByToken(const ServerRequest &request);
    /// 401 for an unknown token, 410 for one that was used before, 419 for an expired one.
    ServerReply refreshToken(const ServerRequest &request);
    ServerReply validatePartnerUser(const ServerRequest &request);
    ServerReply checkSignIn(const ServerRequest &request) const;

private:
    QList<DemoAccount> all() const;
    ServerReply welcome(const QString &userId);
    QJsonObject newTokens(const QString &userId);
    bool hasExpired(const QJsonObject &token) const;

    Records &m_records;
    const Clock &m_clock;
    TokenLifetimes m_lifetimes;
};
