/*
 * Checks the tables for settings, notifications, push messages and comments, above all what
 * happens when a record comes a second time. A setting or notification replaces the stored one,
 * while a push message or comment that comes again is ignored. The time of the last fetch is kept
 * in the settings table, so clearing the notifications does not reset it.
 */
#include "AccountTesting.h"
#include "ConnecterGlimraComment.h"
#include "ConnecterGlimraNotification.h"
#include "ConnecterPushNotificationLog.h"
#include "ConnecterSetting.h"

#include <cmath>

using testing::ElementsAre;

TEST(MessageTables, ASettingHasOneRowAndComesBackAsText)
{
    TestPlatform world;
    ConnecterSetting settings(world.platform);
    EXPECT_FALSE(settings.getProperties());

    // Values come back as text: 1e6 as "1000000" and not in exponent form, and a setting without a
    // value as "{}". The second write of "a" replaces its row, so the count stays at 3.
    ASSERT_TRUE(settings.setProperties({{"a", "old"}, {"b", 1e6}, {"c"}}));
    ASSERT_TRUE(settings.setProperty({"a", 5}));
    EXPECT_EQ(settings.getProperties().value().size(), 3);
    EXPECT_EQ(settings.getProperty("a").value().value, QVariant("5"));
    EXPECT_EQ(settings.getProperty("b").value().value, QVariant("1000000"));
    EXPECT_EQ(settings.getProperty("c").value().value, QVariant("{}"));
    EXPECT_FALSE(settings.getProperty("d"));
}

TEST(MessageTables, TheLastFetchTimeBeginsAtItsFirstRead)
{
    TestPlatform world;
    ConnecterGlimraNotification notifications(world.platform);
    // Reports success although no time is stored yet, but leaves none behind: the first read, one
    // second later, begins with its own time.
    EXPECT_TRUE(notifications.setTimestamp());

    world.clock.advance(1s);
    const auto first = double(world.clock.now().toMSecsSinceEpoch());
    EXPECT_EQ(notifications.getLatestTimestamp(), first);

    world.clock.advance(5ms);
    EXPECT_TRUE(notifications.clearGlimraNotification());
    EXPECT_EQ(notifications.getLatestTimestamp(), first);
    EXPECT_TRUE(notifications.setTimestamp());
    EXPECT_EQ(notifications.getLatestTimestamp(), first + 5);

    // Without a stored time the next read has to insert one. The trigger prevents that, and the
    // failure shows as NaN.
    ConnecterSetting(world.platform).clearSetting();
    breakTable(world.platform, "settings", "INSERT");
    EXPECT_TRUE(std::isnan(notifications.getLatestTimestamp()));
}

TEST(MessageTables, ANotificationThatComesAgainReplacesTheStoredOne)
{
    TestPlatform world;
    const auto night = double(QDateTime(QDate(2015, 6, 1), QTime(0, 15, 7)).toSecsSinceEpoch());
    ConnecterGlimraNotification notifications(world.platform);
    ASSERT_TRUE(
        notifications.insertNotification({{1, 1, "old", 5}, {2, 1, "b", 9}, {3, 1, "c", 7}}));
    ASSERT_TRUE(notifications.markAllAsRead());
    // All three were marked as read, but the new copy of 1 is unread again. Its later time also
    // puts it before 3 in the list.
    ASSERT_TRUE(notifications.insertNotification({{1, 1, "new", night}}));
    ASSERT_TRUE(notifications.deleteGlimraNotification({{2}}));

    EXPECT_EQ(notifications.getNumberOfUnreadNotification(), 1);
    EXPECT_THAT(idsOf(notifications.getGlimraNotifications(), &GlimraNotification::gn_id),
                ElementsAre(1, 3));
    // A quarter past midnight is written with hour 24 and keeps its own date.
    EXPECT_EQ(notifications.getGlimraNotificationById(1).value().gn_created_string(),
              "2015/06/01 24:15:07");
    EXPECT_FALSE(notifications.getGlimraNotificationById(2));
}

TEST(MessageTables, APushThatComesAgainIsIgnored)
{
    TestPlatform world;
    ConnecterPushNotificationLog log(world.platform);
    EXPECT_EQ(log.getLatestUpdateDate(), 0);

    ASSERT_TRUE(log.insertLog({{1, "first", "{}", 9}, {2, "second", "{}", 10, "", "", true}}));
    ASSERT_TRUE(log.updateLogReadStatus(1, true));
    // Were this copy stored, the latest date would be 11 and message 1 would be unread again.
    ASSERT_TRUE(log.insertLog({{1, "again", "{}", 11}}));

    const QList<PushNotificationLog> entries = log.getOfflinePushNotificationLog();
    EXPECT_THAT(idsOf(entries, &PushNotificationLog::pnl_id), ElementsAre(2, 1));
    EXPECT_THAT(idsOf(entries, &PushNotificationLog::pnl_readed), ElementsAre(false, true));
    EXPECT_EQ(log.getLatestUpdateDate(), 10);

    ASSERT_TRUE(log.updateAllLogReadStatus(true));
    EXPECT_TRUE(*log.getOfflinePushNotificationLog().first().pnl_readed);
}

TEST(MessageTables, CommentsAreUnreadUntilTheirStatusIsOne)
{
    TestPlatform world;
    ConnecterGlimraComment comments(world.platform);
    // The last two numbers are the status and the creation time. The second 9 is ignored, so 40 is
    // nowhere found; comment 5 belongs to another item.
    ASSERT_TRUE(comments.insertComment({{9, 1, 2, 3, "", 0, 20},
                                        {4, 1, 2, 3, "", 2, 10},
                                        {6, 1, 2, 3, "", 1, 30},
                                        {9, 1, 2, 3, "again", 0, 40},
                                        {5, 1, 2, 4, "another item", 0, 50}}));

    EXPECT_THAT(idsOf(comments.getOfflineComments(1, 2, 3), &GlimraComment::grc_id),
                ElementsAre(9, 4, 6));
    EXPECT_EQ(comments.getLatestUpdateDate(1, 2, 3), 30);
    // Unread are 9 with status 0 and 4 with status 2, created at 20 and 10. The newest is given
    // unless "ASC" asks for the oldest.
    EXPECT_EQ(comments.getCreatedDateOfUnread(1, 2, 3), 20);
    EXPECT_EQ(comments.getCreatedDateOfUnread(1, 2, 3, "ASC"), 10);

    QString error;
    // The direction must match exactly; lower case is refused with a message.
    EXPECT_FALSE(comments.getCreatedDateOfUnread(1, 2, 3, "asc", &error));
    EXPECT_EQ(error, "Order direction are wrong");

    ASSERT_TRUE(comments.markAllCommentAsRead(1, 2, 3, 1));
    // 0 means that nothing is unread. The other item keeps its unread comment.
    EXPECT_EQ(comments.getCreatedDateOfUnread(1, 2, 3), 0);
    EXPECT_EQ(comments.getCreatedDateOfUnread(1, 2, 4), 50);
}
