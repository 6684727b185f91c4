/*
 * Tests the scroll bars on their own, and then as part of scrolling views: when they appear, how
 * they measure the content, what is drawn during a capture and when the focus frame shows. Input
 * comes as real mouse and key events, as the results depend on movement and on how the focus
 * arrived.
 */
#include "SkinScene.h"

#include <QImage>
#include <QTest>

TEST(ScrollBars, FadeByStateAndHideTheThumbWhileInactive)
{
    const struct
    {
        QByteArray bar;
        qreal opacity;
        bool hasThumb;
    } bars[] = {
        {"VScrollBarSkin { size: 0.5 }", 1, true},
        {"VScrollBarSkin { size: 0.5; enabled: false }", 0.3, true},
        {"VScrollBarSkin { size: 1 }", 0.5, false},
        {"HScrollBarSkin { size: 0.5; enabled: false }", 0.5, true},
        {"HScrollBarSkin { size: 1 }", 0.5, false},
    };
    for (const auto &[bar, opacity, hasThumb] : bars) {
        SCOPED_TRACE(bar.constData());
        const SkinScene scene(bar);
        EXPECT_EQ(scene.skin->opacity(), opacity);
        EXPECT_EQ(scene.find("thumb") != nullptr, hasThumb);
    }
}

TEST(Scroller, ShowsWhereTheListIsOnlyWhileItMoves)
{
    const SkinScene scene(R"(
        ScrollList {
            width: 200; height: 400; model: 20
            delegate: Item { width: 200; height: 80 }
        })");
    EXPECT_FALSE(scene.find("verticalScrollBar"));

    QTest::mousePress(scene.window(), Qt::LeftButton, {}, {100, 390});
    // Twelve moves, from y = 360 to y = 30, with the button held: the list is still being dragged
    // during the checks below.
    for (int y = 360; y > 0; y -= 30)
        QTest::mouseMove(scene.window(), {100, y}, 20);
    const QQuickItem *bar = scene.item("verticalScrollBar");
    EXPECT_EQ(bar->mapToScene({bar->width(), 0}), QPointF(200, 8));
    // The view shows 400 of 20 × 80 = 1600, which is a quarter.
    EXPECT_DOUBLE_EQ(bar->property("size").toReal(), 0.25);
    // Dragging by the full 360 of 1600 would give 0.225; the bound leaves room for the stretch
    // before a drag is recognised.
    EXPECT_GT(bar->property("position").toReal(), 0.1);
    EXPECT_FALSE(scene.find("horizontalScrollBar"));

    // Resting for 200 ms before the release keeps the list from flicking on.
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, {100, 30}, 200);
    EXPECT_TRUE(scene.seesNo("verticalScrollBar"));
}

TEST(Scroller, FillsItsBoxOnlyDuringACapture)
{
    const SkinScene scene(R"(
        Flickable {
            id: view; width: 200; height: 200; contentHeight: 900; contentY: 500
            ScrollerSkin { objectName: "scroller"; flickable: view }
        })");
    const QImage before = scene.window()->grabWindow();

    QMetaObject::invokeMethod(scene.item("scroller"), "beginCapture");
    const QImage during = scene.window()->grabWindow();
    // Opposite corners of the 200 by 200 view, the first pixel and the last.
    EXPECT_EQ(during.pixelColor(0, 0), Qt::black);
    EXPECT_EQ(during.pixelColor(199, 199), Qt::black);

    QMetaObject::invokeMethod(scene.item("scroller"), "endCapture");
    // The whole image has to match, so a capture may leave no trace.
    EXPECT_EQ(scene.window()->grabWindow(), before);
}

TEST(Scroller, FramesAListOnlyWhileTheKeyboardIsInIt)
{
    // Two controls are needed here, where a SkinScene is made for one.
    const QmlScene scene(R"(
        import QtQuick
        import QtQuick.Templates as T
        import Vocamo.Theme
        Column {
            T.Button { objectName: "outside"; width: 200; height: 50 }
            ScrollList {
                objectName: "list"; width: 200; height: 150; model: 2
                delegate: T.Button { required property int index; objectName: `row${index}`; width: 200; height: 50 }
            }
        })");
    const auto isFramed = [&] { return scene.find("focusFrame") != nullptr; };
    EXPECT_FALSE(isFramed());

    scene.tap("row0");
    EXPECT_FALSE(isFramed()) << "a tap is not the keyboard";
    scene.press(Qt::Key_Tab);
    EXPECT_TRUE(isFramed());
    scene.press(Qt::Key_Tab);
    EXPECT_FALSE(isFramed()) << "the keyboard has gone on, to the button above";

    // As a pop-up does when it closes.
    QMetaObject::invokeMethod(scene.item("list"), "forceActiveFocus");
    // Called without a reason, it uses Qt::OtherFocusReason: the list has the focus, but not from
    // the keyboard.
    EXPECT_TRUE(scene.item("list")->hasActiveFocus());
    EXPECT_FALSE(isFramed());
}
