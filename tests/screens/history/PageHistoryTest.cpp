/*
 * Saves read marks straight into the session database, then looks at them through HistoryModel and
 * through the PageHistory screen. The model turns marks into rows with a header for each day, and
 * loads them in batches as the view asks for more.
 */
#include "AppDriver.h"
#include "HistoryModel.h"
#include "SessionFixture.h"

namespace {

class PageHistoryTest : public testing::Test
{
protected:
    PageHistoryTest()
    {
        app.start();
        openSession(app.shareData());
    }

    void markRead(const QString &word, const QString &time, bool isSynced = true)
    {
        // Ids are never repeated and the deck alternates between 1 and 0, so the history has to
        // span decks.
        ++lastId;
        const ReadMark mark{.wid = QString::number(lastId),
                            .word = word,
                            .time = time,
                            .deckId = QString::number(lastId % 2),
                            .isSynced = isSynced};
        ASSERT_TRUE(ReadMarks(app.shareData().sessionDBConn()).save(mark));
    }

    TestPlatform world;
    AppDriver app{world};
    int lastId = 0;
};

QStringList textsOf(const HistoryModel &model)
{
    QStringList texts;
    for (const HistoryRow &row : model.records())
        texts << row.text;
    return texts;
}

} // namespace

TEST_F(PageHistoryTest, ListsEveryMarkUnderItsUtcDayNewestDayFirst)
{
    markRead("late", "2025-06-09 23:59:00");
    markRead("lost", "no time");
    markRead("zebra", "2025-06-10 20:00:00");
    markRead("apple", "2025-06-10 00:01:00", false);
    markRead("école", "2025-05-30 10:00:00");

    HistoryModel model(app.shareData().sessionDBConn());
    model.fetchMore({});
    // Within a day the latest mark comes first. The mark without a readable time goes last, under
    // an empty header. The nine rows hold five marks, which is the number the screen shows.
    EXPECT_THAT(textsOf(model),
                testing::ElementsAre("10-06-2025", "Zebra", "Apple  (Offline)", "09-06-2025",
                                     "Late", "30-05-2025", "école", "", "Lost"));

    app.open(ScreenId::PageHistory);
    app.screenshot("history");
    EXPECT_TRUE(app.sees("5 Vocab(s)"));
    EXPECT_EQ(app.property("Apple  (Offline)", "color"), QColor("#851017"));
    EXPECT_EQ(app.property("Zebra", "color"), QColor("#091919"));
}

TEST_F(PageHistoryTest, ScrollingReachesTheEndOfALongHistory)
{
    // One mark more than two batches hold, so the list has to fetch a third time.
    const int marks = 2 * HistoryModel::marksPerFetch + 1;
    app.shareData().sessionDBConn().transaction([&] {
        for (int mark = 1; mark <= marks; ++mark)
            markRead(QString("word %1").arg(mark), "2025-06-10 10:00:00");
        return true;
    });
    app.open(ScreenId::PageHistory);

    QQuickItem *list = app.item("li_history");
    // A jump reaches only the end of what is loaded so far, so it is repeated until the last word
    // appears.
    EXPECT_TRUE(eventually([&] {
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        return app.find(QString("Word %1").arg(marks)) != nullptr;
    }));
    EXPECT_EQ(list->property("count"), marks + 1); // one header for the day
}
