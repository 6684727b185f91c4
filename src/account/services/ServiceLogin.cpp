#include "ServiceLogin.h"

#include "AuthenticationApi.h"
#include "Clock.h"
#include "ConnecterUser.h"
#include "Json.h"
#include "Platform.h"
#include "ServiceParameters.h"
#include "SystemData.h"

using namespace AuthenticationApi;

void ServiceLogin::login(const QString &appId, const QString &appSecret, const QString &username,
                         const QString &password, const QString &url, const QString &pictureBase)
{
    setLoading(false);
    const SystemData system(platform());
    send(address(url, platform().settings.partnerBase, "signin"),
         ServiceLoginParameter{{appId, appSecret}, username, password, system.UID(), system.OS()},
         signInHandler(pictureBase));
}

void ServiceLogin::loginByFacebook(const QString &appId, const QString &appSecret,
                                   const QString &facebookId, const QString &displayName,
                                   const QString &email, const QString &url)
{
    const SystemData system(platform());
    const ServiceFacebookLoginParameter parameter{
        {appId, appSecret}, facebookId, displayName, email, system.UID(), system.OS()};
    send(url, parameter, signInHandler());
}

void ServiceLogin::loginAsGuest()
{
    const QDateTime now = platform().clock.now();
    writeToLocal({
        .username = "guest" + QString::number(now.toMSecsSinceEpoch()),
        .user_display_name = "Guest",
        .user_registered = now,
        .user_last_visited = now,
        .user_activation = true,
        .user_active = true,
        .user_last_login = now,
    });
}

void ServiceLogin::checkLogin(const QString &appId, const QString &appSecret, int userId,
                              const QString &url)
{
    setLoading(false);
    const SystemData system(platform());
    send(address(url, platform().settings.partnerBase, "check_signin"),
         ServiceLoginCheckParameter{{appId, appSecret}, userId, system.UID(), system.OS()},
         [this](const HttpResponse &response) { handleCheck(response); });
}

std::optional<User> ServiceLogin::getLoggedInUser() const
{
    return ConnecterUser(platform(), folder()).readUser();
}

bool ServiceLogin::updateActivation(int userId)
{
    return ConnecterUser(platform(), folder()).updateUserActivation(userId);
}

void ServiceLogin::logout()
{
    clearData();
}

void ServiceLogin::announce(const User &user)
{
    emit result({LoginResultEvent::RESULT, user});
}

void ServiceLogin::handleCheck(const HttpResponse &response)
{
    const Reply reply(response.body);
    if (reply.is(Success))
        emit checkResult({CheckLoginResultEvent::RESULT, Json::isTruthy(reply.body["active"])});
    else if (reply.hasCode())
        fail(QString("Error : %1 : %2").arg(Json::text(reply.body["statusCode"]), reply.message));
    else
        fail(generalFault);
}
