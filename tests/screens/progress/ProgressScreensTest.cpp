/*
 * Checks reading progress from the database up to the screens. Test decks are written with
 * openTestDeck and marks with markRead. ReadingProgress compares the two and counts read entries
 * per level, stage and group. The screens show these counts and use them to open levels and
 * stages. Later tests cover decks by letter range, a deck whose database file is gone, and level
 * columns that are declared in different ways.
 */
#include "AppDriver.h"
#include "DeckFiles.h"
#include "ReadMarks.h"
#include "ReadingProgress.h"
#include "SessionFixture.h"

#include <QFile>
#include <QRegularExpression>

using testing::ElementsAre;

namespace {

class ProgressScreensTest : public testing::Test
{
protected:
    ProgressScreensTest()
    {
        app.start();
        openSession(data());
    }

    static ShareData &data() { return AppDriver::shareData(); }

    // The defaults put the mark in deck "7", the deck that the tests below open without naming an
    // id, on Wednesday 11 June 2025.
    static void markRead(int wid, const QString &word, const QString &deck = "7",
                         const QString &time = "2025-06-11 08:00:00")
    {
        const ReadMark mark{
            .wid = QString::number(wid), .word = word, .time = time, .deckId = deck};
        ASSERT_TRUE(ReadMarks(data().sessionDBConn()).save(mark));
    }

    /// The words of a list, without its icons.
    QStringList textsOf(const QString &list) const
    {
        // Keeps non-empty texts made of printable ASCII alone, from space to tilde, so any text
        // with another character drops out as well.
        return app.texts(app.item(list)).filter(QRegularExpression("^[ -~]+$"));
    }

    TestPlatform world;
    AppDriver app{world};
};

QStringList summary(const QList<ReadCount> &counts)
{
    QStringList lines;
    for (const ReadCount &count : counts)
        lines << QString("%1: %2/%3").arg(count.name).arg(count.read).arg(count.total);
    return lines;
}

} // namespace

TEST_F(ProgressScreensTest, EachEntryCountsOnceAndEachListMatchesMarksItsOwnWay)
{
    openTestDeck(data(), "word",
                 {{.wid = 1, .word = "twice", .stage = 10, .groups = 10},
                  {.wid = 2, .word = "twice", .stage = 10, .groups = 10},
                  {.wid = 3, .word = "o'clock", .stage = 2, .groups = 2},
                  {.wid = 4, .word = "abroad", .stage = 1, .groups = 1},
                  {.wid = 5, .word = "unread", .stage = 1, .groups = 1},
                  {.wid = 6, .word = "twice", .level = 2, .groups = 11},
                  {.wid = 7, .word = "Tokyo", .level = 2, .groups = 11}});
    // Three marks belong to the open deck 7, but with two distinct words, hence wordsRead() is 2.
    // The marks of deck 8 share a word or an id with an entry here, to show which of the lists
    // count them.
    markRead(1, "twice");
    markRead(2, "twice");
    markRead(1, "twice", "8");
    markRead(3, "o clock");
    markRead(99, "abroad", "8");
    markRead(5, "another word", "8");
    markRead(70, "tokyo", "8");

    SQLiteManager database(data());
    const ReadingProgress progress(database, "7");
    // Levels match by word in any deck and ignore case: "abroad" and "tokyo" count although their
    // marks carry deck 8 and other ids. Entry 5 stays unread, since its mark shares the id but
    // names another word.
    EXPECT_THAT(summary(progress.levels(1, 2)), ElementsAre("1: 4/5", "2: 2/2"));
    // Stages leave the marks of deck 8 out, so stage 1, with "abroad" and "unread", has 0 of 2.
    // Stage 10 comes after 2, in the order of numbers.
    EXPECT_THAT(summary(progress.stages(1)), ElementsAre("1: 0/2", "2: 1/1", "10: 2/2"));
    EXPECT_THAT(summary(progress.groups("1", "10")), ElementsAre("1: 0/2", "2: 1/1", "10: 2/2"));
    // In group 11 the word "twice" is read through the marks of deck 7, although entry 6 has no
    // mark of its own id. "Tokyo" was marked in deck 8 and does not count.
    EXPECT_THAT(summary(progress.groups("11", "15")), ElementsAre("11: 1/2"));
    EXPECT_EQ(progress.wordsRead(), 2);
}

TEST_F(ProgressScreensTest, ReadingOpensTheNextLevelAndStage)
{
    QList<TestEntry> entries;
    // Gives three levels of 15 entries, each with three stages of five. Index 22, for example, has
    // level 22 / 15 + 1 = 2 and stage 4 % 3 + 1 = 2.
    for (int index = 0; index < 45; ++index) {
        entries << TestEntry{.wid = index + 1,
                             .word = QString("w%1").arg(index + 1),
                             .level = index / 15 + 1,
                             .stage = index / 5 % 3 + 1};
    }
    openTestDeck(data(), "word", entries);
    markRead(1, "w1", "7", "2025-06-01 12:00:00");
    markRead(2, "w2", "7", "2025-06-03 23:59:59");
    markRead(3, "w3");

    app.open(ScreenId::PageHome);
    app.screenshot("levels");
    EXPECT_TRUE(app.sees("Total words : 3"));
    // 3 June is the Tuesday of last week and 11 June the Wednesday of this week. The mark of 1
    // June lies before both weeks, yet it counts in the total of 3 words.
    EXPECT_EQ(textsOf("dg_studiedShow").join(u' '),
              "Last week 0 1 0 0 0 0 0 This week 0 0 1 0 0 0 0");
    EXPECT_EQ(app.item("bg")->parentItem()->property("text"), "1");
    EXPECT_EQ(data().CurrentStage.value(), "boss");
    EXPECT_TRUE(app.item("Start Level 2")->isEnabled());
    // Level 2 has nothing read, so level 3 is closed and this tap does nothing; the next tap still
    // finds the list of levels.
    app.tap("Start Level 3");
    app.tap("Start Level 1");

    ASSERT_TRUE(app.sees("Beginner Level"));
    app.screenshot("stages");
    EXPECT_THAT(textsOf("listStage"),
                ElementsAre("Stage 1", "[3/5]", "Stage 2", "[0/5]", "Stage 3", "[0/5]"));
    EXPECT_TRUE(app.item("Stage 2")->isEnabled());
    EXPECT_FALSE(app.item("Stage 3")->isEnabled());

    // With a bound of 0 percent a row opens even when nothing is read in the one before it.
    data().uplv_setting = 0;
    app.tap("btnBack");
    EXPECT_TRUE(app.item("Start Level 3")->isEnabled());
}

TEST_F(ProgressScreensTest, ARangeOfLettersListsItsGroupsAllOpen)
{
    openTestDeck(data(), "socithai",
                 {{.wid = 1, .word = "ant", .groups = 1},
                  {.wid = 2, .word = "jar", .groups = 10},
                  {.wid = 3, .word = "fig", .groups = 6}});
    app.open(ScreenId::SociGroupPage);
    app.screenshot("ranges");
    app.tap("F - J");

    ASSERT_TRUE(app.sees("6 - 10"));
    app.screenshot("groups");
    // Groups are the positions of letters, so F to J means 6 to 10. Just the groups with entries
    // are listed, and "ant" in group 1 is out of range. Group 10 is open although nothing in 6 is
    // read.
    EXPECT_THAT(textsOf("listStage"), ElementsAre("F", "6", "[0/1]", "J", "10", "[0/1]"));
    EXPECT_TRUE(app.item("10")->isEnabled());
}

TEST_F(ProgressScreensTest, WithoutItsDatabaseADeckListsNothing)
{
    openTestDeck(data(), "sentence",
                 {{.wid = 1, .groups = "Travel"},
                  {.wid = 2, .groups = "Food"},
                  {.wid = 3, .groups = "Food"}});
    app.open(ScreenId::SentenceGroupPage);
    // The two entries of "Food" give one row, and the rows are sorted by name, not by their order
    // in the deck.
    EXPECT_THAT(textsOf("listLV"), ElementsAre("Food", "Travel"));

    // The file goes while the app is running. The screens opened next must show an empty list and
    // a total of 0 without failing.
    QFile::remove(DeckFiles(data()).database());
    app.open(ScreenId::SentenceGroupPage);
    EXPECT_THAT(textsOf("listLV"), testing::IsEmpty());
    EXPECT_TRUE(app.sees("Total words : 0"));

    app.open(ScreenId::PageHome);
    EXPECT_FALSE(app.find("myProgress"));
}

TEST_F(ProgressScreensTest, LevelsAndStagesAreNumbersWhateverTheDeckDeclares)
{
    QStringList levels;
    for (int level = 1; level <= 10; ++level)
        levels << QString("Start Level %1").arg(level);

    data().uplv_setting = 0;
    // Each way of declaring the columns gets a deck with an id of its own, counted up from 10, so
    // no round reads the database of another.
    for (int deck = 10; const DeckColumns &columns : looseColumns) {
        SCOPED_TRACE(columns.name);
        openTestDeck(data(), "word", tenLevels(), QString::number(deck++), columns);
        data().userLevel = 10;
        app.open(ScreenId::PageHome);
        EXPECT_EQ(data().CurrentStage.value(), "boss") << "stage 10 is not among the first five";
        EXPECT_EQ(app.property("listLV", "count"), 10);
        app.tap("Start Level 10");

        ASSERT_TRUE(app.sees("Advanced Level"));
        // Compared as text, "10" would come between "1" and "2", so this order shows that stages
        // are sorted as numbers.
        EXPECT_THAT(textsOf("listStage"),
                    ElementsAre("Stage 1", "[0/1]", "Stage 2", "[0/1]", "Stage 10", "[0/1]"));
        app.tap("btnBack");
        for (const QString &level : levels) {
            app.tap(level);
            EXPECT_TRUE(app.sees("Stage 1")) << level;
            app.tap("btnBack");
        }
    }
}
