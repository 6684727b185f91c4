#pragma once

#include "CoreService.h"

/// The base of the sign-ins. They ask in different ways, but all get the same reply, whose account
/// and tokens replace the stored ones.
class SignInService : public CoreService
{
    Q_OBJECT

public:
    using CoreService::CoreService;

protected:
    /// The handler for the answer to a sign-in. The account's picture is fetched from
    /// `pictureBase`, or from the default base if that is empty.
    HttpClient::ResponseHandler signInHandler(const QString &pictureBase = {});

    /// Stores the account and, if there is one, its token; then ends in announce() or a fault.
    void writeToLocal(const User &user, const std::optional<Token> &token = {});

private:
    virtual void announce(const User &user) = 0;

    void handleSignIn(const HttpResponse &response, const QString &pictureBase);
};
