/*
 * Tests the tab bar, the tabbed navigator and the segmented button bar by loading each in a scene,
 * tapping it or changing its properties, and reading back opacity, geometry and labels.
 */
#include "SkinScene.h"

#include <QColor>

using testing::ElementsAre;

namespace {

const QByteArray tabbedNavigator = R"(
    TabbedViewNavigatorSkin {
        anchors.fill: parent
        tabs: [{ name: "decks", label: "Decks", icon: "qrc:/assets/images/ico_home.png" },
               { name: "history", label: "History" }]
        Item { objectName: "content"; anchors.fill: parent }
    })";

/// The labels of a bar's buttons from left to right, the selected one in brackets.
QStringList buttonsOf(const SkinScene &scene)
{
    // The map sorts by x, which gives left to right whatever the drawing order. Labels have to
    // differ, since each button is looked up by its text.
    QMap<qreal, QString> labels;
    for (const QString &text : scene.texts()) {
        const QQuickItem *button = scene.item(text)->parentItem();
        labels[button->x()] = button->property("checked").toBool() ? '[' + text + ']' : text;
    }
    return labels.values();
}

} // namespace

TEST(TabBar, OnlyTheSelectedTabIsOpaque)
{
    const SkinScene scene(tabbedNavigator);
    QQuickItem *decks = scene.item("decks");
    QQuickItem *history = scene.item("history");
    EXPECT_EQ(decks->opacity(), 1);
    EXPECT_EQ(history->opacity(), 0.5);

    scene.tap(history);
    // A second tap on the selected tab must not deselect it.
    scene.tap(history);
    // The selected tab has to stay opaque even when disabled.
    history->setEnabled(false);
    EXPECT_EQ(scene.skin->property("currentIndex"), 1);
    EXPECT_EQ(decks->opacity(), 0.5);
    EXPECT_EQ(history->opacity(), 1);
}

TEST(TabbedNavigator, TheContentTakesTheRoomOfAHiddenTabBar)
{
    const SkinScene scene(tabbedNavigator);
    EXPECT_EQ(scene.item("content")->height(), scene.item("tabBar")->y());

    // With the bar gone, the content's height must grow from the bar's y to the full height of the
    // skin.
    scene.skin->setProperty("tabBarVisible", false);
    EXPECT_FALSE(scene.find("tabBar"));
    EXPECT_EQ(scene.item("content")->height(), scene.skin->height());
}

TEST(SegmentedBar, KeepsOrderAndSelectionAsItsModelChanges)
{
    const SkinScene scene(R"(ButtonBarWithBorderSkin { model: ["a", "b", "c"]; currentIndex: 1 })");
    EXPECT_THAT(buttonsOf(scene), ElementsAre("a", "[b]", "c"));

    scene.tap("c");
    // Index 2 stays selected although the model is new: "c" was there, now "f" is.
    scene.skin->setProperty("model", QStringList{"d", "e", "f", "g"});
    EXPECT_THAT(buttonsOf(scene), ElementsAre("d", "e", "[f]", "g"));

    // Index 2 no longer exists in a model of one, so the selection has to fall back to the entry
    // that is left.
    scene.skin->setProperty("model", QStringList{"h"});
    EXPECT_THAT(buttonsOf(scene), ElementsAre("[h]"));
}

TEST(SegmentedBar, TheChromeColourTintsTheBackgroundButNotTheLabel)
{
    const SkinScene scene(R"(ButtonBarWithBorderSkin { model: ["a"] })");
    // Both colours are read before the change, so the test compares against them and needs no
    // fixed values.
    const QVariant fill = scene.property("fill", "color");
    const QVariant label = scene.property("a", "color");

    scene.skin->setProperty("chromeColor", QColor(Qt::red));
    EXPECT_NE(scene.property("fill", "color"), fill);
    EXPECT_EQ(scene.property("a", "color"), label);
}
