/*
 * Drives a Navigator through two small QML screens and checks which screens exist, what data they
 * keep, how a pop-up covers its screen and which events reach the navigator. The fixture writes
 * the screens to files, registers them in a ScreenTable and only then activates the Loader that
 * creates the navigator. The tests push and pop through the `navigator` pointer or tap items in
 * the scene, and call settle() before they look for views that should be gone.
 */
#include "Bubbling.h"
#include "Events.h"
#include "Navigator.h"
#include "QmlScene.h"
#include "ScreenTable.h"

#include <QTemporaryDir>

using testing::ElementsAre;

namespace {

/// Two screens that borrow ids of the app's. The first has a button that opens a pop-up.
class NavigationTest : public testing::Test
{
protected:
    static constexpr auto first = ScreenId::Helplist;
    static constexpr auto second = ScreenId::AboutUS;

    NavigationTest()
    {
        // The table is made while the Loader is still inactive, so both screens are registered
        // before a navigator exists that could ask for `first`.
        new ScreenTable({{first, screen("First", R"(
                View {
                    id: view
                    property int taps
                    objectName: "first"
                    title: "First"
                    actionContent: MouseArea {
                        objectName: "opener"
                        implicitWidth: 48; implicitHeight: 48
                        onClicked: { view.taps++; popup.open = true }
                    }
                    Popup {
                        id: popup
                        MouseArea {
                            objectName: "box"
                            implicitWidth: 100; implicitHeight: 100
                            onClicked: popup.open = false
                        }
                    }
                })")},
                         {second, screen("Second", R"(View { title: "Second" })")}},
                        qmlEngine(scene.root()));
        // The root is the Loader. Until it is active it has no PopupLayer and no navigator below
        // it, and findChild() would give null.
        scene.root()->setProperty("active", true);
        settle();
        navigator = scene.root()->findChild<Navigator *>();
    }

    QUrl screen(const QString &name, const QByteArray &qml) const
    {
        const QString path = folder.filePath(name + ".qml");
        writeFile(path,
                  "pragma ComponentBehavior: Bound\nimport QtQuick\nimport Vocamo.Kit\n" + qml);
        return QUrl::fromLocalFile(path);
    }

    // Declared before `scene` and therefore destroyed after it, so the screen files outlast the
    // engine that loads them.
    QTemporaryDir folder;
    // `firstView` has to name the same id as `first`, because the tests expect to start on that
    // screen.
    QmlScene scene{R"(
        import QtQuick
        import Vocamo.Kit
        Loader {
            active: false
            sourceComponent: PopupLayer {
                ViewNavigator { anchors.fill: parent; firstView: ScreenId.Helplist }
            }
        })"};
    Navigator *navigator = nullptr;
};

} // namespace

TEST_F(NavigationTest, ACoveredScreenIsDestroyedAndMadeAnewWithItsData)
{
    navigator->replaceView(first, "kept");
    settle();
    // A QPointer turns null when its item is deleted, so the test can see the destruction without
    // touching freed memory.
    const QPointer covered = navigator->currentItem();

    // The stack is now first with "kept", second with 1, second with 2. The first pop uncovers 1,
    // and popToFirstView() then drops that entry too.
    navigator->pushView(second, 1);
    navigator->pushView(second, 2);
    settle();
    EXPECT_FALSE(covered);
    EXPECT_THAT(scene.texts(), ElementsAre("Second"));
    EXPECT_FALSE(scene.find("opener"));

    navigator->popView();
    EXPECT_EQ(navigator->viewData(), 1);
    navigator->popToFirstView();
    // Only the first view is left here, so this pop must change nothing: the checks below still
    // find it with its data.
    navigator->popView();
    EXPECT_TRUE(scene.sees("First"));
    EXPECT_EQ(navigator->viewData(), "kept");
}

TEST_F(NavigationTest, AnInactiveNavigatorKeepsItsStackButNoView)
{
    navigator->pushView(second);
    navigator->setActive(false);
    settle();
    EXPECT_FALSE(navigator->currentItem());

    // Nothing is pushed while the navigator is inactive, so "Second" can only come back from the
    // stack it kept.
    navigator->setActive(true);
    EXPECT_TRUE(scene.sees("Second"));
}

TEST_F(NavigationTest, APopupBlocksWhatIsUnderItAndGoesWithItsScreen)
{
    scene.tap("opener");
    // The pop-up now covers the button, so this tap must not reach it and `taps` stays 1.
    scene.tap("opener");
    EXPECT_EQ(scene.property("first", "taps"), 1);
    // The box is 100 by 100, so (50, 50) is its centre. With the centre at (240, 400), its top
    // left corner lies at (190, 350).
    EXPECT_EQ(scene.item("box")->mapToScene({50, 50}), QPointF(240, 400));
    EXPECT_TRUE(scene.root()->childItems().first()->property("hasModalPopup").toBool());

    scene.tap("box");
    EXPECT_FALSE(scene.root()->childItems().first()->property("hasModalPopup").toBool());
    scene.tap("opener");
    EXPECT_EQ(scene.property("first", "taps"), 2);

    // The tap before this opened the pop-up again, so the push has an open pop-up to take away.
    navigator->pushView(second);
    EXPECT_TRUE(scene.seesNo("box"));
}

TEST_F(NavigationTest, OnlyABubblingEventOfAScreenReachesItsNavigator)
{
    QStringList heard;
    Bubbling::listen<AListEvent>(navigator, AListEvent::PLAY, navigator,
                                 [&](const AListEvent &event) { heard << event.data; });
    scene.tap("opener");

    QQuickItem *view = navigator->currentItem();
    // Only this first event may be heard. Each of the four after it changes one thing: the type,
    // the bubbling, the class of the event or the place it comes from.
    Bubbling::dispatch(view, AListEvent::bubbling(AListEvent::PLAY, "from the view"));
    Bubbling::dispatch(view, AListEvent::bubbling(AListEvent::SET_READ, "another type"));
    Bubbling::dispatch(view, AListEvent(AListEvent::PLAY));
    Bubbling::dispatch(view, VocamoEvents(AListEvent::PLAY, true));
    Bubbling::dispatch(scene.item("box"), AListEvent::bubbling(AListEvent::PLAY, "from a pop-up"));
    EXPECT_THAT(heard, ElementsAre("from the view"));
}
