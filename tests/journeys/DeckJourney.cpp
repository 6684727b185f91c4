/*
 * Takes decks through loading, use and deletion in a signed-in app, with downloads that fail,
 * stall, are cancelled or are cut off by a kill. The helpers look at the result from two sides:
 * the list on the screen and the entries left in the app's storage. The rule behind the tests is
 * that a deck is either complete or gone, with no leftover files. killAndRestart() imitates a
 * sudden death by putting back the files copied before the app quits.
 */
#include "DeckFiles.h"
#include "Journey.h"
#include "SessionFixture.h"

#include <filesystem>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

constexpr auto title = "Everyday Words";
constexpr auto package = "everyday_words.zip";

class DeckJourney : public Journey
{
protected:
    DeckJourney() { signIn(); }

    QStringList listed() const { return app.texts(app.item("deck_list")); }
    static QStringList stored() { return storeEntries(AppDriver::shareData()); }

    void expectNoDeck() const
    {
        EXPECT_TRUE(app.sees("lblNoRecords"));
        EXPECT_THAT(stored(), IsEmpty());
    }

    /// Opens the deck from "My Decks", and reads its entries as its screens do.
    void expectWorking(const QString &deck, int entries) const
    {
        app.tap(deck);
        const SqlResult result =
            SQLiteManager(app.shareData()).query("SELECT wid FROM deckDb.word_data");
        EXPECT_EQ(result.rows.size(), entries) << deck;
        app.tap("btnBack");
        app.item("VocamoDeckView");
    }

    void deleteDeck(const QString &deck) const
    {
        app.tap("btnEdit");
        app.screenshot("my-decks-editing");
        app.tap(deck);
        app.screenshot("my-decks-confirm");
        app.tap("YES");
        app.tap("btnDone");
    }

    void beginStalledDownload()
    {
        server.failOnce(package, Fault::stallAfter(200'000));
        beginLoad(title);
        app.item("vg_load_progress");
        // Once 0% has gone from the screen the download is under way, so what the test does next
        // hits it midway.
        ASSERT_TRUE(app.seesNo("0%"));
    }

    void dismissDownloadError() const
    {
        app.item("Download Error : Please check network connection and try again.");
        app.screenshot("load-deck-error");
        app.tap("btnOK");
        app.screenshot("load-deck-failed");
        app.tap("buttonCancel");
    }

    /// Restarts with the files as they are at this moment, as if the process had been killed:
    /// what the app does on its way out is undone.
    void killAndRestart()
    {
        const std::filesystem::path home = world.home.path().toStdString();
        const QTemporaryDir folder;
        const std::filesystem::path copy = folder.path().toStdString();
        // The copy has to precede quit(), which may still write or clean up.
        std::filesystem::copy(home, copy, std::filesystem::copy_options::recursive);
        app.quit();
        // Whatever still hangs on world.background goes before the files do. The child list is
        // copied, because each deletion shortens the original.
        qDeleteAll(QObjectList(world.background.children()));
        // Emptying the folder removes files that quitting added, and the copy below would fail on
        // a file that already exists.
        std::filesystem::remove_all(home);
        std::filesystem::copy(copy, home, std::filesystem::copy_options::recursive);
        restart();
    }
};

} // namespace

TEST_F(DeckJourney, LoadsEverySampleDeckKeepsThemOverARestartAndDeletesOne)
{
    const QStringList titles{title, "Picture Words", "Daily Conversation", "Society A to Z"};
    const QList<int> sizes{120, 30, 25, 55};
    app.screenshot("my-decks-empty");
    for (const QString &deck : titles)
        loadDeck(deck);

    restart();
    EXPECT_THAT(listed(), ElementsAreArray(titles));
    app.screenshot("my-decks-list");
    for (int deck = 0; deck < titles.size(); ++deck)
        expectWorking(titles[deck], sizes[deck]);

    deleteDeck("Picture Words");
    // Each remaining deck keeps a folder and its package; both entries of Picture Words are gone.
    EXPECT_THAT(stored(),
                ElementsAre("daily_conversation", "daily_conversation.zip", "everyday_words",
                            package, "society_a_to_z", "society_a_to_z.zip"));
    openTab(Tab::Favorite);
    EXPECT_THAT(listed(), ElementsAre(title, "Daily Conversation", "Society A to Z"));
    app.screenshot("favorite-decks-list");

    openTab(Tab::Decks);
    app.tap("btnAdd");
    // A deck that is already loaded can't be picked again.
    EXPECT_FALSE(app.item(title, app.item("catalogue_list"))->isEnabled());
    app.screenshot("catalogue-list");
    app.tap("Picture Words");
    app.item("buttonLoad");
    app.screenshot("load-deck-detail");
    app.tap("buttonLoad");
    finishLoad();
    expectWorking("Picture Words", 30);
}

TEST_F(DeckJourney, AFailedDownloadLeavesNoDeckAndTheNextLoadStartsClean)
{
    // The last two faults answer with status 200, so success can't be told from the status alone.
    for (const Fault &fault : {Fault::cutAfter(200'000), Fault::reply(404, "gone"),
                               Fault::reply(200, "<html>"), Fault::reply(200)}) {
        server.failOnce(package, fault);
        beginLoad(title);
        dismissDownloadError();
        expectNoDeck();
    }

    beginStalledDownload();
    // A piece that was still on its way starts the wait for the next one over.
    ASSERT_TRUE(eventually([this] {
        app.wait(30s);
        return app.find("btnOK");
    }));
    dismissDownloadError();
    expectNoDeck();

    loadDeck(title);
    expectWorking(title, 120);
}

TEST_F(DeckJourney, CancellingADownloadLeavesNoDeck)
{
    beginStalledDownload();
    app.screenshot("load-deck-downloading");
    app.tap("buttonCancel");
    // The stalled download is let go only after the cancel, and mustn't bring the deck back.
    server.release();
    expectNoDeck();
}

TEST_F(DeckJourney, AKillAtAnyStepOfALoadOrADeletionLeavesAWorkingDeckOrNone)
{
    beginStalledDownload();
    killAndRestart();
    expectNoDeck();

    // As soon as the package is whole. The extraction may have got anywhere by then.
    beginLoad(title);
    const QString root = DeckFiles::root(app.shareData());
    ASSERT_TRUE(eventually([&] { return QFile::exists(root + u'/' + package); }));
    killAndRestart();
    // Both outcomes are right here. A deck that did arrive must be complete, and is deleted so
    // that the next load begins without it.
    if (app.find(title)) {
        expectWorking(title, 120);
        deleteDeck(title);
    }

    // In the pause before the restore.
    beginLoad(title);
    app.item("Saving File...\n");
    app.screenshot("load-deck-loader");
    killAndRestart();
    // At this step losing the deck is no longer accepted: the restart must give all 120 words.
    expectWorking(title, 120);

    app.tap("btnEdit");
    app.tap(title);
    // A tap would give the deletion time to end.
    QMetaObject::invokeMethod(app.item("deleteDialog"), "confirmClick");
    killAndRestart();
    // The deletion is confirmed but perhaps unfinished at the kill; the restart must still end
    // with no deck and no files.
    expectNoDeck();
}
