#pragma once

#include "SignInService.h"

/// Signs in and out with the learner's own credentials. An empty `url` is the default address.
class ServiceLogin : public SignInService
{
    Q_OBJECT

public:
    using SignInService::SignInService;

    void login(const QString &appId, const QString &appSecret, const QString &username,
               const QString &password, const QString &url = {}, const QString &pictureBase = {});

    /// There is no default address for this one.
    void loginByFacebook(const QString &appId, const QString &appSecret, const QString &facebookId,
                         const QString &displayName, const QString &email, const QString &url);

    /// Stores a made-up account without asking the server.
    void loginAsGuest();

    /// Asks whether the user is still signed in on this device; the answer is checkResult().
    void checkLogin(const QString &appId, const QString &appSecret, int userId,
                    const QString &url = {});

    std::optional<User> getLoggedInUser() const;
    bool updateActivation(int userId);

    /// Empties the core tables. The server is not told.
    void logout();

signals:
    void result(const LoginResultEvent &event);
    void checkResult(const CheckLoginResultEvent &event);

private:
    void announce(const User &user) override;
    void handleCheck(const HttpResponse &response);
};
