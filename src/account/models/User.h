#pragma once

#include "Observable.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

class QJsonObject;
struct Platform;

/// The signed-in account as the authentication API describes it.
struct User
{
    Observable<int> user_id;
    Observable<QString> username;
    Observable<QString> user_display_name;
    Observable<QString> user_email;
    Observable<bool> user_allow_email;
    Observable<QString> user_tel;
    Observable<bool> user_is_blocked;
    Observable<QDateTime> user_registered;
    Observable<QDateTime> user_last_visited;
    Observable<bool> user_activation;
    Observable<QString> user_params;
    /// The picture's path, both below the picture base and below application storage.
    Observable<QString> user_thumbnail;
    Observable<QString> user_comment;
    Observable<bool> user_active;
    Observable<bool> user_deleted;
    Observable<double> user_first_fee;
    Observable<QDateTime> user_last_login;
    Observable<QString> groupText; ///< the group ids, joined with ","
    QString pictureBase; ///< empty for the base of the flashcard API

    /// From a whole sign-in reply, which arrived at `now`.
    static User fromReply(const QJsonObject &reply, const QDateTime &now);

    /// The group ids. An account without groups has one empty id.
    QStringList user_usergroups_id() const;
    void setUserUsergroupsId(const QStringList &ids);

    /// Deletes the local picture and fetches it anew in the platform's background; nobody hears
    /// the outcome. A `base` that is not empty replaces `pictureBase`.
    void downloadThumbnail(const Platform &platform, const QString &base = {});

    /// The local picture or, without one, the theme's sticker for a missing photo.
    QUrl getUserThumbnailImageURL(const Platform &platform) const;
};
