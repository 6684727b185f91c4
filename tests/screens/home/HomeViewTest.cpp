/*
 * Signs in, moves between the tabs and checks what each keeps: its stack of screens and its own
 * CurrentDeckId and userLevel, which all tabs read from the one ShareData. A second test sends
 * LOGOUT from two tabs and checks which of them ends the session.
 */
#include "AppDriver.h"
#include "Bubbling.h"
#include "ServiceLogin.h"
#include "SessionFixture.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

class HomeViewTest : public testing::Test
{
protected:
    HomeViewTest() { app.startSignedIn(); }

    void askToSignOut() const
    {
        Bubbling::dispatch(app.navigator().currentItem(), VocamoEvents(VocamoEvents::LOGOUT, true));
        settle();
    }

    TestPlatform world;
    AppDriver app{world};
};

} // namespace

TEST_F(HomeViewTest, AHiddenTabKeepsItsStackAndItsDeckButNoView)
{
    ShareData &data = app.shareData();
    app.open(ScreenId::PageSetting);
    data.CurrentDeckId = "1";
    data.userLevel = 3;

    app.openTab(Tab::Favorite);
    EXPECT_EQ(app.navigator().currentScreen(), ScreenId::VocamoDeckFavoriteView);
    EXPECT_FALSE(app.window()->findChild<QQuickItem *>("PageSetting"));
    data.CurrentDeckId = "2";
    data.userLevel = 0;

    QString deckAtTheViewsEnd;
    // Records the deck seen while the Favorite view is destroyed. It must still be 2: the values
    // of the Decks tab may return only after the old view is gone, or its clean-up would run
    // against the wrong deck.
    QObject::connect(app.navigator().currentItem(), &QObject::destroyed,
                     [&] { deckAtTheViewsEnd = data.CurrentDeckId; });
    app.openTab(Tab::Decks);
    EXPECT_TRUE(app.sees("PageSetting"));
    EXPECT_EQ(deckAtTheViewsEnd, "2");
    EXPECT_EQ(data.CurrentDeckId.value(), "1");
    EXPECT_EQ(data.userLevel, 3);

    app.openTab(Tab::Favorite);
    EXPECT_EQ(data.CurrentDeckId.value(), "2");
}

TEST_F(HomeViewTest, OnlyTheSettingsTabSignsOutAndNothingSignsBackIn)
{
    ServiceLogin service(world.platform);
    // A hand-off and a guest login come before the sign-out, so that it would show if either
    // signed the user in again.
    app.application().invoke(
        {handOffUrl({{"type", "TVK"}, {"username", "somchai"}, {"token", QJsonObject()}})});
    settle();
    service.loginAsGuest();
    askToSignOut();
    EXPECT_TRUE(app.find("TrelkVocamoHomeView"));

    const QSignalSpy opened(&app.shareData(), &ShareData::complete);
    app.openTab(Tab::Setting);
    askToSignOut();
    EXPECT_TRUE(app.sees("LoginView"));
    EXPECT_TRUE(world.http.isIdle());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(app.shareData().isLogout);
    EXPECT_FALSE(service.getLoggedInUser());
    EXPECT_THAT(sessionRows(app.shareData(), "SELECT count(*) FROM user_data"), ElementsAre("0"));
}
