/*
 * Builds token pairs from server replies and classifies them by their expiry times, with the clock
 * supplied by the caller.
 */
#include "Token.h"

#include "Json.h"

#include <QDateTime>

Token Token::fromReply(const QJsonObject &tokens)
{
    return {Json::text(tokens["access_token"]), expiryFrom(tokens["access_token_expired"]),
            Json::text(tokens["refresh_token"]), expiryFrom(tokens["refresh_token_expired"])};
}

double Token::expiryFrom(const QJsonValue &value)
{
    return Json::numberIn(value).value_or(never);
}

Token::Status Token::status(const QDateTime &now) const
{
    if (tkn_access_token.isEmpty())
        return EMPTY;

    const double seconds = double(now.toMSecsSinceEpoch()) / 1000;
    // The comparison is strict, so a token that expires exactly now is still alive. An expiry of
    // `never` is infinite and cannot be less than the present.
    if (tkn_access_token_expired < seconds)
        return tkn_refresh_token_expired < seconds ? EXPIRED : ALLOW_REFRESH;
    return ALIVE;
}
