#pragma once

// What the learning platform has to tell the learner.

#include "Observable.h"

#include <QString>

/// Feedback on one of the learner's courses.
struct GlimraNotification
{
    static inline const QString DATE_COMMON_FORMATTER = QStringLiteral("YYYY/MM/DD HH:NN:SS");

    int gn_id = 0;
    int crs_id = 0;
    QString gn_message;
    double gn_created = 0; ///< in seconds since 1970
    QString gn_created_by;
    bool gn_readed = false;

    QString gn_created_string() const;
};

struct PushNotificationLog
{
    Observable<int> pnl_id;
    Observable<QString> pnl_message;
    Observable<QString> pnl_custom_json;
    Observable<double> pnl_created;
    Observable<QString> pnl_created_by;
    Observable<QString> pnl_creator_thumbnail;
    Observable<bool> pnl_readed;
};

/// A comment on a learner's result for the item `gc_id` of a course.
struct GlimraComment
{
    int grc_id = 0;
    int user_id = 0;
    int crs_id = 0;
    int gc_id = 0;
    QString grc_comment;
    int grc_status = 0; ///< 1 is read; anything else is unread
    double grc_created = 0;
    QString grc_created_by;
    QString grc_creator_thumbnail;
};
