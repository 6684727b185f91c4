#pragma once

#include <QString>

#include <limits>

class QDateTime;
class QJsonObject;
class QJsonValue;

/// The account's pair of tokens. The expiries are seconds since 1970.
struct Token
{
    enum Status { EXPIRED = 0, ALIVE = 1, ALLOW_REFRESH = 2, EMPTY = 3 };

    /// The expiry of a token that came without one.
    static constexpr double never = std::numeric_limits<double>::infinity();

    QString tkn_access_token;
    double tkn_access_token_expired = never;
    QString tkn_refresh_token;
    double tkn_refresh_token_expired = never;

    /// From the `tokens` object of a sign-in or refresh reply.
    static Token fromReply(const QJsonObject &tokens);

    /// A number or a text that holds one; anything else is `never`.
    static double expiryFrom(const QJsonValue &value);

    Status status(const QDateTime &now) const;

    bool operator==(const Token &) const = default;
};
