#pragma once

#include "CoreConnecter.h"
#include "MessageRecords.h"

/// The push notifications that the device has received.
class ConnecterPushNotificationLog : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    /// New entries start unread; one whose id is stored already is ignored.
    bool insertLog(const QList<PushNotificationLog> &log);
    /// Newest first.
    QList<PushNotificationLog> getOfflinePushNotificationLog() const;
    /// When the newest entry was made; 0 if there is none.
    double getLatestUpdateDate() const;
    bool updateLogReadStatus(int id, bool isRead);
    bool updateAllLogReadStatus(bool isRead);
    bool clearPushNotificationLog();
};
