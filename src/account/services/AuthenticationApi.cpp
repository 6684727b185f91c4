/*
 * Builds request addresses and bearer headers, and turns reply bodies into codes and messages that
 * the services can compare or show.
 */
#include "AuthenticationApi.h"

#include "Json.h"
#include "SqlRow.h"

namespace AuthenticationApi {

QString address(const QString &url, const QString &defaultBase, const QString &operation)
{
    // No slash is inserted, so `defaultBase` must end with one.
    return url.isEmpty() ? defaultBase + "authentication/authentication_api/" + operation : url;
}

HttpRequest request(const QString &url, const std::optional<Token> &token)
{
    HttpRequest request{url};
    if (token)
        request.headers["Authorization"] = "Bearer " + token->tkn_access_token.toUtf8();
    return request;
}

// Members are initialized in the order of their declaration, so `body` must stay first: the others
// read from it.
Reply::Reply(const QByteArray &text)
    : body(Json::parseObject(text).value_or(QJsonObject()))
    , code(Json::isGiven(body["code"]) ? Json::text(body["code"]) : QString())
    , number(toInteger(Json::number(body["code"])))
    , message(Json::text(body["message"]))
{
}

QString Reply::refusal() const
{
    // Both arguments are filled in together, so a "%2" inside the code is not replaced by the
    // message.
    return hasCode() ? QString("Error %1 : %2").arg(code, message) : generalFault;
}

QString Reply::tokenRefusal() const
{
    return hasCode() ? QString("Error : %1 : %2").arg(code, message) : generalFault;
}

} // namespace AuthenticationApi
