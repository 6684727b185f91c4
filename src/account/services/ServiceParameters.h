#pragma once

// The bodies of the authentication API's requests. form() gives each field under its own name.

#include "HttpClient.h"

class SystemData;

struct ServiceParameter
{
    QString app_id;
    QString app_secret;

    bool hasCredentials() const { return !app_id.isEmpty() && !app_secret.isEmpty(); }

protected:
    /// `fields`, after the application's credentials if it has both.
    FormFields withCredentials(const FormFields &fields) const;
};

struct ServiceLoginParameter : ServiceParameter
{
    QString username;
    QString password;
    QString mac_address;
    QString platform;

    FormFields form() const;
};

struct ServiceLoginCheckParameter : ServiceParameter
{
    int user_id = 0;
    QString mac_address;
    QString platform;

    FormFields form() const;
};

struct ServiceFacebookLoginParameter : ServiceParameter
{
    QString facebook_id;
    QString user_display_name;
    QString user_email;
    QString mac_address;
    QString platform;

    FormFields form() const;
};

struct ServiceSignInByTokenParameter : ServiceParameter
{
    QString mac_address;
    QString platform;
    QString api_app_id;

    FormFields form() const;
};

struct ServiceValidateOSTELUserParameter : ServiceParameter
{
    QString username;
    QString user_display_name;
    int fac_id = 0;
    QString access_token;

    FormFields form() const;
};

struct RefreshTokenParameter
{
    /// `system` fills in the device id and the platform name where they are not given.
    RefreshTokenParameter(const SystemData &system, QString refreshToken,
                          const QString &deviceId = {}, const QString &platformName = {});

    QString refresh_token;
    QString mac_address;
    QString platform;

    FormFields form() const;
};
