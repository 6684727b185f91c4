#include "ServiceExternalAuthenication.h"

#include "AuthenticationApi.h"
#include "Platform.h"
#include "ServiceParameters.h"
#include "SystemData.h"

using AuthenticationApi::address;

void ServiceExternalAuthenication::signInByToken(const QString &apiAppId, const Token &token,
                                                 const QString &url, const QString &pictureBase)
{
    setLoading(true);
    borrowToken(token);
    const SystemData system(platform());
    send(address(url, platform().settings.authBase, "signin_by_token"),
         ServiceSignInByTokenParameter{{}, system.UID(), system.OS(), apiAppId},
         signInHandler(pictureBase), Notice::None);
}

void ServiceExternalAuthenication::validateOSTELUser(const QString &appId, const QString &appSecret,
                                                     const QString &username,
                                                     const QString &displayName, int organisationId,
                                                     const QString &accessToken, const QString &url)
{
    setLoading(true);
    borrowToken(std::nullopt); // the partner's own token travels in the body
    const ServiceValidateOSTELUserParameter parameter{
        {appId, appSecret}, username, displayName, organisationId, accessToken};
    send(address(url, platform().settings.partnerBase, "validate_ostel_user"), parameter,
         signInHandler());
}

void ServiceExternalAuthenication::announce(const User &user)
{
    emit externalAuthenicationResult({ExternalAuthenicationResultEvent::RESULT, user});
}
