/*
 * Tests the text inputs, the search field and the text area through typing, taps and property
 * changes. The checks cover when the prompt and the clear button show, where the border and
 * spacing put the text, and how a text area wraps, scrolls and keeps its minimum height.
 */
#include "SkinScene.h"

#include <QSignalSpy>

TEST(TextFields, ShowThePromptOnlyWhileEmpty)
{
    for (const QByteArray skin :
         {"TextInputSkin", "TextInputIconSkin", "SearchTextInputSkin", "TextAreaSkin"}) {
        SCOPED_TRACE(skin.constData());
        const SkinScene scene(skin + R"({ placeholderText: "Prompt" })");

        scene.tap("Prompt");
        // Looks like markup on purpose: it has to come back unchanged as plain text.
        scene.type("<b>a");
        EXPECT_EQ(scene.skin->property("text"), "<b>a");
        EXPECT_FALSE(scene.find("Prompt"));

        scene.skin->setProperty("text", "");
        EXPECT_TRUE(scene.find("Prompt"));
    }
}

TEST(TextFields, TheBorderAndTheSpacingPlaceTextAndPromptAlike)
{
    const SkinScene scene("TextInputSkin { width: 200; height: 50; leftSpacing: 10 }");
    const QQuickItem *prompt = scene.item("promptDisplay");
    const auto textStart = [&] { return scene.skin->property("cursorRectangle").toRectF().x(); };
    EXPECT_TRUE(scene.find("border"));
    // A border of 1 on each side leaves 198 by 48 of 200 by 50, and the text starts at 1 + 10 =
    // 11.
    EXPECT_EQ(geometryOf(prompt), QRectF(1, 1, 198, 48));
    EXPECT_EQ(textStart(), 11);

    scene.skin->setProperty("borderVisible", false);
    scene.skin->setProperty("leftSpacing", 30);
    EXPECT_FALSE(scene.find("border"));
    EXPECT_EQ(geometryOf(prompt), QRectF(0, 0, 200, 50));
    EXPECT_EQ(textStart(), 30);
    EXPECT_EQ(prompt->property("leftPadding"), 30);
}

TEST(TextArea, KeepsThePromptInsideTheFrameWithoutItsBorder)
{
    const SkinScene scene("TextAreaSkin { width: 200; height: 150 }");
    const QQuickItem *prompt = scene.item("promptDisplay");
    EXPECT_EQ(geometryOf(prompt), QRectF(1, 1, 198, 148));

    scene.skin->setProperty("borderVisible", false);
    // The top left corner keeps its inset of 1 while the right and bottom edges move out, hence
    // 200 - 1 by 150 - 1.
    EXPECT_EQ(geometryOf(prompt), QRectF(1, 1, 199, 149));
}

TEST(SearchField, TheClearButtonFollowsEditsAndClearsAsOne)
{
    const SkinScene scene("SearchTextInputSkin {}");
    scene.tap(scene.skin);
    scene.type("a");
    EXPECT_TRUE(scene.find("clearButton"));
    scene.press(Qt::Key_Backspace);
    EXPECT_FALSE(scene.find("clearButton"));

    // Only the user's edits bring up the button; text set by code does not.
    scene.skin->setProperty("text", "set by code");
    EXPECT_FALSE(scene.find("clearButton"));

    // An edit brings the button back, so that it can be tapped.
    scene.type("!");
    // Created after the typing, so it counts only what the clear button emits.
    QSignalSpy edits(scene.skin, SIGNAL(textEdited()));
    scene.tap("clearButton");
    EXPECT_EQ(scene.skin->property("text"), "");
    EXPECT_EQ(edits.size(), 1);
    EXPECT_FALSE(scene.find("clearButton"));
    EXPECT_TRUE(scene.skin->hasActiveFocus());
}

TEST(TextArea, WrapsAndScrollsToKeepTheCursorInView)
{
    const SkinScene scene("TextAreaSkin {}");
    scene.tap(scene.skin);
    // 240 characters, enough to wrap past the visible height of 120.
    scene.type(QString("brave ").repeated(40));

    const QQuickItem *editor = scene.item("textDisplay");
    const QRectF cursor = editor->property("cursorRectangle").toRectF();
    EXPECT_EQ(scene.skin->height(), 120);
    EXPECT_GT(cursor.y(), 120);
    // The cursor is below 120 in the editor's own coordinates, so only scrolling can bring it
    // inside the skin.
    EXPECT_TRUE(geometryOf(scene.skin).contains(editor->mapRectToScene(cursor)));
}

TEST(TextArea, IsNeverDrawnLowerThanItsMinimum)
{
    // Asks for 40, but the border must still be drawn at 120.
    const SkinScene scene("TextAreaSkin { height: 40 }");
    EXPECT_EQ(scene.item("border")->height(), 120);
}
