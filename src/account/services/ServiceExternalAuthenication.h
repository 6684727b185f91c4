#pragma once

#include "SignInService.h"

/// Signs in a learner whom another app has handed over. An empty `url` is the default address.
/// The learner may be another than the stored account, so neither sign-in sends, renews or signs
/// out the stored token: the stored account changes only when a sign-in succeeds.
class ServiceExternalAuthenication : public SignInService
{
    Q_OBJECT

public:
    using SignInService::SignInService;

    /// Signs in with a token of the sibling app. That token is never stored, only the reply's.
    void signInByToken(const QString &apiAppId, const Token &token, const QString &url = {},
                       const QString &pictureBase = {});

    /// Has the server check `accessToken` with the partner that issued it.
    void validateOSTELUser(const QString &appId, const QString &appSecret, const QString &username,
                           const QString &displayName, int organisationId,
                           const QString &accessToken, const QString &url = {});

signals:
    void externalAuthenicationResult(const ExternalAuthenicationResultEvent &event);

private:
    void announce(const User &user) override;
};
