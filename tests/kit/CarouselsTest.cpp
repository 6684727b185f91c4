/*
 * Checks the carousels at two levels. CarouselRows and CarouselTiles are tested as plain
 * arithmetic that turns an index and a scroll position into place, fade, scale or tilt; the QML
 * items are then tapped and dragged in a scene. Both levels rest on the same steps, 55 per row and
 * 105 per tile, so scrolling by index times step brings an item to the middle.
 */
#include "CarouselGeometry.h"
#include "KitScene.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

constexpr qreal tolerance = 1e-9;

QList<int> indicesOf(const QList<CellPlace> &places)
{
    QList<int> indices;
    for (const CellPlace &place : places)
        indices << place.index;
    return indices;
}

TEST(CarouselRows, FadeAndShrinkWithTheirDistanceFromTheMiddle)
{
    struct Case
    {
        int row;
        qreal position, x, y, alpha, scale;
    };
    // A row is 50 high with a gap of 5. Each step from the middle costs 0.22 of alpha and 0.044 of
    // scale, held at no less than 0 and 0.1: row 4 has 1 - 0.88 = 0.12, row 5 stops at 0. x
    // centres the shrunken row: 450 * 0.044 / 2 = 9.9 for row 1.
    const Case cases[] = {
        {0, 0, 0, 200, 1, 1},           {1, 0, 9.9, 255, 0.78, 0.956},
        {4, 0, 39.6, 420, 0.12, 0.824}, {5, 0, 49.5, 475, 0, 0.78},
        {3, 165, 0, 200, 1, 1},         {2, 165, 9.9, 145, 0.78, 0.956},
        {23, 0, 202.5, 1465, 0, 0.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // The braces hold the view's size, the number of rows and the scroll position.
        const CellPlace place = CarouselRows().place(c.row, {{450, 458}, 30, c.position});
        EXPECT_EQ(place.bounds.size(), QSizeF(450, 50));
        EXPECT_NEAR(place.bounds.x(), c.x, tolerance);
        EXPECT_EQ(place.bounds.y(), c.y);
        EXPECT_NEAR(place.alpha.value(), c.alpha, tolerance);
        EXPECT_NEAR(place.scale, c.scale, tolerance);
        EXPECT_EQ(place.depth, -c.y);
    }
}

TEST(CarouselRows, OnlyThoseInViewArePlaced)
{
    const CarouselRows rows;
    // 955 leaves 505 to scroll, enough for the 495 (9 * 55) that brings the last row to the
    // middle.
    EXPECT_EQ(rows.contentFor({{450, 450}, 10}), QSizeF(450, 955));
    EXPECT_THAT(indicesOf(rows.placeShown({{450, 450}, 10, 0})), ElementsAre(0, 1, 2, 3, 4));
    // Row 5 still reaches into view from y = -20, while row 4 ends at -25.
    EXPECT_THAT(indicesOf(rows.placeShown({{450, 450}, 10, 495})), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(rows.placeShown({{450, 8}, 10, 0}), ElementsAre());
}

TEST(CarouselTiles, FadeAndTiltFromTheCentredTile)
{
    struct Case
    {
        int tile;
        qreal viewHeight, position, y, alpha, tilt;
    };
    // Each tile away takes 0.21 of alpha, not below 0, and 15.75 from the tilt of 15. The
    // direction does not matter: tile 0 scrolled up by 105 fades and tilts like tile 1 at rest.
    const Case cases[] = {
        {0, 300, 0, 100, 1, 15},   {1, 300, 0, 205, 0.79, -0.75},  {2, 300, 0, 310, 0.58, -16.5},
        {1, 300, 105, 100, 1, 15}, {0, 300, 105, -5, 0.79, -0.75}, {5, 300, 0, 625, 0, -63.75},
        {0, 500, 0, 200, 1, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.y);
        const CellPlace place = CarouselTiles().place(c.tile, {{100, c.viewHeight}, 9, c.position});
        EXPECT_EQ(place.bounds, QRectF(0, c.y, 100, 100));
        EXPECT_NEAR(place.alpha.value(), c.alpha, tolerance);
        EXPECT_NEAR(place.tilt, c.tilt, tolerance);
    }
}

TEST(CarouselTiles, TheLastOfALongListCanReachTheCentre)
{
    EXPECT_EQ(CarouselTiles().contentFor({{100, 300}, 3}), QSizeF(100, 700));
    // Exactly 100 steps of 105, so the last tile stops in the centre.
    EXPECT_EQ(CarouselTiles().contentFor({{100, 300}, 101}).height() - 300, 100 * 105);
}

// The spread makes ten one-letter entries. Callers put the type, its opening brace and its size in
// front, and the closing brace behind.
const QByteArray tenLetters = R"(objectName: "list"; dataProvider: [..."abcdefghij"])";

TEST(VerticalCarousel, ADragScrollsFreelyAndATapBringsTheSelectedRowToTheMiddle)
{
    KitScene scene("VerticalCarousel { width: 450; height: 450; " + tenLetters + "}");
    QQuickItem *list = scene.item("list");
    const QSignalSpy changes(list, SIGNAL(change()));
    const QSignalSpy scrolls(list, SIGNAL(scrollRequested(int)));
    const auto position = [&] { return scene.property("scroller", "contentY").toReal(); };

    QMetaObject::invokeMethod(list, "clicked");
    EXPECT_EQ(scrolls.size(), 0) << "nothing is selected yet";

    scene.tap("d");
    EXPECT_EQ(list->property("selectedIndex"), 3);
    ASSERT_TRUE(eventually([&] { return position() == 165; }));
    EXPECT_EQ(scene.boundsOf("d").top(), 200);

    scene.drag(list, {0, -200});
    // The drag starts from 165 (3 * 55) and must move more than 100; it neither changes the
    // selection nor asks for a scroll.
    EXPECT_GT(position(), 265);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(scrolls.size(), 1);
}

TEST(Carousels, TilesAndCardsAreDraggedIntoViewAndTapped)
{
    const std::pair<QByteArray, QPointF> carousels[] = {
        {"VerticalCarouselTileCenter { width: 100; height: 300; x: 200; y: 300; ", {0, -400}},
        {"HorizontalCarousel { width: 300; height: 100; x: 300; y: 300; ", {-400, 0}},
    };
    for (const auto &[carousel, distance] : carousels) {
        SCOPED_TRACE(carousel.toStdString());
        KitScene scene(carousel + tenLetters + "}", {800, 800});
        EXPECT_EQ(scene.find("f"), nullptr);

        scene.drag(scene.item("list"), distance);
        // The tap has to wait until the carousel is at rest, or the tile would still be moving
        // under it.
        ASSERT_TRUE(eventually([&] { return !scene.property("scroller", "moving").toBool(); }));
        scene.tap("d");
        EXPECT_EQ(scene.property("list", "selectedIndex"), 3);

        // Tile 6 is centred at 6 * 105 = 630.
        QMetaObject::invokeMethod(scene.item("list"), "scrollRequested", Q_ARG(int, 6));
        EXPECT_TRUE(eventually([&] {
            return qFuzzyCompare(scene.property("dataGroup", "scrollPosition").toReal(), 630);
        }));
    }
}

TEST(VerticalCarouselTileCenter, ATiltedTileNarrowsAsItLeansAway)
{
    KitScene scene("VerticalCarouselTileCenter { width: 100; height: 300; " + tenLetters + "}");
    const QQuickItem *tile = scene.item("a");
    const QLineF top(tile->mapToScene({0, 0}), tile->mapToScene({100, 0}));
    const QLineF bottom(tile->mapToScene({0, 100}), tile->mapToScene({100, 100}));

    // The lower edge is drawn shorter, while both edges stay centred on the tile's middle, 50.
    EXPECT_LT(bottom.length(), top.length() - 1);
    EXPECT_NEAR(top.center().x(), 50, 0.01);
    EXPECT_NEAR(bottom.center().x(), 50, 0.01);
}

} // namespace
