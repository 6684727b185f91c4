/*
 * Puts texts that are hard to show, store or send into a sample deck, and takes them through the
 * app's screens. The fixture's constructor signs in, loads the deck and rewrites its database;
 * each test then calls guardFiles, which watches where the app writes, and calls look on each
 * screen it reaches. One test covers lists, cards, takes, favorites, history and the upload of
 * marks for all sample decks, the other the training rounds and spelling questions of the two word
 * decks.
 */
#include "DeckFiles.h"
#include "DiskWatch.h"
#include "EntryRows.h"
#include "FaultJourney.h"
#include "SQLiteManager.h"

namespace {

struct OddText
{
    QString name;
    QString text;
    // False where a word deck cannot store a take under this text; the test then expects a write
    // error instead of a playback. Other decks store the take all the same.
    bool namesAFile = true;
};

// Each text aims at another weak spot: SQL quoting, markup and the place markers of QString::arg,
// the bar that separates uploaded lists, paths that climb out of a folder, and sheer length. The
// long one has 1000 letters without a break and then 200 times five characters, 2000 in all.
const QList<OddText> oddTexts{
    {"quotes", R"(It's a "quote"'); drop table user_fav; --)"},
    {"markup", R"(<img src="missing.png"><h1>big &amp; %1 %2)"},
    {"bars", "A|b||c|"},
    {"dots", "../../../../escape", false},
    {"long", QString(1000, u'W') + QString(" long").repeated(200), false},
};

struct SampleDeck
{
    QString name;
    QString title;
    // The odd texts take the ids from here on, for example 201 to 205 in "Picture Words".
    int firstId;
    QStringList road; ///< what is tapped between the deck and its first list of entries
    bool isWordDeck = false;
};

const SampleDeck sampleDecks[] = {
    {"words", "Everyday Words", 1, {"imgPractice", "Start Level 1", "Stage 1"}, true},
    {"pictures", "Picture Words", 201, {"imgPractice", "Start Level 1", "Stage 1"}, true},
    {"sentences", "Daily Conversation", 301, {"Greetings"}},
    {"society", "Society A to Z", 401, {"A - E", "1"}},
};

/// A sample deck whose first list holds nothing but one entry for each odd text.
class OddEntriesTest : public FaultJourney, public testing::WithParamInterface<SampleDeck>
{
protected:
    OddEntriesTest()
    {
        signIn();
        loadDeck(GetParam().title);

        SQLiteManager deck(world.platform);
        EXPECT_EQ(deck.open(DeckFiles(app.shareData()).database()), SQLiteManager::Opening::Opened);
        // The entry with the first id stays, since the inserts below copy level, stage and groups
        // from a row that is still there. That keeps all odd entries in the first list.
        EXPECT_TRUE(deck.query("DELETE FROM word_data WHERE wid > :first",
                               {{":first", GetParam().firstId}}));
        // The first round replaces the entry that was kept, and the later ones add new ids after
        // it.
        for (int wid = GetParam().firstId; const OddText &odd : oddTexts) {
            EXPECT_TRUE(deck.query(R"(INSERT OR REPLACE INTO word_data
                                      SELECT :wid, :text, :text, :text, :text, level, stage, "groups"
                                      FROM word_data LIMIT 1)",
                                   {{":wid", wid++}, {":text", odd.text}}));
        }
    }

    /// No text is read as markup, and none runs out of its own box or of the window.
    void look(const QString &state) const
    {
        app.screenshot("odd-" + GetParam().name + '-' + state);
        const QStringList texts = app.texts();
        // The set takes a text that is shown several times only once, as findAll already gives
        // every item that has it.
        for (const QString &text : QSet(texts.begin(), texts.end())) {
            for (const QQuickItem *label : app.findAll(text)) {
                if (!label->inherits("QQuickText"))
                    continue;
                SCOPED_TRACE(state + ": " + label->objectName() + ": " + text.left(40));
                EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
                // The content size is what the text really takes up, which can exceed the item's
                // own width. One pixel of excess is allowed: 100.6 in a box of 100 passes, 101.5
                // does not.
                const QSizeF drawn(label->property("contentWidth").toReal(),
                                   label->property("contentHeight").toReal());
                EXPECT_LE(drawn.width(), label->width() + 1);
                EXPECT_LE(label->mapRectToScene({{}, drawn}).width(), app.window()->width());
            }
        }
    }

    void lookAtCard(const QString &state, bool isBack) const
    {
        const QQuickItem *face = app.item("cardFace");
        // A card that is still turning has another scale and would be measured wrongly, so this
        // waits for the right side at full size.
        ASSERT_TRUE(
            eventually([&] { return face->property("back") == isBack && face->scale() == 1; }));
        look(state);
    }

    /// From now on the app may change only its session and this learner's takes of this deck.
    void guardFiles()
    {
        // The word is arbitrary, as only the folder of its take is used.
        const QString takes = QFileInfo(DeckFiles(app.shareData()).takeNamed("any")).path();
        // The watch covers the whole file system, because a path that climbs out would end outside
        // the home folder. It only reports: returning true lets each change go ahead.
        m_watch.emplace(QDir::rootPath(), [this, takes](const DiskChange &change) {
            const QString path = QDir::cleanPath(change.path);
            if (path.startsWith(world.home.path()) || path.contains("escape")) {
                EXPECT_TRUE(path.startsWith(takes) || path.contains("sessionDB")) << path;
            }
            return true;
        });
    }

private:
    std::optional<DiskWatch> m_watch;
};

/// The same for the decks that can be trained.
class OddWordsTest : public OddEntriesTest
{
};

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ.
std::string nameOf(const testing::TestParamInfo<SampleDeck> &deck)
{
    return deck.param.name.toStdString();
}

} // namespace

TEST_P(OddEntriesTest, AreShownRecordedAndUploadedAsPlainText)
{
    // This has to wait until the constructor is done, since loading and rewriting the deck changes
    // files that the guard does not allow.
    guardFiles();
    // With the immediate report of each take lost, the marks are still waiting when the update at
    // the end uploads them.
    server.failAlways("saveHistory", Fault::drop());
    app.tap(GetParam().title);
    for (const QString &target : GetParam().road)
        app.tap(target);
    unlockList();
    look("list");

    const QStringList labels = rowLabels(app);
    ASSERT_EQ(labels.size(), oddTexts.size());
    for (qsizetype index = labels.size() - 1; index >= 0; --index) {
        tapRow(app, labels.at(index));
        tapRow(app, labels.at(index), "imgNoFav");
        look("row-" + oddTexts.at(index).name);
    }

    app.tap("tsChangeMode");
    qsizetype marks = 0;
    for (const OddText &odd : oddTexts) {
        SCOPED_TRACE(odd.name);
        EXPECT_TRUE(app.sees(odd.text));
        lookAtCard("front-" + odd.name, false);
        app.tap("cardBody");
        lookAtCard("back-" + odd.name, true);

        speakTake("btnRecord_top");
        look("take-" + odd.name);
        // In a word deck three of the five texts give a mark, in the others all five.
        if (odd.namesAFile || !GetParam().isWordDeck) {
            hearPlayback();
            ++marks;
        } else {
            app.item(writeError);
            app.tap("Close");
        }
        // This compares addresses, so it holds for the last element alone, after which there is no
        // next card.
        if (&odd != &oddTexts.last())
            app.tap("btnNext_top");
    }
    backToMyDecks();

    openTab(Tab::Favorite);
    app.tap(GetParam().title);
    unlockList();
    EXPECT_EQ(rowLabels(app).size(), oddTexts.size());
    look("favorites");
    openTab(Tab::History);
    app.item(QString("%1 Vocab(s)").arg(marks));
    look("history");

    openTab(Tab::Setting);
    app.tap("btnUpdate");
    app.item("Synchronize complete");
    const QMap<QString, QString> upload = server.requests("unsynHistory").last().fields;
    // Each mark adds one bar to a list. The text "A|b||c|" sent as it stands would add four more
    // and spoil the count.
    for (const char *list : {"unsyn_word", "unsyn_time", "unsyn_deck"})
        EXPECT_EQ(upload[list].count(u'|'), marks) << list;
}

TEST_P(OddWordsTest, AreLearnedAskedAndUploadedAsPlainText)
{
    guardFiles();
    openHub(GetParam().title);
    app.tap("tsChangeMode");
    tapFirstStage();
    look("review");
    app.tap("btnOK");
    app.tap("tsChangeMode");

    tapFirstStage();
    int step = 0;
    playRound([&] { look(QString("round-%1").arg(++step, 2, 10, QChar(u'0'))); });
    leaveResult();
    const QMap<QString, QString> upload = server.requests("saveResult_new").last().fields;
    for (const char *list : {"qst_word", "qst_level", "lrn_word", "lrn_level"})
        EXPECT_EQ(upload[list].count(u'|'), oddTexts.size()) << list;

    // The stage is in bloom, and its quiz draws a word and then the kind of question.
    constexpr int spelledKind = 2;
    // The script has to be set before the tap that draws the question: first word 0, then 1, 2 and
    // so on, each with the spelling kind.
    world.random.script = {0, spelledKind};
    tapFirstStage();
    for (int next = 1; const OddText &odd : oddTexts) {
        SCOPED_TRACE(odd.name);
        ASSERT_EQ(player.word(), odd.text);
        // Three letters are enough to see the markup or quotes drawn, while the long text gets 40
        // to strain the width.
        player.spell(odd.text.left(odd.name == "long" ? 40 : 3));
        look("spell-" + odd.name);
        app.tap("btnSkip");
        world.random.script = {next++, spelledKind};
        app.tap("btnContinue");
    }
    app.tap("btnStop");
    backToMyDecks();
}

INSTANTIATE_TEST_SUITE_P(Decks, OddEntriesTest, testing::ValuesIn(sampleDecks), nameOf);
INSTANTIATE_TEST_SUITE_P(Decks, OddWordsTest, testing::Values(sampleDecks[0], sampleDecks[1]),
                         nameOf);
