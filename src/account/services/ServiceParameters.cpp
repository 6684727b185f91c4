#include "ServiceParameters.h"

#include "SystemData.h"

FormFields ServiceParameter::withCredentials(const FormFields &fields) const
{
    if (!hasCredentials())
        return fields;
    return FormFields{{"app_id", app_id}, {"app_secret", app_secret}} + fields;
}

FormFields ServiceLoginParameter::form() const
{
    return withCredentials({{"username", username},
                            {"password", password},
                            {"mac_address", mac_address},
                            {"platform", platform}});
}

FormFields ServiceLoginCheckParameter::form() const
{
    return withCredentials({{"user_id", QString::number(user_id)},
                            {"mac_address", mac_address},
                            {"platform", platform}});
}

FormFields ServiceFacebookLoginParameter::form() const
{
    return withCredentials({{"user_display_name", user_display_name},
                            {"facebook_id", facebook_id},
                            {"user_email", user_email},
                            {"mac_address", mac_address},
                            {"platform", platform}});
}

FormFields ServiceSignInByTokenParameter::form() const
{
    return withCredentials(
        {{"api_app_id", api_app_id}, {"mac_address", mac_address}, {"platform", platform}});
}

FormFields ServiceValidateOSTELUserParameter::form() const
{
    return withCredentials({{"username", username},
                            {"user_display_name", user_display_name},
                            {"fac_id", QString::number(fac_id)},
                            {"access_token", access_token}});
}

RefreshTokenParameter::RefreshTokenParameter(const SystemData &system, QString refreshToken,
                                             const QString &deviceId, const QString &platformName)
    : refresh_token(std::move(refreshToken))
    , mac_address(deviceId.isEmpty() ? system.UID() : deviceId)
    , platform(platformName.isEmpty() ? system.OS() : platformName)
{
}

FormFields RefreshTokenParameter::form() const
{
    return {{"refresh_token", refresh_token}, {"mac_address", mac_address}, {"platform", platform}};
}
