#include "ConnecterPushNotificationLog.h"

namespace {

PushNotificationLog entryFrom(const SqlRow &row)
{
    return {
        .pnl_id = row.integer("pnl_id"),
        .pnl_message = row.text("pnl_message"),
        .pnl_custom_json = row.text("pnl_custom_json"),
        .pnl_created = row.value("pnl_created").toDouble(),
        .pnl_created_by = row.text("pnl_created_by"),
        .pnl_creator_thumbnail = row.text("pnl_creator_thumbnail"),
        .pnl_readed = row.value("pnl_readed").toBool(),
    };
}

} // namespace

bool ConnecterPushNotificationLog::insertLog(const QList<PushNotificationLog> &log)
{
    return writeEach(log, [](const PushNotificationLog &entry) {
        const SqlParameters values{
            {":pnl_id", *entry.pnl_id},
            {":pnl_message", *entry.pnl_message},
            {":pnl_custom_json", *entry.pnl_custom_json},
            {":pnl_created", *entry.pnl_created},
            {":pnl_created_by", *entry.pnl_created_by},
            {":pnl_creator_thumbnail", *entry.pnl_creator_thumbnail},
        };
        return insertion("INSERT OR IGNORE INTO ov_push_notification_log", values);
    });
}

QList<PushNotificationLog> ConnecterPushNotificationLog::getOfflinePushNotificationLog() const
{
    return read("SELECT * FROM ov_push_notification_log ORDER BY pnl_created DESC").map(entryFrom);
}

double ConnecterPushNotificationLog::getLatestUpdateDate() const
{
    return readValue("latest", "SELECT max(pnl_created) AS latest FROM ov_push_notification_log")
        .toDouble();
}

bool ConnecterPushNotificationLog::updateLogReadStatus(int id, bool isRead)
{
    return write("UPDATE ov_push_notification_log SET pnl_readed = :pnl_readed "
                 "WHERE pnl_id = :pnl_id",
                 {{":pnl_readed", isRead}, {":pnl_id", id}});
}

bool ConnecterPushNotificationLog::updateAllLogReadStatus(bool isRead)
{
    return write("UPDATE ov_push_notification_log SET pnl_readed = :pnl_readed",
                 {{":pnl_readed", isRead}});
}

bool ConnecterPushNotificationLog::clearPushNotificationLog()
{
    return write("DELETE FROM ov_push_notification_log");
}
