/*
 * Checks single controls in small QML scenes: what they show after a property is set from outside,
 * and what they report after a learner's input. The order within a test matters, since a later
 * step starts from the state that the earlier one left, and the signal counts add up over the
 * whole test.
 */
#include "KitScene.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using testing::ElementsAre;

namespace {

TEST(XButton, TheCaptionClosesUpWhileThereIsNoIcon)
{
    KitScene scene(R"(XButton { objectName: "button"; label: "Help" })");
    const QRectF alone = scene.boundsOf("labelDisplay");

    scene.item("button")->setProperty("icon", "\uE633");
    // The icon takes the place where the caption stood alone and pushes it to the right; clearing
    // the icon must restore exactly the first bounds.
    EXPECT_EQ(scene.boundsOf("iconDisplay").left(), alone.left());
    EXPECT_GT(scene.boundsOf("labelDisplay").left(), scene.boundsOf("iconDisplay").right());
    EXPECT_FALSE(scene.property("labelDisplay", "truncated").toBool());

    scene.item("button")->setProperty("icon", "");
    EXPECT_EQ(scene.find("iconDisplay"), nullptr);
    EXPECT_EQ(scene.boundsOf("labelDisplay"), alone);
}

TEST(DividerLabel, AnUnknownAlignmentKeepsThePlaceOfTheOneBefore)
{
    KitScene scene(R"(DividerLabel { objectName: "divider"; text: "Today" })");
    const auto align = [&](const char *alignment) {
        scene.item("divider")->setProperty("horizontalAlign", alignment);
        return scene.boundsOf("textDisplay");
    };

    EXPECT_EQ(align("left").left(), 0);
    EXPECT_DOUBLE_EQ(align("center").center().x(), 240);
    EXPECT_DOUBLE_EQ(align("right").right(), 480);
    // "justify" has no place of its own: the label stays at the right edge, 480, set by the call
    // before, and only the alignment inside the text changes.
    EXPECT_DOUBLE_EQ(align("justify").right(), 480);
    EXPECT_EQ(scene.property("textDisplay", "horizontalAlignment").toInt(), Qt::AlignJustify);
}

TEST(ItemHolders, NewItemsReplaceTheOldOnes)
{
    for (const QByteArray type : {"ViewMenus", "GroupDialog"}) {
        // Item a is in the first two lists at different places, so a reused item must survive the
        // exchange and take its new position; the empty list clears the holder.
        KitScene scene(R"(
            id: screen
            property int step
            property Item a: Text { text: "a" }
            property Item b: Text { text: "b" }
            property Item c: Text { text: "c" }
            )" + type + "{ items: [[screen.a, screen.b], [screen.c, screen.a], []][screen.step] }");
        EXPECT_THAT(scene.texts(), ElementsAre("a", "b"));
        scene.root()->setProperty("step", 1);
        EXPECT_THAT(scene.texts(), ElementsAre("c", "a"));
        scene.root()->setProperty("step", 2);
        EXPECT_THAT(scene.texts(), ElementsAre());
    }
}

TEST(XTextInput, OnlyTheLearnersEditsAreChanges)
{
    KitScene scene(R"(
        XTextInput { objectName: "field"; text: "a"; clearIcon: Glyphicon.CONTENT_CLEAR })");
    QQuickItem *field = scene.item("field");
    const QSignalSpy changes(field, SIGNAL(change()));
    const QSignalSpy enters(field, SIGNAL(enter()));

    scene.tap("txtInput");
    scene.type("ก+");
    scene.press(Qt::Key_Return);
    EXPECT_EQ(field->property("text"), "aก+");
    // One for each character; Return adds an enter() only.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(enters.size(), 1);

    scene.tap("clearButton");
    EXPECT_EQ(field->property("text"), "");
    field->setProperty("text", "set");
    EXPECT_EQ(scene.property("txtInput", "displayText"), "set");
    // Still two: neither the clear button nor setting the property counts.
    EXPECT_EQ(changes.size(), 2);
}

TEST(XTextInput, MasksAPasswordAndDropsRestrictedCharacters)
{
    KitScene scene(R"(
        XTextInput { objectName: "field"; displayAsPassword: true; restrict: "0-9" })");
    scene.tap("txtInput");
    // The "a" is dropped, leaving 12. Left puts the cursor before the 2, the paste adds 34 without
    // its hyphen, and the 5 follows it: 13452.
    scene.type("1a2");
    scene.press(Qt::Key_Left);
    QGuiApplication::clipboard()->setText("3-4");
    QMetaObject::invokeMethod(scene.item("txtInput"), "paste");
    scene.type("5");

    EXPECT_EQ(scene.property("field", "text"), "13452");
    EXPECT_THAT(scene.property("txtInput", "displayText").toString().toStdString(),
                Not(testing::ContainsRegex("[0-9]")));
}

TEST(XTextInput, RestrictsOnlyWhatTheLearnerEnters)
{
    // The restriction allows a to c, x, underscore and, because it comes last, a plain hyphen. Of
    // the typed keys a, c, x and the hyphen pass, while the given "Q!" stays although neither
    // character is allowed.
    KitScene scene(R"(
        id: screen
        property string given: "Q!"
        XTextInput { objectName: "field"; restrict: "a-cx_-"; text: screen.given })");
    const QSignalSpy changes(scene.item("field"), SIGNAL(change()));
    scene.tap("txtInput");
    scene.type("adQcx-y");
    EXPECT_EQ(scene.property("field", "text"), "Q!acx-");
    EXPECT_EQ(changes.size(), 4) << "a refused key is no change";

    scene.root()->setProperty("given", "Z");
    // Typing has not cut the binding to the given text, so the new value still arrives.
    EXPECT_EQ(scene.property("txtInput", "text"), "Z");
}

} // namespace
