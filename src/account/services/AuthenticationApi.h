#pragma once

// What all requests to the authentication API have in common.

#include "HttpClient.h"
#include "Token.h"

#include <QJsonObject>

#include <optional>

namespace AuthenticationApi {

inline const QString generalFault =
    QStringLiteral("Error : Unknow error, Please check your internet connection.");
inline const QString storeFault = QStringLiteral("Error : Cannot write local content.");

/// The codes in a reply's body. The HTTP status only tells an answer from a failure.
enum Code { Success = 200, Unauthorized = 401, Gone = 410, AccessExpired = 419 };

/// `url` or, if that is empty, the address of `operation` below `defaultBase`.
QString address(const QString &url, const QString &defaultBase, const QString &operation);

/// A request that carries the access token, if there is one, as its bearer token.
HttpRequest request(const QString &url, const std::optional<Token> &token);

/// The body of an answer or of a failure. One that is not JSON is empty and has no code.
struct Reply
{
    explicit Reply(const QByteArray &text);

    bool hasCode() const { return !code.isEmpty(); }
    bool is(Code wanted) const { return number == wanted; }

    /// "Error <code> : <message>", or the general fault text if there is no code.
    QString refusal() const;
    /// "Error : <code> : <message>", or the general fault text if there is no code.
    QString tokenRefusal() const;

    const QJsonObject body;
    const QString code; ///< as the server wrote it, for messages
    const int number; ///< the code's number, 0 if there is none
    const QString message;
};

} // namespace AuthenticationApi
