#include "HandOff.h"

#include "Json.h"
#include "SqlRow.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array ostelTexts{"token", "userName", "firstNameEN", "lastNameEN"};

} // namespace

HandOff::HandOff(QJsonObject object)
    : m_object(std::move(object))
{
}

HandOff::Source HandOff::source() const
{
    if (!Json::isTruthy(m_object["type"]))
        return Source::Missing;
    const QString type = Json::text(m_object["type"]).toUpper();
    if (type == "TVK")
        return Source::Orvane;
    return type == "OSTEL" ? Source::Ostel : Source::Unknown;
}

bool HandOff::isFromKnownApp() const
{
    return source() == Source::Orvane || source() == Source::Ostel;
}

bool HandOff::isFor(const QString &username) const
{
    const bool isOstel = source() == Source::Ostel;
    const QString name = isOstel ? ostelUserName() : Json::text(m_object["username"]);
    return !name.isEmpty()
           && username.compare(isOstel ? "ostel." + name : name, Qt::CaseInsensitive) == 0;
}

bool HandOff::isComplete() const
{
    const auto has = [this](const char *key) { return Json::isTruthy(m_object[key]); };
    if (source() != Source::Ostel)
        return has("token");
    return std::ranges::all_of(ostelTexts, has) && ostelOrganization() != 0;
}

Token HandOff::orvaneToken() const
{
    const QJsonValue token = m_object["token"];
    return {
        .tkn_access_token = Json::text(token["tkn_access_token"]),
        .tkn_access_token_expired = Token::expiryFrom(token["access_token_expired"]),
        .tkn_refresh_token = Json::text(token["tkn_refresh_token"]),
        .tkn_refresh_token_expired = Token::expiryFrom(token["refresh_token_expired"]),
    };
}

QString HandOff::ostelToken() const
{
    return Json::text(m_object["token"]);
}

QString HandOff::ostelUserName() const
{
    return Json::text(m_object["userName"]);
}

QString HandOff::ostelDisplayName() const
{
    return Json::text(m_object["firstNameEN"]) + u' ' + Json::text(m_object["lastNameEN"]);
}

int HandOff::ostelOrganization() const
{
    return toInteger(Json::number(m_object["organizationCode"]));
}
