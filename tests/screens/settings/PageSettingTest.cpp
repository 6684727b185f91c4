/*
 * Checks the settings page, above all the upload of read marks made offline. Marks start with
 * uls_syn "0"; btnUpdate sends the waiting ones in one "unsynHistory" request, and success turns
 * them to "1". A failure leaves them as they are for the next try. The last test drives the popup
 * for the level-up percentage in a scene of its own.
 */
#include "AppDriver.h"
#include "Bubbling.h"
#include "QmlScene.h"
#include "ReadMarks.h"
#include "SessionFixture.h"

using testing::ElementsAre;

namespace {

class PageSettingTest : public testing::Test
{
protected:
    PageSettingTest() { app.startSignedIn(); }

    // The id also becomes the day of the month after "2025-06-0", so it has to be a single digit
    // from 1 to 9.
    void saveOffline(const QString &wid, const QString &word, const QString &deckId = "7") const
    {
        ReadMarks(app.shareData().sessionDBConn())
            .save({.wid = wid, .word = word, .time = "2025-06-0" + wid, .deckId = deckId});
    }

    QStringList flags() const
    {
        return sessionRows(app.shareData(), "SELECT uls_syn FROM user_read_flag ORDER BY uls_wid");
    }

    void expectAlert(const QString &message) const
    {
        EXPECT_TRUE(app.sees(message));
        app.tap("OK");
        EXPECT_FALSE(app.find(message));
    }

    TestPlatform world;
    AppDriver app{world};
};

} // namespace

TEST_F(PageSettingTest, KeepsTheMarksUntilAnUploadSucceeds)
{
    saveOffline("1", "a|b");
    saveOffline("2", "c", "8");
    app.openTab(Tab::Setting);
    EXPECT_TRUE(app.sees("Sync offline words (2)"));

    // The second tap comes while the first upload is running and sends nothing: one request is
    // taken, and the network is idle after it.
    app.tap("btnUpdate");
    app.tap("btnUpdate");
    world.http.take("unsynHistory").fail();
    EXPECT_TRUE(world.http.isIdle());
    expectAlert("Error : Please check network connection.");
    EXPECT_THAT(flags(), ElementsAre("0", "0"));

    app.tap("btnUpdate");
    const FakeHttp::Call call = world.http.take("unsynHistory");
    // The bar separates the marks and also ends each list, so the bar inside "a|b" is sent as a
    // space. Otherwise the words would no longer line up with the times and decks. A time without
    // hours is completed with 00:00:00.
    EXPECT_EQ(call.fields["unsyn_word"], "a b|c|");
    EXPECT_EQ(call.fields["unsyn_time"], "2025-06-01 00:00:00|2025-06-02 00:00:00|");
    EXPECT_EQ(call.fields["unsyn_deck"], "7|8|");
    // The content of the reply is not looked at; its arrival is what counts as success.
    call.answer("anything");
    expectAlert("Synchronize complete");
    EXPECT_THAT(flags(), ElementsAre("1", "1"));

    app.tap("btnUpdate");
    expectAlert("Don't have data to sync");
}

TEST_F(PageSettingTest, AnUploadOutlivesItsPageAndSettlesOnlyItsOwnMarks)
{
    saveOffline("1", "a");
    app.openTab(Tab::Setting);
    app.tap("btnUpdate");
    const FakeHttp::Call call = world.http.take("unsynHistory");

    app.openTab(Tab::Decks);
    // Saved after the request went out, so it is not part of it. It must keep its "0" when the
    // reply settles the first mark, and the page then counts one waiting word.
    saveOffline("2", "b");
    app.openTab(Tab::Setting);
    app.tap("btnUpdate");
    EXPECT_TRUE(world.http.isIdle());

    call.answer({});
    expectAlert("Synchronize complete");
    EXPECT_THAT(flags(), ElementsAre("1", "0"));
    EXPECT_TRUE(app.sees("Sync offline words (1)"));
}

TEST(SelectDateFmt, ClosesAndThenReportsAfterAChoiceOrACancel)
{
    TestPlatform world;
    ModelLocator model(world.platform);
    openSession(model.shareData);
    const QmlScene scene(R"(
        import Vocamo.Kit
        import Vocamo.Settings
        PopupLayer { SelectDateFmt { objectName: "popup" } })");
    QObject *popup = scene.root()->findChild<QObject *>("popup");

    int reports = 0;
    Bubbling::listen<Popup_Event>(popup, Popup_Event::pops, popup, [&](const Popup_Event &event) {
        // Counts an event just when it reports completion and the popup is already closed. A
        // report sent before closing would leave the sum below 2.
        reports += event.ope_done && !popup->property("open").toBool();
    });
    for (const char *button : {"60 %", "Cancel"}) {
        // Set before each round, so that both the choice and Cancel have to clear it themselves.
        model.shareData.deactive_back_key = true;
        popup->setProperty("open", true);
        scene.screenshot("levelup-choice");
        scene.tap(button);
        EXPECT_FALSE(model.shareData.deactive_back_key);
    }
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(model.shareData.uplv_setting, 60);
    // The second round was cancelled, and the 60 chosen in the first is still stored.
    EXPECT_THAT(sessionRows(model.shareData, "SELECT st_data FROM user_setting"),
                ElementsAre("60", "3", "2"));
}
