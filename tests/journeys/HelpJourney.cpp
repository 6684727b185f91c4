/*
 * Walks through the help topics in the settings: each one is opened from the list, checked for its
 * title and drawn content, photographed and left again.
 */
#include "HelpController.h"
#include "Journey.h"

using HelpJourney = Journey;

TEST_F(HelpJourney, EachTopicOpensItsPageAndBackLeadsToTheSettings)
{
    // Key in the list, screen name, title. For the first topic the key and the screen differ in
    // case: Aboutus opens AboutUS.
    const std::array<QString, 3> topics[] = {
        {"Aboutus", "AboutUS", "แนะนำโปรแกรม Vocamo "},
        {"HelpHowto", "HelpHowto", "วิธีการเล่น"},
        {"HelpIcon", "HelpIcon", "ไอคอนในการใช้งาน"},
        {"HelpLevelUp", "HelpLevelUp", "การผ่านด่านและอัพเลเวล"},
        {"HelpSynonym", "HelpSynonym", "ตั้งค่าแสดงผล Synonym"},
    };
    signIn();
    openTab(Tab::Setting);
    app.tap("btnHelp");
    app.item("Helplist");
    app.screenshot("help-topics");

    app.item("Helplist")->findChild<HelpController *>()->open("aboutus");
    EXPECT_EQ(app.navigator().currentScreen(), ScreenId::Helplist) << "keys are compared exactly";

    for (const auto &[key, screen, title] : topics) {
        app.tap(key, app.item("data_list"));
        ASSERT_TRUE(app.seesNo("Helplist"));
        EXPECT_TRUE(app.sees(title));
        EXPECT_GT(app.item("myGroup", app.item(screen))->height(), 0) << "nothing is drawn";
        // "HelpHowto" is saved as "help-howto", "AboutUS" as "help-aboutus".
        app.screenshot("help-" + screen.toLower().remove("help"));
        app.tap("btnBack");
        ASSERT_TRUE(app.sees("Helplist"));
    }
    app.tap("btnBack");
    EXPECT_TRUE(app.sees("PageSetting"));
}
