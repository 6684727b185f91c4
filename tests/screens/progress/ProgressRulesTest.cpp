/*
 * Checks the rules behind the progress screens as plain functions, without an app or a database:
 * which rows are open, what a level is called, and how marks per day fall into last week and this
 * week.
 */
#include "ProgressRules.h"
#include "Testing.h"

using testing::ElementsAre;

TEST(ProgressRules, OnlyTheRowDirectlyBeforeOpensARow)
{
    // The first row is open in each case. With 20 percent, 2 of 10 opens the second row, but 1 of
    // 10 keeps the third closed. With 7 entries the bound is 1.4, so 1 is too few and 2 is enough;
    // the third row opens although the second is closed.
    const struct
    {
        QList<std::pair<int, int>> readOfTotal;
        int percent;
        QList<bool> open;
    } cases[] = {
        {{{2, 10}, {1, 10}, {0, 10}}, 20, {true, true, false}},
        {{{1, 7}, {2, 7}, {0, 7}}, 20, {true, false, true}}, // 1.4 is not rounded
        {{{0, 5}, {0, 5}}, 0, {true, true}},
        {{{4, 5}, {5, 5}, {0, 5}}, 100, {true, false, true}},
        {{}, 20, {}},
    };
    for (const auto &[readOfTotal, percent, open] : cases) {
        QList<ReadCount> rows;
        for (const auto &[read, total] : readOfTotal)
            rows << ReadCount{.read = read, .total = total};
        EXPECT_EQ(openRows(rows, percent), open) << testing::PrintToString(readOfTotal);
    }
}

TEST(ProgressRules, LevelsFallIntoFourBands)
{
    const QMap<int, QString> names{{0, "Beginner Level"},           {3, "Beginner Level"},
                                   {4, "Intermediate Level"},       {6, "Intermediate Level"},
                                   {7, "Upper-Intermediate Level"}, {9, "Upper-Intermediate Level"},
                                   {10, "Advanced Level"},          {11, ""}};
    for (const auto &[level, name] : names.asKeyValueRange())
        EXPECT_EQ(levelName(level), name) << level;
}

TEST(ProgressRules, WeeksRunFromMondayToSundayAndEachCellShowsItsOwnDay)
{
    const auto june = [](int day) { return QDate(2025, 6, day); }; // the 1st is a Sunday
    const QMap<QDate, int> marks{{june(1), 9}, {june(2), 1}, {june(11), 2}, {june(15), 3}};

    // The 15th ends the week that began on the 9th, so today has index 6. The 1st belongs to
    // neither week, and its 9 appears nowhere.
    const TwoWeeks onSunday = TwoWeeks::of(marks, june(15));
    EXPECT_THAT(onSunday.lastWeek, ElementsAre(1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(onSunday.thisWeek, ElementsAre(0, 0, 2, 0, 0, 0, 3));
    EXPECT_EQ(onSunday.today, 6);

    const TwoWeeks onMonday = TwoWeeks::of(marks, june(16));
    EXPECT_THAT(onMonday.lastWeek, ElementsAre(0, 0, 2, 0, 0, 0, 3));
    EXPECT_THAT(onMonday.thisWeek, testing::Each(0));
    // The 16th starts a new week and has no mark; today is then -1, not index 0.
    EXPECT_EQ(onMonday.today, -1);
}
