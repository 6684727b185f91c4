/*
 * Drives the kit's panels with taps and keys in a QML scene and checks the signals, texts and
 * positions that result. A test builds its scene from a snippet, finds parts by object name or
 * shown text, acts on them and reads properties back. Signals are collected by QSignalSpy or, for
 * events that climb to a parent, by recordEvents, so these must be attached before the first tap.
 */
#include "Bubbling.h"
#include "DialogEvents.h"
#include "KitScene.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

/// Notes the types of the panels' events that climb to `container`.
void recordEvents(QObject *container, QStringList &heard)
{
    const auto note = [&heard](const Event &event) { heard << event.type; };
    Bubbling::listen<InformationDialogEvent>(container, "closeClick", container, note);
    Bubbling::listen<ConfirmDialogEvent>(container, "confirmClick", container, note);
    Bubbling::listen<ConfirmDialogEvent>(container, "cancelClick", container, note);
}

TEST(Dialogs, EachButtonSendsOneEventUpAndLeavesThePanelShown)
{
    // Declared before the scene, and so destroyed after it, because the listeners keep a reference
    // to this list.
    QStringList heard;
    KitScene scene(R"(
        Item { width: 480; height: 400; InformationDialog { message: "Saved" } }
        Item { y: 400; width: 480; height: 400; ConfirmDialog { message: "Sure?" } })");
    recordEvents(scene.root(), heard);

    // The second OK can be tapped only because the first one left its panel shown.
    for (const char *caption : {"OK", "YES", "NO", "OK"})
        scene.tap(caption);
    EXPECT_THAT(heard, ElementsAre("closeClick", "confirmClick", "cancelClick", "closeClick"));
}

TEST(Dialogs, APanelTakesTapsAndKeysFromWhatLiesUnderItUntilItIsHidden)
{
    KitScene scene(R"(
        id: screen
        property int taps
        property bool asking
        ConfirmDialog { visible: screen.asking; onCancelClick: screen.asking = false }
        TextInput { objectName: "field"; focus: true; activeFocusOnTab: true }
        XButton { label: "Button"; onClicked: ++screen.taps }
        Item { objectName: "row"; y: 700; width: 99; height: 99
               TapHandler { onTapped: ++screen.taps } })");
    const auto useScreen = [&] {
        scene.type("a");
        scene.tap("Button");
        scene.tap("row");
    };

    scene.root()->setProperty("asking", true);
    useScreen();
    // One Tab may not be enough to reach the field, so a letter follows each of four; a b in the
    // field would show that focus had slipped out of the panel.
    for (int tabs = 0; tabs < 4; ++tabs) {
        scene.press(Qt::Key_Tab);
        scene.type("b");
    }
    EXPECT_EQ(scene.root()->property("taps"), 0);
    EXPECT_EQ(scene.property("field", "text"), "");

    scene.tap("NO");
    useScreen();
    // One tap on the button and one on the row. The field holds a single a, so the keys typed
    // under the panel were dropped rather than held back.
    EXPECT_EQ(scene.root()->property("taps"), 2);
    EXPECT_EQ(scene.property("field", "text"), "a");
}

TEST(Dialogs, ATapAnywhereIsAClickAndAHiddenButtonKeepsItsPlace)
{
    KitScene scene(R"(
        InformationDialog { objectName: "dialog"; image: StickerIcon.OK; message: "Speak" })");
    QQuickItem *dialog = scene.item("dialog");
    // Fetched while it is shown, so that the place of the hidden button can be tapped below.
    QQuickItem *button = scene.item("textDisplay");
    const QSignalSpy clicks(dialog, SIGNAL(clicked()));
    const QSignalSpy closes(dialog, SIGNAL(closeClick()));
    const QRectF message = scene.boundsOf("Speak");

    for (const char *part : {"imageDisplay", "messageDisplay", "textDisplay"})
        scene.tap(part);
    EXPECT_EQ(clicks.size(), 3);
    EXPECT_EQ(closes.size(), 1);

    dialog->setProperty("labelVisible", false);
    scene.tap(button);
    EXPECT_EQ(closes.size(), 1);
    EXPECT_EQ(scene.boundsOf("Speak"), message);
}

TEST(Dialogs, ALongMessageLeavesTheButtonsOnAnyScreen)
{
    for (const QSize size : {QSize(480, 800), QSize(800, 480), QSize(800, 330)}) {
        KitScene scene(R"(
            ConfirmDialog { image: StickerIcon.BAD; message: "ต้องการออกจากระบบ".repeat(80) })",
                       size);
        for (const char *part : {"imageDisplay", "textCancelDisplay", "textConfirmDisplay"})
            EXPECT_TRUE(QRectF({}, size).contains(scene.boundsOf(part))) << part;
        // The Thai phrase has no spaces, so eighty copies form one unbroken run; contentWidth
        // would exceed the window if the text were not broken inside it.
        EXPECT_LT(scene.property("messageDisplay", "contentWidth").toReal(), size.width());
        scene.screenshot(QString("long-message-%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST(Dialogs, InAPopupAPanelTakesTheSizeOfItsContent)
{
    KitScene scene(R"(PopupLayer { anchors.fill: parent; Popup { open: true
        InformationDialog { dim: false; image: StickerIcon.OK; message: "Speak ".repeat(20) } } })");
    EXPECT_EQ(scene.item("imageDisplay")->height(), 128);
    EXPECT_LT(scene.boundsOf("messageDisplay").bottom(), scene.boundsOf("textDisplay").top());
}

TEST(Dialogs, EachSkinShowsItsOwnPartsOfTheStoredValues)
{
    KitScene scene(R"(
        property Component full: InformationDialogSkin {}
        property Component imageLabel: ImageLabelInformationSkin {}
        property Component imageGroup: ImageGroupInformationSkin {}
        property Component group: GroupInformationDialogSkin {}
        InformationDialog { objectName: "dialog"; image: StickerIcon.OK; message: "Hi"; label: "Go" })");
    // The full skin comes last: after skins without a message or a label, both texts must return
    // from the values the dialog holds.
    const std::pair<const char *, QStringList> skins[] = {
        {"imageLabel", {"Hi"}}, {"imageGroup", {}}, {"group", {"Go"}}, {"full", {"Hi", "Go"}}};

    for (const auto &[skin, texts] : skins) {
        scene.item("dialog")->setProperty("skin", scene.root()->property(skin));
        EXPECT_EQ(scene.texts(), texts) << skin;
        EXPECT_EQ(scene.findAll("imageDisplay").size(), 1) << skin;
    }
}

TEST(Dialogs, PopupAlertShowsItsLatestMessageAndOnlyReportsOk)
{
    KitScene scene(R"(PopupAlert { objectName: "alert"; message: "First" })");
    const QSignalSpy completes(scene.item("alert"), SIGNAL(complete()));

    scene.tap("btnOK");
    scene.item("alert")->setProperty("message", "Second");
    // Counted after the message has changed, so a change that reported complete as well would make
    // this 2.
    EXPECT_EQ(completes.size(), 1);
    EXPECT_EQ(scene.property("lblTitle", "text"), "Second");
}

} // namespace
