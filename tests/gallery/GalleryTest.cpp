/*
 * Drives the gallery inside a QML scene of 480 by 800. One test runs per name from
 * GalleryPages::names(): it taps the name, checks and photographs the page at two scales, then
 * clears the page name to get back to the list. The two fixed tests send wheel and drag input and
 * read galleryScroller's contentY to tell whether the page took the movement or an element inside
 * it.
 */
#include "GalleryPages.h"
#include "QmlScene.h"

#include <QGuiApplication>
#include <QtMath>

namespace {

constexpr QSize canvas(480, 800);

class GalleryTest : public testing::TestWithParam<QString>
{
protected:
    /// Grows the window until the page needs no scrolling.
    void showWholePage(int scale)
    {
        // The height is at least 800, and a fraction is rounded up: a wholeHeight of 1234.2 gives
        // 1235, which at scale 2 makes a window of 960 by 2470.
        const int height =
            std::max(canvas.height(), qCeil(gallery->property("wholeHeight").toReal()));
        gallery->setHeight(height);
        gallery->setScale(scale);
        scene.window()->resize(QSize(canvas.width(), height) * scale);
    }

    QmlScene scene{R"(
        import QtQuick
        import Vocamo.Gallery
        Item { Gallery { objectName: "gallery"; transformOrigin: Item.TopLeft } })",
                   canvas};
    QQuickItem *gallery = scene.item("gallery");
};

// A picture that is missing makes QML warn, which fails the test.
TEST_P(GalleryTest, PageDrawsWithoutWarnings)
{
    scene.tap(GetParam());
    ASSERT_EQ(gallery->property("pageName"), GetParam());
    EXPECT_GT(scene.texts().size(), 1) << "nothing is shown below the header";

    for (const int scale : {1, 2}) {
        showWholePage(scale);
        EXPECT_FALSE(scene.window()->grabWindow().isNull());
        scene.screenshot(QString("gallery-%1@%2x").arg(GetParam()).arg(scale));
    }

    gallery->setProperty("pageName", QString());
    EXPECT_TRUE(scene.sees("Gallery"));
}

TEST_F(GalleryTest, APageScrollsOverADialog)
{
    scene.tap("Dialogs");
    const auto position = [&] { return scene.property("galleryScroller", "contentY").toReal(); };

    const QPointF onDialog(240, 300);
    QWheelEvent wheel(onDialog, onDialog, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    ASSERT_TRUE(scene.sees("Error : Please check network connection."));
    QGuiApplication::sendEvent(scene.window(), &wheel);
    // One notch, an angle of -120, has to move the page by exactly 120 although the pointer is
    // over the dialog.
    EXPECT_EQ(position(), 120);

    // The drag starts at 120, so passing 150 means that the page followed the finger by more than
    // 30 of its 100.
    scene.drag(scene.item("Error : Please check network connection."), {0, -100});
    EXPECT_GT(position(), 150);
}

TEST_F(GalleryTest, TheCarouselsAndTheSpinnerFollowAFinger)
{
    scene.tap("Carousels");
    const auto position = [&] { return scene.property("galleryScroller", "contentY").toReal(); };

    const std::pair<qreal, int> swipes[] = {{-300, 1}, {300, 0}, {300, 4}}; // the last wraps
    for (const auto &[distance, weekday] : swipes) {
        scene.drag(scene.item("weekdays"), {distance, 0});
        EXPECT_TRUE(
            eventually([&] { return scene.property("weekdays", "selectedIndex") == weekday; }));
    }
    EXPECT_EQ(position(), 0);

    const auto scrolled = [&](const char *carousel, const char *axis) {
        return scene.item("scroller", scene.item(carousel))->property(axis).toReal();
    };
    scene.drag(scene.item("cards"), {-200, 0});
    EXPECT_GT(scrolled("cards", "contentX"), 100);
    scene.drag(scene.item("rows"), {0, -150});
    EXPECT_GT(scrolled("rows", "contentY"), 100);
    // The upward drag on rows runs along the page's own direction, so a zero here shows that the
    // carousel kept it.
    EXPECT_EQ(position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTest, testing::ValuesIn(GalleryPages::names()),
                         [](const auto &page) { return page.param.toStdString(); });

} // namespace
