#include "ServiceToken.h"

#include "AuthenticationApi.h"
#include "Platform.h"
#include "ServiceParameters.h"
#include "SystemData.h"

using namespace AuthenticationApi;

ServiceToken::ServiceToken(const Platform &platform, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_store(platform, folder)
{
}

std::optional<Token> ServiceToken::token() const
{
    return m_store.getToken();
}

void ServiceToken::refreshToken(const QString &url, std::chrono::milliseconds deadline)
{
    const std::optional<Token> stored = token();
    if (!stored)
        return fail(generalFault);

    const RefreshTokenParameter parameter(SystemData(m_platform), stored->tkn_refresh_token);
    HttpRequest refresh =
        request(address(url, m_platform.settings.authBase, "refresh_token"), stored);
    refresh.deadline = deadline;
    m_platform.http.post(refresh, parameter.form(), this,
                         [this](const HttpResponse &response) { handleResponse(response); });
}

void ServiceToken::handleResponse(const HttpResponse &response)
{
    const Reply reply(response.body);
    if (!response.ok)
        return fail(reply.tokenRefusal(), reply.number);
    if (!reply.is(Success))
        return fail(reply.refusal());
    if (!reply.body["tokens"].isObject())
        return fail(generalFault);

    const Token renewed = Token::fromReply(reply.body["tokens"].toObject());
    if (!m_store.insertToken(renewed))
        return fail(storeFault);
    emit tokenRefreshed({TokenResultEvent::REFRESHED, renewed});
}

void ServiceToken::fail(const QString &message, int code)
{
    emit fault({ServiceFaultEvent::FAULT, message, code});
}
