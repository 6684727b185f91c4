/*
 * Takes one entry of each sample deck through the same visit: down the deck's road to the listing,
 * where its row is opened and marked as a favourite, on to its card, and at last to the Favorite
 * tab, where the mark is removed. The visits table supplies the texts and the sound file for each
 * deck. heard() empties the speaker's log, so each sound check covers just the steps since the one
 * before.
 */
#include "EntryRows.h"
#include "Journey.h"

using testing::ElementsAre;

namespace {

/// A visit to one entry of a sample deck.
struct Visit
{
    // Ends the screenshot names and becomes the test's name, so it must be unique and made of
    // letters, digits or underscores.
    QString name;
    QString deck;
    QStringList road; ///< what is tapped between the deck and its list of entries
    QString label;
    QString openRow; ///< a text that the open row shows
    QString position;
    QString back; ///< a text on the card's back
    QString sound;
};

const Visit visits[] = {
    {"words",
     "Everyday Words",
     {"imgPractice", "Start Level 1", "Stage 1"},
     "Brave",
     "1. courageous\n2. bold\n3. fearless",
     "2 / 10",
     "กล้าหาญ ไม่กลัวอันตราย",
     "word_brave.mp3"},
    {"pictures",
     "Picture Words",
     {"imgPractice", "Start Level 1", "Stage 1"},
     "Apple",
     "แอปเปิล",
     "1 / 5",
     "Example : She eats an apple every morning.",
     "word_apple.mp3"},
    {"sentences",
     "Daily Conversation",
     {"Greetings"},
     "I'm fine, thank ....",
     "I'm fine, thank you",
     "3 / 6",
     "I'm fine, thank you",
     "I'm fine, thank you.mp3"},
    {"society",
     "Society A to Z",
     {"A - E", "1"},
     "Ancestor",
     "บรรพบุรุษ",
     "2 / 4",
     "1. forefather\n2. forebear",
     "402.mp3"},
};

class StudyJourney : public Journey, public testing::WithParamInterface<Visit>
{
protected:
    void unlock(const QString &screen)
    {
        app.item("li_ListingMode");
        shoot(screen + "-locked");
        app.wait(3s);
    }

    void shoot(const QString &state) const { app.screenshot(state + '-' + GetParam().name); }

    /// Whether the one sound since the last call was a file of this name that exists.
    bool heard(const QString &name)
    {
        // Checked before takePlayed() empties the log. With nothing played, value(0) gives a
        // default entry instead of failing, and the comparison below returns false.
        const bool exists = QFile::exists(world.speaker.played.value(0).file);
        return world.speaker.takePlayed() == QStringList{name} && exists;
    }
};

TEST_P(StudyJourney, ReadsAnEntryAsRowAndCardAndFindsItUnderFavorite)
{
    const Visit &visit = GetParam();
    signIn();
    loadDeck(visit.deck);
    app.tap(visit.deck);
    for (const QString &target : visit.road) {
        app.item(target);
        // "A - E" in the society visit gives "road-a-e-society".
        shoot("road-" + target.toLower().remove(u' '));
        app.tap(target);
    }
    unlock("listing");
    shoot("listing-closed");

    tapRow(app, visit.label);
    EXPECT_TRUE(app.sees(visit.openRow));
    EXPECT_TRUE(heard(visit.sound));
    tapRow(app, visit.label, "imgNoFav");
    shoot("listing-open");

    app.tap("tsChangeMode");
    EXPECT_TRUE(app.sees(visit.position));
    EXPECT_TRUE(app.sees("imgFav"));
    shoot("card-front");
    app.tap("cardBody");
    EXPECT_TRUE(eventually([this] { return app.property("cardFace", "back").toBool(); }));
    EXPECT_TRUE(app.sees(visit.back));
    EXPECT_TRUE(heard(visit.sound));
    shoot("card-back");

    // The roads have one to three stops, so this goes back until the deck view shows instead of
    // counting.
    while (!app.find("VocamoDeckView"))
        app.tap("btnBack");
    openTab(Tab::Favorite);
    app.tap(visit.deck);
    unlock("favorites");
    EXPECT_THAT(rowLabels(app), ElementsAre(visit.label));
    tapRow(app, visit.label);
    EXPECT_TRUE(heard(visit.sound));
    shoot("favorites-open");

    tapRow(app, visit.label, "imgFav");
    EXPECT_TRUE(app.sees("lblNoRecords"));
    shoot("favorites-empty");
}

INSTANTIATE_TEST_SUITE_P(Decks, StudyJourney, testing::ValuesIn(visits),
                         [](const auto &visit) { return visit.param.name.toStdString(); });

} // namespace
