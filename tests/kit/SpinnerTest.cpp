/*
 * Checks a horizontal spinner at two levels: first the arithmetic of SpinnerRow and SpinnerDensity
 * without a window, then the whole list under mouse, touch and model changes. The arithmetic tells
 * an item's index from an element, a place on the endless row: with 5 items, elements -1, 4 and 9
 * all show item 4. Scene tests move the list and wait with restsOn until the expected item is both
 * centred and selected, before they count the changes reported.
 */
#include "KitScene.h"
#include "SpinnerDensity.h"
#include "SpinnerList.h"

#include <QSignalSpy>
#include <QTest>

using testing::ElementsAre;

namespace {

/// Columns of 100 in a view of 98.
SpinnerRow rowOf(int count, const QList<int> &disabled = {}, bool wraps = true)
{
    // The view is narrower than a column, so one or two cells are enough to fill it.
    return {count, 100, 98, wraps, [disabled](int index) { return !disabled.contains(index); }};
}

/// The item and the left edge of each cell.
QList<std::pair<int, qreal>> cellsOf(const SpinnerRow &row, qreal position)
{
    QList<std::pair<int, qreal>> cells;
    // With -position as the second argument the edges are measured from the view's left: at
    // position -30, element -1 starts at -100 and is placed at -100 + 30 = -70.
    for (const CellPlace &place : row.place(position, -position, 40))
        cells.append({place.index, place.bounds.x()});
    return cells;
}

TEST(SpinnerRow, PlacesTheCellsInViewHoweverFarItHasTurned)
{
    using Cells = QList<std::pair<int, qreal>>;
    EXPECT_EQ(cellsOf(rowOf(5), -30), Cells({{4, -70}, {0, 30}}));
    EXPECT_EQ(cellsOf(rowOf(5), -130), Cells({{3, -70}, {4, 30}}));
    // 2e8 is a whole number of turns of 5 x 100, so the cells match those at -30.
    EXPECT_EQ(cellsOf(rowOf(5), 2e8 - 30), Cells({{4, -70}, {0, 30}}));
    // A straight row has nothing before item 0. It still places two cells here, the second at 130,
    // outside the view.
    EXPECT_EQ(cellsOf(rowOf(5, {}, false), -30), Cells({{0, 30}, {1, 130}}));
    EXPECT_EQ(cellsOf(rowOf(5, {}, false), 430), Cells({{4, -30}}));
    EXPECT_EQ(cellsOf(rowOf(0), 0), Cells());
    EXPECT_EQ(cellsOf({2, 0, 98}, 0), Cells({{0, 0}, {1, 0}}));

    EXPECT_EQ(rowOf(5).indicesInView(-30), std::pair(4, 0));
    // The view covers 2 to 100, exactly the rest of cell 0, so cell 1, which starts at 100, does
    // not count.
    EXPECT_EQ(rowOf(5).indicesInView(2), std::pair(0, 0));
    EXPECT_EQ(rowOf(0).indicesInView(0), std::pair(-1, -1));
}

TEST(SpinnerRow, SettlesOnTheNearestEnabledItem)
{
    struct Case
    {
        const char *what;
        SpinnerRow row;
        int releasedOn, settlesOn;
    };
    // releasedOn and settlesOn are elements. On a tie the lower wins, so 0 goes to -1 in a
    // wrapping row. A straight row stops a pull beyond its start at 0, yet its search for an
    // enabled item does go round: below 0 comes item 4, given as element 4. With none enabled the
    // row stays where it was released.
    const Case cases[] = {
        {"enabled", rowOf(5), 7, 7},
        {"the lower of two", rowOf(5, {2}), 2, 1},
        {"the nearer", rowOf(5, {1, 2}), 2, 3},
        {"across the end", rowOf(5, {0}), 0, -1},
        {"the only one, opposite", rowOf(4, {0, 1, 3}), 0, -2},
        {"none enabled", rowOf(3, {0, 1, 2}), 1, 1},
        {"pulled beyond the start", rowOf(5, {4}, false), -1, 0},
        {"across the end of a straight row", rowOf(5, {0}, false), 0, 4},
        {"no width yet", {5, 0, 98}, 3, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.row.elementAtCentre(c.row.positionOf(c.releasedOn)), c.settlesOn) << c.what;
}

TEST(SpinnerRow, FindsTheNearestCopyOfAnItem)
{
    const SpinnerRow row = rowOf(10);
    // Copies of item 5 lie at 15 and 25, that is 8 and 2 away from 23.
    EXPECT_EQ(row.closestElement(5, row.positionOf(23)), 25);
    EXPECT_EQ(row.closestElement(9, row.positionOf(23)), 19);
    EXPECT_EQ(row.closestElement(8, row.positionOf(23)), 28) << "a tie goes to the later";
    EXPECT_EQ(row.closestElement(0, row.positionOf(-7)), -10);
    EXPECT_EQ(rowOf(10, {}, false).closestElement(9, 0), 9);
}

TEST(SpinnerDensity, SizesFollowTheDensityClass)
{
    // Heights are density / 16, rounded up for 120, where it gives 7.5.
    const std::tuple<int, int, int> classes[] = {{120, 1, 8},  {160, 1, 10}, {240, 1, 15},
                                                 {320, 2, 20}, {480, 2, 30}, {640, 2, 40}};
    for (const auto &[density, border, height] : classes) {
        EXPECT_EQ(SpinnerDensity::borderThickness(density), border) << density;
        EXPECT_EQ(SpinnerDensity::minimumCellHeight(density), height) << density;
    }
}

class SpinnerScene : public KitScene
{
public:
    explicit SpinnerScene(const QByteArray &properties)
        : KitScene(R"(HorizontalSpinnerList { objectName: "list"; x: 140; width: 200; )"
                   + properties + "}")
    {
    }

    /// Waits until the item with this label is in the middle and item `index` is selected.
    bool restsOn(const QString &label, int index) const
    {
        // The label is looked for first, as boundsOf needs an item to measure. The width is read
        // anew, so this also holds after the list is resized.
        return eventually([&] {
            return find(label) && boundsOf(label).center().x() == 140 + list->width() / 2
                   && list->selectedIndex() == index;
        });
    }

    SpinnerList *list = qobject_cast<SpinnerList *>(item("list"));
    // Created after the scene, so whatever is emitted while the list loads is not counted.
    QSignalSpy changes{list, &SpinnerList::change};
};

TEST(HorizontalSpinnerList, ASwipeWrapsAroundAndPassesOverDisabledItems)
{
    SpinnerScene scene(R"(dataProvider: ["a", "b", { label: "c", _enabled_: false }, "d"])");
    ASSERT_TRUE(scene.restsOn("a", 0));

    scene.drag(scene.list, {150, 0});
    ASSERT_TRUE(scene.restsOn("d", 3));
    // c lies next to d but is disabled, so the list goes on to b.
    scene.drag(scene.list, {150, 0});
    ASSERT_TRUE(scene.restsOn("b", 1));
    // Too short a drag to bring in another item; the list returns to b and adds no change.
    scene.drag(scene.list, {60, 0});
    ASSERT_TRUE(scene.restsOn("b", 1));
    EXPECT_EQ(scene.changes.size(), 2);
}

TEST(HorizontalSpinnerList, AThrowCarriesOnAfterTheFingerLifts)
{
    SpinnerScene scene(R"(dataProvider: [..."abcdefghij"])");
    QTest::mousePress(scene.window(), Qt::LeftButton, {}, {300, 20});
    // Moves 10 ms apart give the release its speed: the pointer covers 80 pixels, less than half
    // the list, yet d is three items on.
    for (const int x : {280, 260, 240, 220})
        QTest::mouseMove(scene.window(), {x, 20}, 10);
    QTest::mouseRelease(scene.window(), Qt::LeftButton, {}, {220, 20}, 10);
    EXPECT_TRUE(scene.restsOn("d", 3));
}

TEST(HorizontalSpinnerList, WithoutWrappingItSpringsBackFromAnEnd)
{
    SpinnerScene scene(R"(wrapElements: false; dataProvider: ["a", "b"])");
    scene.drag(scene.list, {230, 0});
    EXPECT_TRUE(scene.restsOn("a", 0));
    EXPECT_EQ(scene.changes.size(), 0);
}

TEST(HorizontalSpinnerList, OnlyTheUsersSelectionsAreChanges)
{
    SpinnerScene scene(R"(selectedIndex: 2; dataProvider: ["a", "b", "c"])");
    ASSERT_TRUE(scene.restsOn("c", 2));
    scene.list->setSelectedIndex(-1);
    ASSERT_TRUE(scene.restsOn("c", 2));
    // Past the end of three items, 4 leads to item 4 - 3 = 1.
    scene.list->animateToSelectedIndex(4);
    ASSERT_TRUE(scene.restsOn("b", 1));
    scene.list->setWidth(120);
    ASSERT_TRUE(scene.restsOn("b", 1));
    EXPECT_EQ(scene.changes.size(), 0);

    // Moves c into the view, 120 wide by now, so that there is something of it to tap.
    scene.list->columns()->setScrollPosition(scene.list->columns()->scrollPosition() + 80);
    scene.tap("c");
    ASSERT_TRUE(scene.restsOn("c", 2));
    EXPECT_EQ(scene.changes.size(), 1);
}

TEST(HorizontalSpinnerList, KeepsItsOwnLayoutWhoseCoordinatesStayInRange)
{
    SpinnerScene scene(R"(dataProvider: ["a", "b"]; layout: VerticalCarouselLayout {})");
    HorizontalSpinnerLayout *columns = scene.list->columns();
    EXPECT_EQ(scene.list->layout(), columns);

    // Far along the row, or before its start, the offset cancels the whole position; nearer it
    // stays 0. The three elements are odd and so show b, while the selection stays on item 0, as
    // scrolling alone does not select.
    const std::pair<int, bool> turns[] = {{536'869, false}, {536'871, true}, {-3, true}};
    for (const auto &[element, resetsOffset] : turns) {
        SCOPED_TRACE(element);
        const qreal position = columns->row().positionOf(element);
        columns->setScrollPosition(position);
        EXPECT_EQ(columns->property("xOffset").toReal(), resetsOffset ? -position : 0);
        EXPECT_TRUE(scene.restsOn("b", 0));
    }
}

TEST(HorizontalSpinnerList, AFalseValueInTheFieldDisablesAnItem)
{
    SpinnerScene scene(R"(dataProvider: [false, 0, "", true, 0.5, "false", null, undefined]
                                            .map(value => ({ _enabled_: value })))");
    // The first three values disable. null and undefined do not, although JavaScript takes them as
    // false, nor does the text "false".
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(scene.list->isItemEnabled(index), index >= 3) << index;
}

TEST(HorizontalSpinnerList, TheSelectionFollowsItsItemThroughChangesOfTheModel)
{
    SpinnerScene scene(R"(
        dataProvider: ListModel { id: items }
        function insert(index, label) { items.insert(index, { label }) }
        function remove(index) { items.remove(index) })");
    const auto insert = [&](int index, const char *label) {
        QMetaObject::invokeMethod(scene.list, "insert", Q_ARG(QVariant, index),
                                  Q_ARG(QVariant, label));
    };
    const auto remove = [&](int index) {
        QMetaObject::invokeMethod(scene.list, "remove", Q_ARG(QVariant, index));
    };
    EXPECT_EQ(scene.list->selectedIndex(), -1);
    EXPECT_FALSE(scene.list->wrapElements());

    insert(0, "b");
    insert(0, "a");
    insert(2, "c");
    EXPECT_TRUE(scene.restsOn("b", 1));
    EXPECT_TRUE(scene.list->wrapElements());
    remove(0);
    EXPECT_TRUE(scene.restsOn("b", 0));
    // Removing the selected item itself selects the one that moves into its place.
    remove(0);
    EXPECT_TRUE(scene.restsOn("c", 0));
    remove(0);
    EXPECT_EQ(scene.list->selectedIndex(), -1);
    EXPECT_THAT(scene.texts(), ElementsAre());
}

TEST(HorizontalSpinnerList, AFingerMovesALongListThatNeedsOnlyTwoCells)
{
    SpinnerScene scene("dataProvider: [...Array(20000).keys()]");
    ASSERT_TRUE(scene.restsOn("0", 0));

    QPointingDevice *screen = QTest::createTouchDevice();
    QTest::touchEvent(scene.window(), screen).press(0, {330, 20});
    for (const int x : {300, 250, 200, 150})
        QTest::touchEvent(scene.window(), screen).move(0, {x, 20});
    QTest::touchEvent(scene.window(), screen).release(0, {150, 20});

    ASSERT_TRUE(eventually([&] { return scene.changes.size() == 1; }));
    // Where the throw ends depends on its speed, so the index is taken from the list; a label
    // equals its index here.
    const int index = scene.list->selectedIndex();
    EXPECT_TRUE(scene.restsOn(QString::number(index), index));
    EXPECT_EQ(scene.item("dataGroup")->childItems().size(), 2);
}

} // namespace
