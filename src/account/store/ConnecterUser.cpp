#include "ConnecterUser.h"

namespace {

QVariant toMilliseconds(const QDateTime &moment)
{
    return moment.isValid() ? moment.toMSecsSinceEpoch() : QVariant();
}

QDateTime fromMilliseconds(const QVariant &value)
{
    return value.isValid() ? QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC)
                           : QDateTime();
}

User userFrom(const SqlRow &row)
{
    return {
        .user_id = row.integer("user_id"),
        .username = row.text("username"),
        .user_display_name = row.text("user_display_name"),
        .user_email = row.text("user_email"),
        .user_allow_email = row.value("user_allow_email").toBool(),
        .user_tel = row.text("user_tel"),
        .user_is_blocked = row.value("user_is_blocked").toBool(),
        .user_registered = fromMilliseconds(row.value("user_registered")),
        .user_last_visited = fromMilliseconds(row.value("user_last_visited")),
        .user_activation = row.value("user_activation").toBool(),
        .user_params = row.text("user_params"),
        .user_thumbnail = row.text("user_thumbnail"),
        .user_comment = row.text("user_comment"),
        .user_active = row.value("user_active").toBool(),
        .user_deleted = row.value("user_deleted").toBool(),
        .user_first_fee = row.value("user_first_fee").toDouble(),
        .user_last_login = fromMilliseconds(row.value("user_last_login")),
        .groupText = row.text("user_usergroups_id"),
    };
}

} // namespace

bool ConnecterUser::insertUser(const User &user)
{
    const SqlParameters values{
        {":user_id", *user.user_id},
        {":username", *user.username},
        {":user_display_name", *user.user_display_name},
        {":user_email", *user.user_email},
        {":user_allow_email", *user.user_allow_email},
        {":user_tel", *user.user_tel},
        {":user_is_blocked", *user.user_is_blocked},
        {":user_registered", toMilliseconds(user.user_registered)},
        {":user_last_visited", toMilliseconds(user.user_last_visited)},
        {":user_activation", *user.user_activation},
        {":user_params", *user.user_params},
        {":user_thumbnail", *user.user_thumbnail},
        {":user_comment", *user.user_comment},
        {":user_active", *user.user_active},
        {":user_deleted", *user.user_deleted},
        {":user_first_fee", *user.user_first_fee},
        {":user_last_login", now().toSecsSinceEpoch() * 1000},
        {":user_usergroups_id", *user.groupText},
    };
    return writeAll({{"DELETE FROM ov_users"}, insertion("INSERT INTO ov_users", values)});
}

std::optional<User> ConnecterUser::readUser() const
{
    return readOne(userFrom, "SELECT * FROM ov_users");
}

bool ConnecterUser::clearUser()
{
    return write("DELETE FROM ov_users");
}

bool ConnecterUser::updateUserActivation(int userId)
{
    return write("UPDATE ov_users SET user_activation = 'true' WHERE user_id = :user_id",
                 {{":user_id", userId}});
}
