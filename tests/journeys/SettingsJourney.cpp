/*
 * Changes settings and leaves an unsynced mark, then checks that both survive: settings across a
 * restart, the mark across sign-outs by way of the server. The tests sign in first, work through
 * the Setting tab and compare the screen with ShareData or the session database.
 */
#include "Journey.h"
#include "ReadMarks.h"
#include "SessionFixture.h"

using testing::ElementsAre;

using SettingsJourney = Journey;

TEST_F(SettingsJourney, ChangedSettingsOutlastARestart)
{
    signIn();
    openTab(Tab::Setting);
    EXPECT_TRUE(app.sees("Version " + QCoreApplication::applicationVersion()));
    app.screenshot("settings-synced");

    app.drag(app.item("sysnum"), {-app.item("sysnum")->width() / 2, 0});
    app.drag(app.item("repeatnum"), {app.item("repeatnum")->width() / 2, 0});
    app.tap("levelnum");
    app.press(Qt::Key_Right);

    restart();
    // Fetched after restart(), so that the values are those of the new run: 0 and 5 from the
    // half-width drags, 55 from the tap and one key press.
    const ShareData &data = app.shareData();
    EXPECT_THAT((QList<int>{data.synonym_setting, data.repeat_setting, data.uplv_setting}),
                ElementsAre(0, 5, 55));
    openTab(Tab::Setting);
    EXPECT_TRUE(app.sees("55 %"));
    EXPECT_EQ(app.property("levelnum", "value"), 55);
}

TEST_F(SettingsJourney, UploadedMarksComeBackAfterASignOut)
{
    signIn();
    ReadMarks(app.shareData().sessionDBConn())
        .save({.wid = "1", .word = "abundant", .time = "2025-06-10 08:00:00", .deckId = "1"});
    openTab(Tab::Setting);
    app.screenshot("settings-waiting");

    app.tap("btnLogout");
    EXPECT_TRUE(app.sees("Do you want to sign out?\n1 word is still waiting to sync.\n"
                         "What is not synced will be lost."));
    app.screenshot("settings-signout");
    app.tap("Cancel");

    // The stalled request holds the upload open for the screenshot; release() must come before the
    // wait for completion.
    server.failOnce("unsynHistory", Fault::stall());
    app.tap("btnUpdate");
    ASSERT_TRUE(eventually([&] { return !server.requests("unsynHistory").isEmpty(); }));
    app.screenshot("settings-uploading");
    server.release();
    EXPECT_TRUE(app.sees("Synchronize complete"));
    app.screenshot("settings-uploaded");
    app.tap("OK");

    // Twice, since each sign-out must lead to one sign-in form.
    for (const DemoAccount &account : {Accounts::second, Accounts::demo}) {
        openTab(Tab::Setting);
        app.tap("btnLogout");
        app.tap("textConfirmDisplay");
        signIn(account);
        // The comparison turns into 0 or 1: the second account must see no mark, the demo account
        // its single mark again.
        EXPECT_EQ(sessionRows(app.shareData(), "SELECT * FROM user_read_flag").size(),
                  account.id == Accounts::demo.id);
    }
    EXPECT_THAT(sessionRows(app.shareData(), "SELECT uls_lastmod, uls_syn FROM user_read_flag"),
                ElementsAre("2025-06-10 08:00:00|1"));
}
