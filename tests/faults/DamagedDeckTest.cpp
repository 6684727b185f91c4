/*
 * Damages the files of a loaded deck, or offers packages with unusable databases, and checks that
 * the app stays usable and keeps its other data. useEachDamaged() loads the deck once, then for
 * each damage overwrites the matching files, runs the test's own walk through the app, and deletes
 * and reloads the deck. offerDeck() and without() build the packages for the tests in which the
 * app has to refuse a deck or replace a leftover one. hasWholeDeck() compares the result with the
 * package.
 */
#include "DeckFiles.h"
#include "EntryRows.h"
#include "FaultJourney.h"
#include "SessionFixture.h"
#include "ZipFixture.h"

#include <QDirIterator>

namespace {

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    for (QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entries.hasNext();)
        files << entries.next();
    return files;
}

/// The draw that makes a quiz ask by the picture, where a word has one.
constexpr int imageKind = 3;

struct Damage
{
    const char *name;
    // Takes the content of a file and gives what replaces it. This is a plain function pointer, so
    // the lambdas in the table below cannot capture anything.
    QByteArray (*of)(QByteArray content);
};

const Damage damages[] = {
    {"emptied", [](QByteArray) { return QByteArray(); }},
    {"replaced", [](QByteArray) { return QByteArray("<html>Not found</html>").repeated(100); }},
    {"cut", [](QByteArray content) { return content.left(content.size() / 2); }},
    {"overwritten",
     [](QByteArray content) {
         // The length stays the same: of 1001 bytes, 500 are kept and 501 become 0xff. A check of
         // the file's size alone would not notice this damage.
         const qsizetype half = content.size() / 2;
         return content.left(half) + QByteArray(content.size() - half, '\xff');
     }},
};

class DamagedDeckTest : public FaultJourney
{
protected:
    /// For each damage: does it to the sample deck's files of one kind and runs `use`, which
    /// begins and ends in "My Decks". Deleting the deck and loading it again then mends it.
    void useEachDamaged(const QString &extension, const std::function<void()> &use)
    {
        signIn();
        loadDeck(sampleDeck);
        for (const Damage &damage : damages) {
            SCOPED_TRACE(damage.name);
            // Listed anew for each damage, since the deck was deleted and loaded again in between.
            const QStringList files = filesBelow(DeckFiles::root(app.shareData()));
            // filter() looks for the text anywhere in the path, so "deck.db" picks files by name
            // and ".mp3" by extension.
            for (const QString &file : files.filter(extension))
                writeFile(file, damage.of(readFile(file)));
            // Shows that the damage took hold. If no file matched, the deck would still be whole
            // and the walk below would prove nothing.
            ASSERT_FALSE(hasWholeDeck());

            use();
            deleteDeck(sampleDeck);
            loadDeck(sampleDeck);
            EXPECT_TRUE(hasWholeDeck());
        }
        EXPECT_TRUE(hasSoundDatabases());
    }

    /// Offers a word deck whose package holds only its database, `folder`/`name`.
    void offerDeck(const QString &title, const QString &folder, const QString &name,
                   const QByteArray &database)
    {
        const QString package = world.home.filePath(title + ".zip");
        writeZip(package, {{(folder + u'/' + name).toUtf8(), database}});
        server.addDeck({{"fcd_id", ++m_lastId},
                        {"fcd_title", title},
                        {"fcd_type", "word"},
                        {"fcd_folder", folder},
                        {"fcd_db_path", name},
                        {"fcd_first_level", 1},
                        {"fcd_last_level", 1}},
                       package);
    }

    /// A whole deck database, but for one column that its screens read.
    QByteArray without(const char *column) const
    {
        // Starts from a complete database and drops one column, so the column is the only thing
        // that can make the app refuse it.
        return databaseMadeBy(world.platform,
                              QString("ALTER TABLE word_data DROP COLUMN %1").arg(column),
                              deckDatabase(world.platform));
    }

private:
    // offerDeck() counts up before it uses the number, so the first deck offered gets id 11 and no
    // two offers share one.
    int m_lastId = 10;
};

} // namespace

TEST_F(DamagedDeckTest, Database)
{
    // The database is opened in three ways: by practice, by the test hub and from the Favorite
    // tab. What the screens show is left open; they only have to appear and let the learner go
    // back.
    useEachDamaged("deck.db", [this] {
        app.tap(sampleDeck);
        app.tap("imgPractice");
        app.item("PageHome");
        backToMyDecks();
        openHub();
        backToMyDecks();

        openTab(Tab::Favorite);
        app.tap(sampleDeck);
        unlockList();
        app.tap("btnBack");
        // The caller deletes the deck next, and that begins in "My Decks".
        openTab(Tab::Decks);
    });
}

TEST_F(DamagedDeckTest, Pictures)
{
    useEachDamaged(".jpg", [this] {
        // 1 is Image.Ready in Qt Quick. A picture that cannot be decoded ends with an error status
        // instead, so ready means that the screen found something it can show.
        const auto isSettled = [this](const char *picture) {
            constexpr int ready = 1;
            return eventually([&] { return app.property(picture, "status") == ready; });
        };
        openFirstStage();
        tapRow(app, "Apple");
        EXPECT_TRUE(isSettled("imgWord"));
        app.tap("tsChangeMode");
        EXPECT_TRUE(isSettled("imgVGroup"));
        backToMyDecks();

        // No question may ask by a picture that cannot be shown.
        rows("DELETE FROM user_learn_list");
        openHub();
        tapFirstStage();
        playRound([&] {
            // The draw is set before each answer, so the question that follows it is asked to use
            // a picture. Not every step has one, hence the test for "imgWord".
            world.random.script = {imageKind};
            if (app.find("imgWord")) {
                EXPECT_TRUE(isSettled("imgWord"));
            }
        });
        leaveResult();
        backToMyDecks();
    });
}

TEST_F(DamagedDeckTest, Sounds)
{
    // The list of played sounds is emptied in each pass, so a damage is judged by the files played
    // since the pass before.
    useEachDamaged(".mp3", [this] {
        openFirstStage();
        tapRow(app, "Apple");
        speakTake();
        hearPlayback();
        // The test's speaker reads no file, so this does what the real one would.
        for (const Sound &sound : std::exchange(world.speaker.played, {}))
            decodeMp3(sound.file);
        backToMyDecks();
    });
}

TEST_F(DamagedDeckTest, APackageThatWouldBreakOrBlankADeckIsRefused)
{
    signIn();
    loadDeck(sampleDeck);

    // The sample deck's folder, with a database of another name.
    offerDeck("Clash", "picture_words", "other.db", deckDatabase(world.platform));
    // This package would unpack into the folder that the loaded deck already uses. The checks at
    // the end show that the refusal left that deck's files as they were.
    beginLoad("Clash");
    app.item(downloadError);
    // This refusal needs only OK and the way back, while giveUpLoad() also taps the cancel button
    // for the packages below.
    app.tap("btnOK");
    backToMyDecks();

    const std::pair<QString, QByteArray> damaged[] = {
        {"No Database", "<html>Not found</html>"},
        {"No Entries", databaseMadeBy(world.platform, "CREATE TABLE words (word TEXT)")},
        {"No Hints", without("hint")},
        {"No Memory Aids", without("mnemonics")},
        {"No Words", deckDatabase(world.platform, {})},
    };
    // These packages share the folder "odd_words". Anything that a refused one left behind would
    // show up in the list of store entries below.
    for (const auto &[title, database] : damaged) {
        offerDeck(title, "odd_words", "deck.db", database);
        beginLoad(title);
        giveUpLoad(downloadError);
    }

    EXPECT_THAT(rows("SELECT deck_name FROM user_deck"), testing::ElementsAre(sampleDeck));
    EXPECT_THAT(storeEntries(app.shareData()),
                testing::ElementsAre("picture_words", "picture_words.zip"));
    EXPECT_TRUE(hasWholeDeck());
    openFirstStage();
    EXPECT_THAT(rowLabels(app), testing::Contains("Apple"));
}

TEST_F(DamagedDeckTest, ALeftoverFolderThatCouldNotBeShownMakesWayForThePackage)
{
    signIn();
    const QByteArray database = deckDatabase(world.platform);
    offerDeck("Leftover", "odd_words", "deck.db", database);
    const QString leftover = DeckFiles::root(app.shareData()) + "/odd_words/deck.db";

    const std::pair<const char *, QByteArray> leftovers[] = {
        {"no hints", without("hint")},
        {"no words", deckDatabase(world.platform, {})},
    };
    for (const auto &[what, bytes] : leftovers) {
        SCOPED_TRACE(what);
        // The file lies where the package would be unpacked and is written before the load, so the
        // app meets a folder for a deck that it does not have yet.
        writeFile(leftover, bytes);
        loadDeck("Leftover");
        // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole
        // databases.
        EXPECT_TRUE(readFile(leftover) == database) << "the leftover database is kept";

        openHub("Leftover");
        tapFirstStage();
        app.item("VocamoLearnPage");
        EXPECT_TRUE(app.sees("apple"));
        restart(); // a learn round has no way back
        // Removes the deck and clears the learn list, so the second leftover also starts without
        // the deck and with a learn round.
        deleteDeck("Leftover");
        rows("DELETE FROM user_learn_list");
    }
}
