/*
 * Checks how progress values become bar widths, positions and texts, and how a busy message is
 * laid out. Values are set as properties or sent as signals of a source item, and the result is
 * read from the parts inside the component. Expected widths follow from a bar 200 wide, as in 25%
 * of 200 = 50.
 */
#include "KitScene.h"

namespace {

TEST(ProgressBar, FillsItsPercentageWithoutALimit)
{
    KitScene scene(R"(ProgressBar { objectName: "percent"; width: 200; value: 25 })");
    EXPECT_EQ(scene.item("progressDisplay")->width(), 50);
    // 150% of 200 is 300: the fill may grow wider than the bar itself.
    scene.item("percent")->setProperty("value", 150);
    EXPECT_EQ(scene.item("progressDisplay")->width(), 300);
}

TEST(RangeProgressBar, HoldsTheValueWithinARangeThatIsSetAfterIt)
{
    struct Case
    {
        qreal asked, minimum, maximum, snapInterval, value, barWidth;
        QString text;
    };
    // One object runs through all cases, and value is set while the previous range still holds.
    // For 999 that range is 10 to 20, so the value asked for must be remembered until maximum is
    // 1000. With steps of 5, 14 becomes 15, and (15 - 10) / (20 - 10) of 200 is 100. 99.9% is cut
    // to 99%, not rounded, and an empty range gives 0.
    const Case cases[] = {
        {29, 0, 100, 0, 29, 58, "29%"},       {150, 0, 100, 0, 100, 200, "100%"},
        {5, 10, 20, 0, 10, 0, "0%"},          {14, 10, 20, 5, 15, 100, "50%"},
        {999, 0, 1000, 0, 999, 199.8, "99%"}, {0, 0, 0, 0, 0, 0, "0%"},
    };
    KitScene scene(R"(RangeProgressBar { objectName: "range"; width: 200 })");
    QQuickItem *range = scene.item("range");

    for (const Case &c : cases) {
        SCOPED_TRACE(c.asked);
        range->setProperty("value", c.asked);
        range->setProperty("minimum", c.minimum);
        range->setProperty("maximum", c.maximum);
        range->setProperty("snapInterval", c.snapInterval);
        EXPECT_EQ(range->property("value").toReal(), c.value);
        EXPECT_DOUBLE_EQ(scene.item("bar")->width(), c.barWidth);
        EXPECT_EQ(scene.property("progressBar", "text"), c.text);
    }
}

TEST(RangeProgressBar, FollowsOnlyItsCurrentSource)
{
    KitScene scene(R"(
        component Source: Item { signal progress(real loaded, real total) }
        Source { id: first; objectName: "first" }
        Source { objectName: "second" }
        RangeProgressBar { objectName: "range"; eventSource: first })");
    QQuickItem *range = scene.item("range");
    const auto report = [&](const char *source, double loaded, double total) {
        QMetaObject::invokeMethod(scene.item(source), "progress", Q_ARG(double, loaded),
                                  Q_ARG(double, total));
        return range->property("position").toReal();
    };

    EXPECT_EQ(report("first", 30, 120), 0.25);
    range->setProperty("eventSource", QVariant::fromValue(scene.item("second")));
    // The first source no longer counts, and changing the source did not reset the position.
    EXPECT_EQ(report("first", 120, 120), 0.25);
    EXPECT_EQ(report("second", 3e9, 6e9), 0.5);

    delete scene.item("second");
    EXPECT_EQ(range->property("eventSource").value<QObject *>(), nullptr);
}

TEST(SimpleBusyCursor, ShowsItsMessageOrADefaultOverTheWindowsHeight)
{
    for (const QByteArray message : {"", "Saving"}) {
        KitScene scene(R"(PopupLayer { anchors.fill: parent; Item { width: 200; height: 50
            SimpleBusyCursor { open: true; msgLoading: ")"
                       + message + R"(" } } })");
        EXPECT_EQ(scene.property("lblLoad", "text"), message.isEmpty() ? "Loading..." : "Saving");
        // The label is centred, (480 - 200) / 2 = 140, and takes the window's height of 800 rather
        // than the 50 of the item around it.
        EXPECT_EQ(scene.boundsOf("lblLoad"), QRectF(140, 0, 200, 800));
    }
}

} // namespace
