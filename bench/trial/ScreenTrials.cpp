/*
 * Times how long the screens take to show their data, with a small deck and history in one trial
 * and large ones in the other. screensTrial() loads the deck, writes a history straight into the
 * database and tours the screens; the first tour is dropped and the later ones are reported. The
 * history must come after the loading, because its statements use the current deck.
 */
#include "Learner.h"
#include "SQLiteManager.h"
#include "Trials.h"

namespace {

/// How much the learner has done.
struct History
{
    int marks;
    int questions;
    int favorites;
};

/// Writes a history of the current deck in which every question is due. Read marks beyond the
/// deck's entries belong to other decks.
void writeHistory(const History &history)
{
    // The marks are drawn from three copies of the entries, told apart by a suffix, and the
    // sorting puts the deck's own first. With 20,000 entries, say, 50,000 marks would be 20,000 of
    // its own, 20,000 with the suffix 1 and 10,000 with 2. A question is due because its next
    // watering lies a day back.
    const std::pair<QString, int> statements[] = {
        {R"(INSERT INTO user_read_flag
                (uls_wid, uls_word, uls_lastmod, uls_deck_id, uls_syn, uls_level, uls_stage)
            SELECT wid, word || suffix, datetime(:now, -(wid % 365) || ' days'), :deck || suffix,
                   '1', level, stage
            FROM (SELECT '' AS suffix UNION ALL SELECT '1' UNION ALL SELECT '2'), deckDb.word_data
            ORDER BY suffix, wid LIMIT :count)",
         history.marks},
        {R"(INSERT INTO user_learn_list
                (lst_wid, lst_word, lst_deck, lst_level, lst_stage, lst_last_mod, lst_syn)
            SELECT wid, word, :deck, level, stage, datetime(:now, '-2 days'), '1'
            FROM deckDb.word_data LIMIT :count)",
         history.questions},
        {R"(INSERT INTO user_question_list (qst_wid, qst_word, qst_deck, qst_level, qst_stage,
                                            qst_last_mod, qst_syn, qst_next_water, qst_water_round)
            SELECT wid, word, :deck, level, stage, datetime(:now, '-2 days'), '1',
                   datetime(:now, '-1 days'), 1
            FROM deckDb.word_data LIMIT :count)",
         history.questions},
        {R"(INSERT INTO user_fav (fav_word_id, fav_word_deck)
            SELECT wid, :deck FROM deckDb.word_data WHERE wid % 10 = 0 LIMIT :count)",
         history.favorites},
    };

    SQLiteManager database(AppDriver::shareData());
    for (const auto &[sql, count] : statements) {
        SqlParameters parameters{{":deck", AppDriver::shareData().CurrentDeckId.value()},
                                 {":count", count}};
        // The statement for the favorites has no :now, so it gets no value for it.
        if (sql.contains(":now"))
            parameters[":now"] = database.now();
        EXPECT_TRUE(database.query(sql, parameters)) << sql;
        // changes() tells of the last insertion on this connection, so it must follow at once. A
        // deck with too few entries for the history fails here.
        EXPECT_EQ(database.query("SELECT changes() AS rows").rows.first().integer("rows"), count);
    }
}

/// Visits the screens from "My Decks" and goes back to it. Gives the time that each took.
QMap<QString, double> tour(Learner &learner, const QString &deck)
{
    const AppDriver &app = learner.app;
    QMap<QString, double> times;
    // The names given here, with _ms added, are the ones that measureScreens() looks up.
    const auto visit = [&](const QString &screen, QQuickItem *button, const QString &firstRow) {
        // Gives work left over from the screen before time to end, so that it is not counted in.
        learner.rest(100ms);
        times[screen] = learner.timeTapUntilShown(button, firstRow);
    };
    const auto goHome = [&] {
        app.navigator().popToFirstView();
        settle();
    };

    app.tap(deck);
    visit("levels", app.item("imgPractice"), "Start Level 1");
    visit("stages", app.item("Start Level 1"), "Stage 1");
    visit("words", app.item("Stage 1"), "headerGroup");
    goHome();

    app.tap(deck);
    visit("hub", app.item("imgTest"), "level1");
    learner.world.random.script = {0}; // the same kind of question for every deck
    visit("quiz", app.item("Stage 1", app.item("level1")), "lblLv");
    goHome();

    app.openTab(Tab::Favorite);
    visit("favorites", app.item(deck), "headerGroup");
    goHome();
    visit("history", app.item("historyTab"), "lbl_render");
    // The next tour begins with a tap on the deck in this tab.
    app.openTab(Tab::Decks);
    return times;
}

void screensTrial(const QString &deck, const History &history)
{
    constexpr int rounds = 3;
    Learner learner;
    learner.app.loadDeck(deck);
    writeHistory(history);

    // A first visit also loads the screen's QML, which would hide what its data costs.
    tour(learner, deck);
    for (int round = 0; round < rounds; ++round) {
        const QMap<QString, double> times = tour(learner, deck);
        for (const auto &[screen, milliseconds] : times.asKeyValueRange())
            report(screen + "_ms", milliseconds);
    }
}

} // namespace

void sampleScreensTrial()
{
    screensTrial("Everyday Words", {.marks = 60, .questions = 30, .favorites = 12});
}

void largeScreensTrial()
{
    screensTrial("Large", {.marks = 50'000, .questions = 10'000, .favorites = 2'000});
}
