#include "ConnecterGlimraNotification.h"

#include "AccountLog.h"

#include <QDateTime>

namespace {

const QString lastFetchKey = QStringLiteral("glimra_notification_latest_get_timestamp");

GlimraNotification notificationFrom(const SqlRow &row)
{
    return {
        .gn_id = row.integer("gn_id"),
        .crs_id = row.integer("crs_id"),
        .gn_message = row.text("gn_message"),
        .gn_created = row.value("gn_created").toDouble(),
        .gn_created_by = row.text("gn_created_by"),
        .gn_readed = row.value("gn_readed").toBool(),
    };
}

} // namespace

bool ConnecterGlimraNotification::insertNotification(const QList<GlimraNotification> &notifications)
{
    return writeEach(notifications, [](const GlimraNotification &notification) {
        const SqlParameters values{
            {":gn_id", notification.gn_id},
            {":crs_id", notification.crs_id},
            {":gn_message", notification.gn_message},
            {":gn_created", notification.gn_created},
            {":gn_created_by", notification.gn_created_by},
            {":gn_readed", notification.gn_readed},
        };
        return insertion("REPLACE INTO ov_glimra_notification", values);
    });
}

std::optional<GlimraNotification>
ConnecterGlimraNotification::getGlimraNotificationById(int id) const
{
    return readOne(notificationFrom,
                   "SELECT * FROM ov_glimra_notification WHERE gn_id = :gn_id LIMIT 1",
                   {{":gn_id", id}});
}

QList<GlimraNotification> ConnecterGlimraNotification::getGlimraNotifications() const
{
    QList<GlimraNotification> notifications =
        read("SELECT * FROM ov_glimra_notification ORDER BY gn_created DESC").map(notificationFrom);
    for (const GlimraNotification &notification : notifications)
        logAccount(notification.gn_message);
    return notifications;
}

int ConnecterGlimraNotification::getNumberOfUnreadNotification() const
{
    return readValue("count",
                     "SELECT count(*) AS count FROM ov_glimra_notification WHERE gn_readed = 0")
        .toInt();
}

bool ConnecterGlimraNotification::markAllAsRead()
{
    return write("UPDATE ov_glimra_notification SET gn_readed = 1");
}

bool ConnecterGlimraNotification::deleteGlimraNotification(
    const QList<GlimraNotification> &notifications)
{
    return writeEach(notifications, [](const GlimraNotification &notification) {
        return SqlStatement{"DELETE FROM ov_glimra_notification WHERE gn_id = :gn_id",
                            {{":gn_id", notification.gn_id}}};
    });
}

bool ConnecterGlimraNotification::clearGlimraNotification()
{
    return write("DELETE FROM ov_glimra_notification");
}

double ConnecterGlimraNotification::getLatestTimestamp()
{
    const SqlResult stored =
        read("SELECT value FROM settings WHERE key = :key", {{":key", lastFetchKey}});
    if (!stored.rows.isEmpty()) {
        bool isNumber = false;
        const double time = stored.rows.first().value("value").toDouble(&isNumber);
        return isNumber ? time : qQNaN();
    }

    const qint64 time = now().toMSecsSinceEpoch();
    const bool isStored = write("INSERT INTO settings (key, value) VALUES (:key, :value)",
                                {{":key", lastFetchKey}, {":value", time}});
    return isStored ? double(time) : qQNaN();
}

bool ConnecterGlimraNotification::setTimestamp()
{
    return write("UPDATE settings SET value = :value WHERE key = :key",
                 {{":key", lastFetchKey}, {":value", now().toMSecsSinceEpoch()}});
}
