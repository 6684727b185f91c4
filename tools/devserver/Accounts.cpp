/*
 * Answers the sign-in requests of a development server. Two fixed accounts and the partner users
 * kept in the records form the set of known users. The ways to sign in differ in how they
 * establish the user id, and then meet in `welcome`, which describes the account and issues a new
 * pair of tokens. Tokens are stored in the records by kind and hash, and their expiry is judged by
 * the clock passed in, which along with the records must outlive this object.
 */
#include "Accounts.h"

#include "Clock.h"
#include "Records.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QUuid>

namespace {

constexpr int firstPartnerId = 2001;

/// The journal holds only a token's hash.
QStringList tokenKey(const QString &kind, const QString &token)
{
    // The kind is part of the key, so an access token is not found as a refresh token or the other
    // way round.
    return {kind, QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex()};
}

QJsonObject describe(const DemoAccount &account, const QDateTime &now)
{
    return {
        {"user_id", account.id},
        {"username", account.username},
        {"user_display_name", account.displayName},
        {"user_email", account.username + "@example.com"},
        {"user_allow_email", true},
        {"user_tel", ""},
        {"user_is_blocked", false},
        {"user_registered", "2024-01-15T08:30:00Z"},
        {"user_last_visited", now.toString(Qt::ISODate)},
        {"user_activation", true},
        {"user_params", ""},
        {"user_thumbnail", Accounts::picturePath},
        {"user_comment", ""},
        {"user_active", true},
        {"user_deleted", false},
        {"user_first_fee", 0},
    };
}

} // namespace

Accounts::Accounts(Records &records, const Clock &clock)
    : m_records(records)
    , m_clock(clock)
{
}

QMap<QString, QString> Accounts::displayNames() const
{
    QMap<QString, QString> names;
    for (const DemoAccount &account : all())
        names[account.id] = account.displayName;
    return names;
}

IssuedTokens Accounts::issueTokens(const QString &userId, TokenLifetimes lifetimes)
{
    const auto issue = [&](const QString &kind, qint64 expiry) {
        // 32 hexadecimal digits, without braces or dashes. The plain token exists only in the
        // reply, so it cannot be read back from the records.
        QString token = QUuid::createUuid().toString(QUuid::Id128);
        m_records.put(tokenKey(kind, token), {{"user", userId}, {"expiry", expiry}});
        return token;
    };
    // Read once, so both expiries count from the same second.
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    const qint64 accessExpiry = now + lifetimes.access.count();
    const qint64 refreshExpiry = now + lifetimes.refresh.count();
    return {issue("access", accessExpiry), accessExpiry, issue("refresh", refreshExpiry),
            refreshExpiry};
}

ServerReply Accounts::signIn(const ServerRequest &request)
{
    for (const DemoAccount &account : {demo, second}) {
        // The user name matches in any case, provided the account's own is lower case; the
        // password has to match exactly. Partner users have no password and are not tried here.
        if (account.username == request.fields["username"].toLower()
            && account.password == request.fields["password"])
            return welcome(account.id);
    }
    return ServerReply::refusal(401, "Wrong username or password");
}

ServerReply Accounts::signInByToken(const ServerRequest &request)
{
    // "Bearer abc" gives "abc". A missing header or another scheme gives an empty string, which is
    // looked up like any other token.
    const QString bearer = QString(request.headers["authorization"]).section("Bearer ", 1);
    const QJsonObject token = m_records.find(tokenKey("access", bearer));
    if (token.isEmpty())
        return ServerReply::refusal(401, "Unknown access token");
    if (hasExpired(token))
        return ServerReply::refusal(419, "The access token has expired");
    return welcome(token["user"].toString());
}

ServerReply Accounts::refreshToken(const ServerRequest &request)
{
    const QStringList key = tokenKey("refresh", request.fields["refresh_token"]);
    const QJsonObject token = m_records.find(key);
    if (token.isEmpty())
        return ServerReply::refusal(401, "Unknown refresh token");
    // Tested before the expiry, so a token that is both used and expired gets 410 and not 419.
    if (token["used"].toBool())
        return ServerReply::refusal(410, "The refresh token has been used");
    if (hasExpired(token))
        return ServerReply::refusal(419, "The refresh token has expired");

    // A refresh token works once. The user id comes from the copy read above, so it is at hand
    // whatever this writes.
    m_records.put(key, {{"used", true}});
    return ServerReply::success({{"tokens", newTokens(token["user"].toString())}});
}

ServerReply Accounts::validatePartnerUser(const ServerRequest &request)
{
    const QString name = request.fields["username"].toLower();
    if (request.fields["access_token"] != partnerToken || name.isEmpty()
        || request.fields["fac_id"].toInt() == 0)
        return ServerReply::refusal(401, "OSTEL does not know this user");

    const QStringList key{"partner", name};
    // With two partners on record the next id is 2003. This stays unique as long as partners are
    // not removed.
    const QString unusedId = QString::number(firstPartnerId + m_records.under({"partner"}).size());
    // A returning partner keeps the stored id; the unused one is only the default.
    const QString id = m_records.find(key).value("id").toString(unusedId);
    // Has to come before `welcome`, which finds the account through the records. Writing each time
    // also takes over a changed display name.
    m_records.put(key, {{"id", id},
                        {"username", "ostel." + name},
                        {"displayName", request.fields["user_display_name"]}});
    return welcome(id);
}

ServerReply Accounts::checkSignIn(const ServerRequest &request) const
{
    // Tells only whether the account exists; no token is looked at.
    return ServerReply::success({{"active", displayNames().contains(request.fields["user_id"])}});
}

QList<DemoAccount> Accounts::all() const
{
    QList<DemoAccount> accounts{demo, second};
    for (const QJsonObject &partner : m_records.under({"partner"})) {
        accounts << DemoAccount{.id = partner["id"].toString(),
                                .username = partner["username"].toString(),
                                .displayName = partner["displayName"].toString()};
    }
    return accounts;
}

ServerReply Accounts::welcome(const QString &userId)
{
    for (const DemoAccount &account : all()) {
        if (account.id == userId) {
            return ServerReply::success({{"user", describe(account, m_clock.now())},
                                         {"usergroups_id", QJsonArray{2, 7}},
                                         {"tokens", newTokens(userId)}});
        }
    }
    // Reached when a token names a user who is not among the accounts.
    return ServerReply::refusal(401, "Unknown user");
}

QJsonObject Accounts::newTokens(const QString &userId)
{
    const IssuedTokens tokens = issueTokens(userId, m_lifetimes);
    return {{"access_token", tokens.access},
            {"access_token_expired", tokens.accessExpiry},
            {"refresh_token", tokens.refresh},
            {"refresh_token_expired", tokens.refreshExpiry}};
}

bool Accounts::hasExpired(const QJsonObject &token) const
{
    // The second of expiry itself still counts as valid: an expiry of 100 passes at 100 and fails
    // at 101.
    return token["expiry"].toInteger() < m_clock.now().toSecsSinceEpoch();
}
