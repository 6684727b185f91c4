#include "SignInService.h"

#include "AuthenticationApi.h"
#include "Clock.h"
#include "ConnecterToken.h"
#include "ConnecterUser.h"
#include "Json.h"
#include "Platform.h"

using namespace AuthenticationApi;

namespace {

bool namesAnAccount(const QJsonValue &user)
{
    return Json::number(user["user_id"]) != 0 || Json::isTruthy(user["username"]);
}

} // namespace

HttpClient::ResponseHandler SignInService::signInHandler(const QString &pictureBase)
{
    return
        [this, pictureBase](const HttpResponse &response) { handleSignIn(response, pictureBase); };
}

void SignInService::handleSignIn(const HttpResponse &response, const QString &pictureBase)
{
    const Reply reply(response.body);
    const bool isAccepted = reply.hasCode() ? reply.is(Success) : response.status != 0;
    if (!isAccepted)
        return fail(reply.refusal());
    if (!namesAnAccount(reply.body["user"]))
        return fail(generalFault);

    User user = User::fromReply(reply.body, platform().clock.now());
    user.downloadThumbnail(platform(), pictureBase);

    const QJsonValue tokens = reply.body["tokens"];
    writeToLocal(user, tokens.isObject() ? std::optional(Token::fromReply(tokens.toObject()))
                                         : std::nullopt);
}

void SignInService::writeToLocal(const User &user, const std::optional<Token> &token)
{
    ConnecterUser users(platform(), folder());
    if (!users.insertUser(user))
        return fail(storeFault);
    if (token && !ConnecterToken(platform(), folder()).insertToken(*token)) {
        users.clearUser();
        return fail(storeFault);
    }
    announce(user);
}
