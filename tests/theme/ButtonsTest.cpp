/*
 * Checks how buttons and choice controls look and react in each state: up, hovered, pressed,
 * disabled, focused and checked. Tables of skins drive the broader tests, with a fresh scene for
 * each row and a trace that names the skin in a failure. Looks are compared by picture name,
 * opacity, shown text or a pixel of the rendered window.
 */
#include "Glyphicon.h"
#include "SkinScene.h"

#include <QColor>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

QString pictureOf(const QQuickItem *button)
{
    const auto *picture = button->property("contentItem").value<QQuickItem *>();
    // Reduces the source to its bare name, so a path ending in "OK_press.png" gives "OK_press".
    return QFileInfo(picture->property("source").toUrl().path()).baseName();
}

QColor colourAt(const SkinScene &scene, QPoint point)
{
    // Every call renders the window anew, so the colour reflects the state at that moment.
    return scene.window()->grabWindow().pixelColor(point);
}

} // namespace

// A picture that is missing makes QML warn, which fails the test.
TEST(PictureButtons, ShowThePictureOfEachState)
{
    const struct
    {
        QByteArray skin;
        QSizeF size;
        QString up, down, disabled;
        // Rows that leave this out expect a disabled button to stay fully opaque, whether or not
        // its picture changes.
        qreal disabledOpacity = 1;
    } buttons[] = {
        {"ButtonOK", {134, 48}, "OK", "OK_press", "OK", 0.5},
        {"ButtonCancel", {134, 48}, "cancel", "cancel_Over", "cancel", 0.5},
        {"ButtonBack", {85, 50}, "Back", "Back_over", "Back", 0.5},
        {"ButtonMenuHome", {94, 94}, "menu_Home_press", "menu_Home", "menu_Home"},
        {"ButtonMenuMore", {94, 94}, "menu_More", "menu_More_press", "menu_More_press"},
        {"ButtonMenuBarClearAll", {134, 48}, "ClearAll", "ClearAll_over", "ClearAll"},
        {"ButtonMenuBarDelete", {134, 48}, "DeleteActive", "DeleteActive_press", "DeleteDisable"},
        {"ButtonRec2", {64, 64}, "record", "record", "record"},
        {"ButtonSkip", {208, 56}, "skip_test", "skip_test", "skip_test_dis"},
    };
    for (const auto &button : buttons) {
        SCOPED_TRACE(button.skin.constData());
        const SkinScene scene(button.skin + R"({ text: "Not shown" })");
        EXPECT_EQ(scene.skin->size(), button.size);
        // The button was given a text, yet it must draw only its picture.
        EXPECT_THAT(scene.texts(), testing::IsEmpty());

        // The point lies within every size in the table, the smallest being 64 wide or 48 high.
        // The button stays held while its picture is read.
        QTest::mousePress(scene.window(), Qt::LeftButton, {}, {30, 24});
        EXPECT_EQ(pictureOf(scene.skin), button.down);
        QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, {30, 24});

        scene.skin->setEnabled(false);
        EXPECT_EQ(pictureOf(scene.skin), button.disabled);
        EXPECT_EQ(scene.skin->opacity(), button.disabledOpacity);

        // The up picture is checked last, which also proves that pressing and disabling leave
        // nothing behind.
        scene.skin->setEnabled(true);
        EXPECT_EQ(pictureOf(scene.skin), button.up);
        EXPECT_EQ(scene.skin->opacity(), 1);
    }
}

TEST(Skins, FadeWhenDisabledUnlessTheyHaveADisabledLook)
{
    const std::pair<QByteArray, qreal> skins[] = {
        {"ButtonTextSkin", 1},
        {"ButtonRec", 1},
        {"ButtonGlyphSkin", 0.3},
        {"ButtonTextActionBarSkin", 0.3},
        {"ButtonGlyphAltSkin", 0.3},
        {"ButtonOptionTextSkin", 0.3},
        {"CheckBoxSkin", 0.3},
        {"RadioButtonSkin", 0.3},
        {"SearchTextInputSkin", 0.3},
        {"TextAreaSkin", 0.3},
        {"ButtonBarSkin", 0.3},
        {"ButtonBarWithBorderButtonLastSkin", 0.3},
        {"ApplicationSkin", 0.3},
        {"TabbedApplicationSkin", 0.3},
        {"TabbedViewNavigatorSkin", 0.3},
    };
    for (const auto &[skin, opacity] : skins) {
        SCOPED_TRACE(skin.constData());
        // Starts out disabled and is enabled later, so both the initial opacity and its update are
        // covered.
        const SkinScene scene(skin + "{ enabled: false }");
        EXPECT_EQ(scene.skin->opacity(), opacity);
        scene.skin->setEnabled(true);
        EXPECT_EQ(scene.skin->opacity(), 1);
    }
}

TEST(GradientButton, GlowsUnderThePointerAndLooksAtRestWhenDisabled)
{
    const SkinScene scene("ButtonCompare {}");
    const QPoint onFace(20, 20);
    // Parks the pointer away from the button, so that the first sample shows it at rest and not
    // hovered.
    QTest::mouseMove(scene.window(), {400, 400});
    const QColor up = colourAt(scene, onFace);
    EXPECT_EQ(scene.item("gloss")->size(), scene.skin->size());

    QTest::mouseMove(scene.window(), onFace);
    const QColor over = colourAt(scene, onFace);
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, onFace);
    const QColor down = colourAt(scene, onFace);
    EXPECT_NE(over, up);
    EXPECT_NE(down, up);
    EXPECT_NE(down, over);

    // The mouse button is still down over the face here; being disabled has to win over both hover
    // and press.
    scene.skin->setEnabled(false);
    EXPECT_EQ(colourAt(scene, onFace), up);
}

TEST(Buttons, TheKeyboardShowsItsFocusAndPressesThem)
{
    const SkinScene scene("ButtonOK {}");
    QSignalSpy clicks(scene.skin, SIGNAL(clicked()));
    // The middle of the top edge: the button is 134 wide, and half of that is 67.
    const QPoint onRim(67, 0);
    const QColor unfocused = colourAt(scene, onRim);

    // Tab moves the focus with a keyboard reason, which is what makes a control show it.
    scene.press(Qt::Key_Tab);
    EXPECT_NE(colourAt(scene, onRim), unfocused);
    scene.press(Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 1);
}

TEST(Choices, ATapOnTheIndicatorChangesWhatIsShown)
{
    const struct
    {
        QByteArray skin;
        // Texts in drawing order. The first entry of `off` is also what gets tapped.
        QStringList off, on;
    } choices[] = {
        {"CheckBoxSkin",
         {Glyphicon::TOGGLE_CHECK_BOX_OUTLINE_BLANK},
         {Glyphicon::TOGGLE_CHECK_BOX_OUTLINE_BLANK, Glyphicon::AV_STOP,
          Glyphicon::TOGGLE_CHECK_BOX}},
        {"CheckBoxFavoriteSkin",
         {Glyphicon::ACTION_FAVORITE_OUTLINE},
         {Glyphicon::ACTION_FAVORITE}},
        {"RadioButtonSkin",
         {Glyphicon::TOGGLE_RADIO_BUTTON_OFF},
         {Glyphicon::TOGGLE_RADIO_BUTTON_ON}},
        {"MyToggleSwitchSkin", {"Card"}, {"List"}},
        {"MyToggleSwitchSkin_review", {"Off"}, {"On"}},
    };
    for (const auto &choice : choices) {
        SCOPED_TRACE(choice.skin.constData());
        // The pointer rests on the control after the tap; with hover off, that cannot change what
        // is shown.
        const SkinScene scene(choice.skin + "{ hoverEnabled: false }");
        EXPECT_EQ(scene.texts(), choice.off);
        scene.tap(choice.off.first());
        EXPECT_EQ(scene.texts(), choice.on);
    }
}

TEST(Choices, TheSwitchMovesItsThumbOffTheLabel)
{
    const SkinScene scene("MyToggleSwitchSkin { checked: true }");
    const QQuickItem *thumb = scene.item("thumb");
    // Checked, the thumb covers x from 69 to 138; unchecked, it starts at 0.
    EXPECT_EQ(geometryOf(thumb), QRectF(69, 0, 69, 32));
    EXPECT_FALSE(geometryOf(thumb).intersects(geometryOf(scene.item("List"))));

    scene.tap(scene.skin);
    // The thumb may take time to get there, and halfway it could still overlap the label.
    EXPECT_TRUE(eventually([&] { return thumb->x() == 0; }));
    EXPECT_FALSE(geometryOf(thumb).intersects(geometryOf(scene.item("Card"))));
}
