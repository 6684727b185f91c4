/*
 * Checks the account models and their helpers: when a token expires, how a server reply becomes a
 * user, how a profile picture is fetched, and how device data and times are written. Most cases
 * are small tables of input and expected result. The picture tests hold requests open in a fake
 * HTTP layer, which lets them answer late or out of order.
 */
#include "ISO8601Util.h"
#include "Json.h"
#include "StickerIcon.h"
#include "SystemData.h"
#include "TestPlatform.h"
#include "Testing.h"
#include "Token.h"
#include "User.h"

#include <QFile>

TEST(Token, AnExpiryHasPassedOnlyOnceItLiesBehind)
{
    // This is 1000.5 seconds, so an expiry of 1000.5 is exactly now and has not passed, whereas
    // 1000 has.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1000'500);
    // An expiry of null never passes, and one given as text is read as a number. If the access
    // token has expired, the refresh expiry decides between ALLOW_REFRESH and EXPIRED. Without an
    // access token the status is EMPTY, whatever the expiries say.
    const std::pair<const char *, Token::Status> cases[] = {
        {R"({"access_token": "a", "access_token_expired": 1000.5, "refresh_token_expired": 1})",
         Token::ALIVE},
        {R"({"access_token": "a", "access_token_expired": null})", Token::ALIVE},
        {R"({"access_token": "a", "access_token_expired": "1000"})", Token::ALLOW_REFRESH},
        {R"({"access_token": "a", "access_token_expired": 0, "refresh_token_expired": 1000.5})",
         Token::ALLOW_REFRESH},
        {R"({"access_token": "a", "access_token_expired": 0, "refresh_token_expired": 1000})",
         Token::EXPIRED},
        {R"({"access_token_expired": 0, "refresh_token_expired": 0})", Token::EMPTY},
    };
    for (const auto &[json, status] : cases)
        EXPECT_EQ(Token::fromReply(Json::parseObject(json).value()).status(now), status) << json;
}

TEST(User, AReplyIsReadLeniently)
{
    const auto read = [](const char *json) {
        return User::fromReply(Json::parseObject(json).value(), {});
    };
    const User user = read(R"({"usergroups_id": [2, "7"], "user": {
        "user_id": "41", "username": 1234, "user_first_fee": "9.5", "user_active": "0",
        "user_deleted": 0, "user_registered": "2015-06-01 10:20:30", "user_last_visited": null}})");

    EXPECT_EQ(*user.user_id, 41);
    EXPECT_EQ(*user.username, "1234");
    EXPECT_EQ(*user.user_first_fee, 9.5);
    // The text "0" counts as true, the number 0 as false, and a missing field as false.
    EXPECT_TRUE(user.user_active && !user.user_deleted && !user.user_is_blocked);
    EXPECT_EQ(user.user_registered.value().toSecsSinceEpoch(), 1433154030);
    // A null date becomes the start of 1970, not an invalid time.
    EXPECT_EQ(*user.user_last_visited, QDateTime::fromSecsSinceEpoch(0));
    EXPECT_EQ(user.user_usergroups_id(), (QStringList{"2", "7"}));
    // Without groups in the reply the list has one empty entry, so last() is valid on it.
    EXPECT_EQ(read(R"({"user": {}})").user_usergroups_id(), QStringList{""});
}

TEST(User, BindingsFollowItsFieldsButNotThoseOfACopy)
{
    User user{.username = "mali"};
    const QProperty<QString> label(
        [&] { return *user.username + user.user_usergroups_id().last(); });

    // The copy takes the values but not the binding: renaming it leaves the label alone. Assigning
    // it back changes the label, and the groups set in the meantime give way to the copy's empty
    // ones.
    User copy = user;
    copy.username = "somchai";
    user.setUserUsergroupsId({"2", "7"});
    EXPECT_EQ(*label, "mali7");
    user = copy;
    EXPECT_EQ(*label, "somchai");
}

TEST(User, ThePictureIsFetchedWholeEvenWhenItsUserIsGone)
{
    TestPlatform world;
    const QString path = world.platform.folders.applicationStorage + "/uploads/me.png";
    const User user{.user_thumbnail = "uploads/me.png"};
    writeFile(path, "old");

    // The temporary user is gone at the end of this statement, while its request still runs.
    User(user).downloadThumbnail(world.platform);
    const FakeHttp::Call overtaken =
        world.http.take(world.platform.settings.apiBase + "uploads/me.png");
    // The range starts at 0 although an old file exists: a picture is fetched anew and not
    // resumed.
    EXPECT_EQ(overtaken.request.headers["Range"], "bytes=0-");
    // While the fetch runs, the placeholder is shown in place of the old picture.
    EXPECT_EQ(user.getUserThumbnailImageURL(world.platform), StickerIcon::NO_PHOTO());

    User(user).downloadThumbnail(world.platform, "http://pictures/");
    world.http.take("http://pictures/uploads/me.png").answer("new", 206);
    // The first request was overtaken by the second, so its late reply must not overwrite the
    // newer picture.
    overtaken.answer("late", 206);
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(user.getUserThumbnailImageURL(world.platform), QUrl::fromLocalFile(path));
    EXPECT_TRUE(world.background.children().isEmpty());
}

TEST(User, ThePictureCannotTakeThePlaceOfOtherFiles)
{
    TestPlatform world;
    const QString storage = world.platform.folders.applicationStorage + u'/';
    // These names climb out of the storage folder or lead to the app's own files in it, some by a
    // detour or in other letter case. Each file must keep its content.
    for (const QString thumbnail :
         {"../outside.png", "a/../tarvik/.UID", "tarvik/core_db_2_4.db", ".//tarvik/.UID",
          "vocamo/sessionDB_v110.db", "Vocamo/record/demo/deck/word.mp3"}) {
        writeFile(storage + thumbnail, "precious");
        User{.user_thumbnail = thumbnail}.downloadThumbnail(world.platform);
        EXPECT_EQ(readFile(storage + thumbnail), "precious") << thumbnail;
    }
    User{.user_thumbnail = world.home.filePath("outside.png")}.downloadThumbnail(world.platform);
    User().downloadThumbnail(world.platform);
    // Covers the absolute path and the missing name as well: none of these calls may even send a
    // request.
    EXPECT_TRUE(world.http.isIdle());
}

TEST(SystemData, TheIdentifierIsMadeOnceAndThenRead)
{
    const TestPlatform world;
    const QString file = world.platform.folders.applicationStorage + "/tarvik/.UID";
    const QString identifier = SystemData(world.platform).UID();
    EXPECT_EQ(identifier.size(), 36);
    EXPECT_EQ(readFile(file), identifier.toUtf8());
    EXPECT_EQ(SystemData(world.platform).UID(), identifier);

    // An existing but empty file is taken as it is; no new identifier is made.
    writeFile(file, "");
    EXPECT_EQ(SystemData(world.platform).UID(), "");
}

TEST(SystemData, ThePlatformNameFollowsTheOperatingSystem)
{
    TestPlatform world;
    // "OS" alone does not make a device iOS, as "Mac OS" shows, while a Linux system is reported
    // as Android.
    for (const auto &[description, name] :
         {std::pair("iPhone OS 17", "iOS"), {"Linux 6.1", "Android"}, {"Mac OS", "Unknow"}}) {
        world.platform.device.operatingSystem = description;
        EXPECT_EQ(SystemData(world.platform).OS(), name);
    }
}

TEST(ISO8601Util, ATextIsReadAsUtc)
{
    const QDateTime moment(QDate(2015, 6, 1), QTime(10, 20, 30), Qt::UTC);
    // Fraction and offset are dropped, not applied: 10:20:30 with +07:00 is still 10:20:30 UTC.
    // Empty text and "undefined" give the start of 1970, but a date without a time or plain words
    // give an invalid time.
    const std::pair<const char *, QDateTime> cases[] = {
        {"2015-06-01T10:20:30Z", moment},
        {"2015-06-01 10:20:30", moment},
        {"20150601T102030.75+07:00", moment},
        {"", QDateTime::fromSecsSinceEpoch(0)},
        {"undefined", QDateTime::fromSecsSinceEpoch(0)},
        {"2015-06-01", {}},
        {"last week, at noon", {}},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ISO8601Util::parseDateTimeString(text), expected) << text;
}

TEST(ISO8601Util, HalvesAreSetAndWrittenAsUtc)
{
    using namespace ISO8601Util;
    // 03:04:05 at seven hours ahead is 20:04:05 UTC on the day before.
    const QDateTime bangkok(QDate(2015, 6, 1), QTime(3, 4, 5), Qt::OffsetFromUTC, 7 * 3600);
    EXPECT_EQ(formatExtendedDateTime(bangkok), "2015-05-31T20:04:05Z");
    // Only the date is replaced, and in UTC, so the time stays 20:04:05. The year keeps its
    // leading zero.
    EXPECT_EQ(formatBasicDateTime(parseBasicDate("09870203", bangkok)), "09870203T200405Z");
    // Here only the time is replaced; the day comes from the clock.
    EXPECT_EQ(formatBasicDateTime(parseBasicTime("010203", FakeClock())), "20250611T010203Z");
}
