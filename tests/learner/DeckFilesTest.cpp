/*
 * Checks the paths that DeckFiles derives from the shared data and an entry, and that a value
 * which would lead out of its folder gives an empty path. The fixture puts the deck's content
 * under /c and the user's takes under /s. A test changes the shared data, then asks for the paths
 * anew.
 */
#include "DeckFiles.h"
#include "ShareData.h"
#include "TestPlatform.h"
#include "Testing.h"

namespace {

class DeckFilesTest : public testing::Test
{
protected:
    DeckFilesTest()
    {
        world.platform.folders.applicationStorage = "/s";
        data.contentFolder = "/c";
        data.userUsername = "ann";
        data.DeckFolder = "d";
        data.DeckDBName = "d.db";
    }

    // Returns sound, picture and take in this order, which first() and last() below rely on.
    // DeckFiles is built after the type is set.
    QStringList paths(const QString &type, const EntryName &entry)
    {
        data.DeckType = type;
        const DeckFiles files(data);
        return {files.sound(entry), files.picture(entry), files.take(entry)};
    }

    TestPlatform world;
    ShareData data{world.platform};
};

} // namespace

TEST_F(DeckFilesTest, EachTypeNamesItsFilesInItsOwnWay)
{
    EXPECT_THAT(paths("word", {"5", "O'clock"}),
                testing::ElementsAre("/c/vocamo/d/sound/word_o'clock.mp3",
                                     "/c/vocamo/d/consolidated/o'clock.jpg",
                                     "/s/vocamo/record/ann/d/o'clock.mp3"));
    EXPECT_THAT(paths("sentence", {"6", "Nice to meet you", "Greeting"}),
                testing::ElementsAre("/c/vocamo/d/sound/Greeting/Nice to meet you.mp3",
                                     "/c/vocamo/d/consolidated/nice to meet you.....jpg",
                                     "/s/vocamo/record/ann/d/6.mp3"));
    // Here the number alone names the files: neither the text nor the last value appears in a
    // path.
    EXPECT_THAT(paths("socithai", {"205", "Market", "13"}),
                testing::ElementsAre("/c/vocamo/d/sound/205.mp3",
                                     "/c/vocamo/d/consolidated/205.jpg",
                                     "/s/vocamo/record/ann/d/205.mp3"));
}

TEST_F(DeckFilesTest, NoNameFromOutsideLeavesItsFolder)
{
    EXPECT_THAT(paths("word", {"5", "x/../../../y"}), testing::Each(""));
    EXPECT_EQ(paths("sentence", {"6", "Hello", ".."}).first(), "");

    data.userUsername = "../bob";
    EXPECT_EQ(paths("word", {"5", "apple"}).last(), "");

    data.DeckDBName = "../sessionDB_v110.db";
    EXPECT_EQ(DeckFiles(data).database(), "");

    // The user name set above already empties the take; the folder must empty the sound and the
    // picture too.
    data.DeckFolder = "..";
    EXPECT_THAT(paths("word", {"5", "apple"}), testing::Each(""));
}
