/*
 * Starts the application on a test platform and checks which screen it reaches from the stored
 * session and from hand-off links. Each test prepares or damages the stored state through SQL,
 * files or platform settings, then calls start() or handOff(). A second start() reads back what
 * the first one left, because both run on the same world.
 */
#include "AppDriver.h"
#include "ServiceLogin.h"
#include "SessionFixture.h"
#include "StoredLearner.h"

#include <QDir>

using testing::ElementsAre;

namespace {

constexpr auto storeFault = "Error : Cannot write local content.";

class SplashTest : public testing::Test
{
protected:
    QStringList rows(const QString &sql) const { return sessionRows(app.shareData(), sql); }

    void handOff(const QJsonObject &object) const
    {
        app.application().invoke({handOffUrl(object)});
        settle();
    }

    ScreenId::Id screen() const { return app.application().navigator()->currentScreen(); }

    // Must stay declared before app, which is built from it: members are constructed in
    // declaration order and destroyed in reverse.
    TestPlatform world;
    AppDriver app{world};
};

} // namespace

TEST_F(SplashTest, BringsBackTheStoredLearnerAndCompletesAnOldFile)
{
    app.startSignedIn();
    // The user name may itself contain the separator, so the fields have to be counted from the
    // end: 77, then 4,5, iOS, deck, 3, 1, 2 and uid, which leaves a|b as the name. The stored iOS
    // is not taken over; deviceOs is expected empty.
    rows("UPDATE user_data SET data = 'a|b|uid|2|1|3|deck|iOS|4,5|77' WHERE field = 'UserID'");
    rows("UPDATE user_setting SET st_data = '45' WHERE st_type = 'levelup'");
    // An older file may lack this table. The next start has to create it, empty, for the count
    // below to succeed.
    rows("DROP TABLE user_score_sum");

    app.start();
    EXPECT_TRUE(app.sees("TrelkVocamoHomeView"));
    const ShareData &data = app.shareData();
    EXPECT_THAT((QStringList{data.userUsername, data.userUID, data.deck_name, data.deviceOs,
                             data.userGroup, data.userID}),
                ElementsAre("a|b", "uid", "deck", "", "4,5", "77"));
    EXPECT_THAT((QList<int>{data.userLevel, data.first_lv, data.last_lv, data.uplv_setting}),
                ElementsAre(2, 1, 3, 45));
    EXPECT_THAT(rows("SELECT count(*) FROM user_score_sum"), ElementsAre("0"));
}

TEST_F(SplashTest, AHandOffForAnotherLearnerEmptiesNothingBeforeItsSignIn)
{
    constexpr auto home = ScreenId::TrelkVocamoHomeView;
    constexpr auto login = ScreenId::LoginView;
    // Names compare without regard to case, and an OSTEL name matches only behind the stored
    // prefix "ostel.". A missing type, an unknown type or a missing name leads to the login
    // screen. The last row shows that an absent name does not match a bare "ostel.".
    const struct
    {
        const char *stored;
        QJsonObject handOff;
        ScreenId::Id screen;
    } cases[] = {
        {"Mali", {{"type", "tvk"}, {"username", "mALI"}}, home},
        {"ostel.mali", {{"type", "Ostel"}, {"userName", "MALI"}}, home},
        {"mali", {{"username", "other"}}, login},
        {"mali", {{"type", "X"}, {"username", "other"}}, login},
        {"mali", {{"type", "TVK"}}, login},
        {"mali", {{"type", "TVK"}, {"username", "other"}}, login},
        {"mali", {{"type", "OSTEL"}, {"userName", "mali"}}, login},
        {"ostel.", {{"type", "OSTEL"}}, login},
    };
    app.start();
    rows("INSERT INTO user_fav VALUES (5, '7')");
    rows(R"(INSERT INTO user_read_flag (uls_wid, uls_word, uls_deck_id, uls_syn)
            VALUES (5, 'apple', '7', '0'))");
    for (const auto &[stored, object, expected] : cases) {
        SCOPED_TRACE(handOffUrl(object));
        ASSERT_TRUE(StoredLearner(app.shareData()).signIn({.username = stored}));
        // The QPointer turns null if the session's work is destroyed, so it reveals a hand-off
        // that ends the session too early.
        const QPointer upload = new QObject(app.shareData().sessionWork());

        handOff(object);
        EXPECT_EQ(screen(), expected);
        EXPECT_EQ(StoredLearner(app.shareData()).find().record.value().username, stored);
        EXPECT_TRUE(upload);
        EXPECT_THAT(rows(R"(SELECT count(*) FROM user_fav UNION ALL
                            SELECT uls_syn FROM user_read_flag)"),
                    ElementsAre("1", "0"));
        delete upload;
    }
}

TEST_F(SplashTest, TheCoreAccountDecidesWhoIsStored)
{
    app.startSignedIn();
    ServiceLogin service(world.platform);
    service.loginAsGuest();

    // The hand-off names the guest of the service login, not the learner stored by
    // startSignedIn(), and still reaches the home view.
    handOff({{"type", "TVK"}, {"username", *service.getLoggedInUser().value().username}});
    EXPECT_EQ(screen(), ScreenId::TrelkVocamoHomeView);

    handOff({{"type", "TVK"}, {"username", "somchai"}});
    EXPECT_EQ(screen(), ScreenId::LoginView);
    EXPECT_TRUE(service.getLoggedInUser()) << "signed out before the hand-off has signed in";
}

TEST_F(SplashTest, ASessionThatCannotBeUsedIsReportedAndCanBeTriedAgain)
{
    // A plain file under the folder's name keeps the folder from being created; removing it lets
    // the retry succeed.
    const QString obstacle = world.platform.folders.applicationStorage + "/vocamo";
    writeFile(obstacle, {});
    app.start();
    EXPECT_TRUE(app.sees(storeFault));
    app.screenshot("splash-error");

    QFile::remove(obstacle);
    app.tap("Try again");
    EXPECT_TRUE(app.sees("LoginView"));
}

TEST_F(SplashTest, DecksLieInApplicationStorageOnlyOnIos)
{
    app.start();
    EXPECT_TRUE(QDir(world.platform.folders.documents + "/vocamo").exists());

    world.platform.device.operatingSystem = "iPhone OS 17";
    app.start();
    EXPECT_EQ(app.shareData().contentFolder.value(), world.platform.folders.applicationStorage);
}
