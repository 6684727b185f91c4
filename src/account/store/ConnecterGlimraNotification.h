#pragma once

#include "CoreConnecter.h"
#include "MessageRecords.h"

/// The feedback notifications, and the time at which they were last fetched.
class ConnecterGlimraNotification : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    /// A notification whose id is stored already replaces the stored one, read flag included.
    bool insertNotification(const QList<GlimraNotification> &notifications);
    std::optional<GlimraNotification> getGlimraNotificationById(int id) const;
    /// Newest first.
    QList<GlimraNotification> getGlimraNotifications() const;
    int getNumberOfUnreadNotification() const;
    bool markAllAsRead();
    bool deleteGlimraNotification(const QList<GlimraNotification> &notifications);
    /// The time of the last fetch stays; it is one of the settings.
    bool clearGlimraNotification();

    /// The time of the last fetch in milliseconds since 1970, or NaN on failure. The first call
    /// stores the present as that time.
    double getLatestTimestamp();
    /// Moves the time of the last fetch, if there is one, to the present.
    bool setTimestamp();
};
