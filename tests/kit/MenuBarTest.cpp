/*
 * Checks a menu bar that switches between section buttons and two editors, by tapping its buttons
 * and by calling its operations. The fixture gathers three of the bar's signals in one list, so a
 * test can compare what was announced and in what order. What the bar displays is read separately,
 * from its state and from which section button is disabled, the current one.
 */
#include "KitScene.h"
#include "MenuBarControl.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct MenuBar : testing::Test
{
    MenuBar()
    {
        QObject::connect(bar, &MenuBarControl::menuChosen, bar,
                         [this](const QString &type) { heard << type; });
        QObject::connect(bar, &MenuBarControl::selectAll, bar, [this] { heard << "selectAll"; });
        QObject::connect(bar, &MenuBarControl::complete, bar, [this] { heard << "complete"; });
    }

    // Gives the names in the order of the list below. The section buttons must be in the scene, so
    // an editor has to be left first.
    QStringList disabledButtons() const
    {
        QStringList names = {"btnHome", "btnFav", "btnHistory", "btnSetting", "btnMore"};
        names.removeIf([this](const QString &name) { return scene.item(name)->isEnabled(); });
        return names;
    }

    QStringList heard;
    KitScene scene{R"(
        PopupLayer { anchors.fill: parent; MenuBar { objectName: "bar"; y: 706 } })"};
    MenuBarControl *bar = qobject_cast<MenuBarControl *>(scene.item("bar"));
};

TEST_F(MenuBar, ASectionIsAnnouncedOnceAndOnlyItsButtonIsDisabled)
{
    EXPECT_THAT(disabledButtons(), ElementsAre("btnHome"));
    // Home starts as the current section, so it cannot come first: its tap would announce nothing.
    // The second tap on each button lands on a disabled one, which is why five names are heard and
    // not ten.
    for (const char *button : {"btnHistory", "btnHome", "btnMore", "btnFav", "btnSetting"}) {
        scene.tap(button);
        scene.tap(button);
        EXPECT_THAT(disabledButtons(), ElementsAre(button));
    }
    EXPECT_THAT(heard, ElementsAre("menu_history", "menu_home", "menu_more", "menu_favorite",
                                   "menu_setting"));
}

TEST_F(MenuBar, ItsOwnerLeavesAnEditorAndMarksASectionInSilence)
{
    const std::pair<const char *, QStringList> cases[] = {
        {"setToFavorite", {"btnFav"}},
        {"setToHistory", {"btnHistory"}},
        {"setToSetting", {"btnSetting"}},
        {"setToHome", {"btnHome"}},
        {"quorvel", {}},
    };
    for (const auto &[operation, disabled] : cases) {
        bar->setState("FavEditor");
        // Shows that the editor is open, so that each operation has something to leave.
        EXPECT_FALSE(scene.find("btnHome"));
        QMetaObject::invokeMethod(bar, operation);
        EXPECT_EQ(disabledButtons(), disabled) << operation;
        EXPECT_FALSE(scene.find("btnFavDelete"));
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MenuBar, DeletingFavouritesNeedsAnOkAndLeadsToTheFavourites)
{
    bar->setState("FavEditor");
    scene.tap("btnFavSelectAll");
    scene.tap("btnFavDelete");
    EXPECT_TRUE(scene.sees("Are you sure that you want to permanently delete the selected ?"));
    scene.screenshot("menubar-question");
    scene.tap("btnFavSelectAll"); // covered by the question
    scene.tap("btnCancel");
    // One selectAll, although the button was tapped twice, and nothing from Cancel.
    EXPECT_THAT(heard, ElementsAre("selectAll"));
    EXPECT_EQ(bar->state(), "FavEditor");

    scene.tap("btnFavDelete");
    scene.tap("btnOK");
    EXPECT_TRUE(scene.seesNo("btnOK"));
    EXPECT_THAT(heard, ElementsAre("selectAll", "complete", "menu_favorite"));
    EXPECT_THAT(disabledButtons(), ElementsAre("btnFav"));
}

TEST_F(MenuBar, ClearingTheHistoryKeepsTheSection)
{
    // The setting section, not the history, is current, so that keeping the section differs from
    // jumping to the history.
    bar->setToSetting();
    bar->setState("HistoryEditor");
    scene.tap("btnHistoryClear");
    scene.tap("btnCancel");
    EXPECT_TRUE(scene.seesNo("Warning..."));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(bar->state(), "HistoryEditor");

    scene.tap("btnHistoryClear");
    EXPECT_TRUE(scene.sees("Warning..."));
    scene.tap("btnOK");
    EXPECT_THAT(heard, ElementsAre("complete"));
    EXPECT_EQ(bar->state(), "Normal");
    EXPECT_THAT(disabledButtons(), ElementsAre("btnSetting"));
}

} // namespace
