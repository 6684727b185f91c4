/*
 * Builds the account record from a sign-in reply and manages its picture on the device. Download
 * and display both map the server's thumbnail path through localPicture(), so they agree on the
 * file and refuse the same paths. The download runs in the platform's background and does not
 * touch the record when it ends; getUserThumbnailImageURL() looks at the disk at each call
 * instead.
 */
#include "User.h"

#include "AccountLog.h"
#include "CoreFolder.h"
#include "FileDownloader.h"
#include "Files.h"
#include "ISO8601Util.h"
#include "Json.h"
#include "Platform.h"
#include "SqlRow.h"
#include "StickerIcon.h"

#include <QFileInfo>
#include <QJsonArray>

namespace {

/// Where the picture lies on the device. The server chooses `thumbnail`, so it must neither leave
/// application storage nor enter the folders of the databases, decks and recordings.
std::optional<QString> localPicture(const Folders &folders, const QString &thumbnail)
{
    // The first folder names below application storage that a picture may not use.
    static const QStringList reserved{defaultCoreFolder, "vocamo"};

    const std::optional<QString> path = Files::inside(folders.applicationStorage, thumbnail);
    if (!path)
        return std::nullopt;
    // What is left after the storage prefix begins with "/", so section 0 is empty and section 1
    // is the first folder: "/vocamo/a.png" gives "vocamo". The comparison ignores case because
    // some file systems do too.
    const QString firstStep = path->mid(folders.applicationStorage.size()).section(u'/', 1, 1);
    return reserved.contains(firstStep, Qt::CaseInsensitive) ? std::nullopt : path;
}

QString joinedGroups(const QJsonArray &groups)
{
    QStringList ids;
    for (const QJsonValue id : groups)
        ids << Json::text(id);
    return ids.join(u',');
}

} // namespace

// The account fields come from the nested "user" object, but the group ids from the top level of
// the reply. `user_last_login` is the arrival time handed in, not a server value.
User User::fromReply(const QJsonObject &reply, const QDateTime &now)
{
    const QJsonObject user = reply["user"].toObject();
    // Designated initializers must follow the order of declaration in the struct. `pictureBase` is
    // not named, so it starts empty.
    return {
        .user_id = toInteger(Json::number(user["user_id"])),
        .username = Json::text(user["username"]),
        .user_display_name = Json::text(user["user_display_name"]),
        .user_email = Json::text(user["user_email"]),
        .user_allow_email = Json::isTruthy(user["user_allow_email"]),
        .user_tel = Json::text(user["user_tel"]),
        .user_is_blocked = Json::isTruthy(user["user_is_blocked"]),
        .user_registered = ISO8601Util::parseDateTimeString(Json::text(user["user_registered"])),
        .user_last_visited =
            ISO8601Util::parseDateTimeString(Json::text(user["user_last_visited"])),
        .user_activation = Json::isTruthy(user["user_activation"]),
        .user_params = Json::text(user["user_params"]),
        .user_thumbnail = Json::text(user["user_thumbnail"]),
        .user_comment = Json::text(user["user_comment"]),
        .user_active = Json::isTruthy(user["user_active"]),
        .user_deleted = Json::isTruthy(user["user_deleted"]),
        .user_first_fee = Json::number(user["user_first_fee"]),
        .user_last_login = now,
        .groupText = joinedGroups(reply["usergroups_id"].toArray()),
    };
}

QStringList User::user_usergroups_id() const
{
    return groupText.value().split(u',');
}

// An id must not contain a comma, or user_usergroups_id() would split it in two.
void User::setUserUsergroupsId(const QStringList &ids)
{
    groupText = ids.join(u',');
}

void User::downloadThumbnail(const Platform &platform, const QString &base)
{
    // The base is remembered, so later calls without one keep using it.
    if (!base.isEmpty())
        pictureBase = base;
    const std::optional<QString> path = localPicture(platform.folders, user_thumbnail);
    if (!path)
        return;

    // An earlier download that still runs would write into the same file.
    delete platform.background.findChild<FileDownloader *>(*path, Qt::FindDirectChildrenOnly);
    // With the old file gone, getUserThumbnailImageURL() returns the sticker until a new file is
    // in place.
    QFile::remove(*path);

    auto *downloader = new FileDownloader(platform.http, &platform.background);
    // The path serves as the object name by which the next call finds and deletes this downloader.
    // It must stay a direct child of `background` for that search to work.
    downloader->setObjectName(*path);
    QObject::connect(downloader, &FileDownloader::ioError, downloader, &QObject::deleteLater);
    // Success and failure both end in deleteLater(), which puts off the deletion until the signal
    // has been handled. The storage path is captured by value, so the lambda does not depend on
    // the caller's `platform`.
    QObject::connect(downloader, &FileDownloader::downloadComplete, downloader,
                     [downloader, storage = platform.folders.applicationStorage] {
                         logAccount(storage);
                         downloader->deleteLater();
                     });
    const QString &from = pictureBase.isEmpty() ? platform.settings.apiBase : pictureBase;
    // Base and thumbnail are joined without a separator, so one of them has to supply the slash.
    downloader->download(from + *user_thumbnail, *path);
}

QUrl User::getUserThumbnailImageURL(const Platform &platform) const
{
    const std::optional<QString> path = localPicture(platform.folders, user_thumbnail);
    return path && QFileInfo(*path).isFile() ? QUrl::fromLocalFile(*path) : StickerIcon::NO_PHOTO();
}
