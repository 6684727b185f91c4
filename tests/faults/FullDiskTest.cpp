/*
 * Lets the disk fill up while a learner works, and checks what the screen says, what stays stored
 * and that the same step succeeds once there is room. A DiskWatch on the device's home folder
 * rules on the changes made there; fillDiskAt puts one in place and makeRoom takes it away. The
 * fixture's tests pass through both states in one signed-in session, while the last test calls the
 * core classes directly.
 */
#include "ConnecterToken.h"
#include "DeckFiles.h"
#include "DiskWatch.h"
#include "EntryRows.h"
#include "FaultJourney.h"
#include "SystemData.h"

namespace {

class FullDiskTest : public FaultJourney
{
protected:
    FullDiskTest() { signIn(); }

    /// From the first write to a file with `name` in its path, no file can grow any more.
    void fillDiskAt(const QString &name)
    {
        // emplace drops an earlier watch, so a second call starts again with isFull unset.
        m_watch.emplace(world.home.path(),
                        [name, isFull = false](const DiskChange &change) mutable {
                            // The flag latches: the first matching write is refused, and after it
                            // whatever needs room, on any path. Changes that need none still pass.
                            isFull = isFull || (change.needsRoom && change.path.contains(name));
                            return !isFull || !change.needsRoom;
                        });
    }

    void makeRoom() { m_watch.reset(); }

private:
    std::optional<DiskWatch> m_watch;
};

} // namespace

TEST_F(FullDiskTest, ALoadSaysSoListsNothingAndCanBeRepeated)
{
    const QList<std::pair<QString, QString>> cases{{"picture_words.zip", downloadError},
                                                   {"/sound/", downloadError},
                                                   {"sessionDB", writeError}};
    for (const auto &[file, error] : cases) {
        SCOPED_TRACE(file);
        fillDiskAt(file);
        beginLoad(sampleDeck);
        giveUpLoad(error);
        EXPECT_TRUE(app.sees("lblNoRecords"));

        makeRoom();
        loadDeck(sampleDeck);
        EXPECT_TRUE(hasWholeDeck());
        EXPECT_TRUE(hasSoundDatabases());
        // The next case needs an empty list again, or its check of lblNoRecords would fail.
        deleteDeck(sampleDeck);
    }
}

TEST_F(FullDiskTest, ATakeKeepsTheEarlierOneAndIsNotShownAsRead)
{
    loadDeck(sampleDeck);
    openFirstStage();
    tapRow(app, "Apple");
    const QString take = DeckFiles(app.shareData()).takeNamed("apple");
    writeFile(take, "earlier");

    fillDiskAt("/record/");
    speakTake();
    app.item(writeError);
    app.tap("Close");
    EXPECT_EQ(readFile(take), "earlier");
    // No partly written file may stay beside the earlier take.
    EXPECT_EQ(QFileInfo(take).dir().entryList(QDir::Files), QStringList{"apple.mp3"});

    fillDiskAt("sessionDB");
    speakTake();
    app.tap("Close");
    // The whole label has to match, so "Apple*", which marks an entry as read, would not do.
    EXPECT_THAT(rowLabels(app), testing::Contains("Apple"));

    makeRoom();
    speakTake();
    hearPlayback();
    EXPECT_THAT(rowLabels(app), testing::Contains("Apple*"));
    EXPECT_TRUE(hasSoundDatabases());
}

TEST_F(FullDiskTest, ARoundCanBePlayedToItsEndAndLosesNothingStoredBefore)
{
    loadDeck(sampleDeck);
    openHub();
    tapFirstStage();
    app.tap("btnNext");
    app.tap("btnNext");
    player.answerRight();

    // The full join also gives words that only one table has, so a score without its question
    // would show up.
    const QString answers = R"(SELECT us_word, us_score, qst_word
                               FROM user_score FULL JOIN user_question_list ON qst_word = us_word)";
    fillDiskAt("sessionDB");
    playRound();
    leaveResult();
    EXPECT_THAT(rows(answers), testing::ElementsAre("apple|50|apple"));

    makeRoom();
    tapFirstStage();
    playRound();
    leaveResult();
    EXPECT_THAT(rows(answers), testing::Contains("watermelon|50|watermelon"));
    EXPECT_TRUE(hasSoundDatabases());
}

TEST(CoreFilesOnAFullDisk, AreMadeWholeOnceThereIsRoom)
{
    const TestPlatform world;
    const QString folder = world.platform.folders.applicationStorage + "/tarvik";
    {
        // The watch goes with this block, which frees the disk for the second half.
        const DiskWatch full(world.home.path(),
                             [](const DiskChange &change) { return !change.needsRoom; });
        EXPECT_FALSE(ConnecterToken(world.platform).insertToken({"a"}));
        std::ignore = SystemData(world.platform).UID();
        EXPECT_THAT(QDir(folder).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
    }

    const Token token{"a", 1, "r", 2};
    ASSERT_TRUE(ConnecterToken(world.platform).insertToken(token));
    EXPECT_EQ(ConnecterToken(world.platform).getToken(), token);
    EXPECT_EQ(SystemData(world.platform).UID().size(), 36);
}
