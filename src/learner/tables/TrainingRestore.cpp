/*
 * Turns the server's training rows, which name an entry by word, level and stage, into local rows
 * that carry the deck's own `wid`. write() makes a temporary indexed copy of the deck's keys, runs
 * one insert per server row against it and drops it again, all inside one transaction. The deck
 * must be attached as `deckDb` by then. run() puts the request in front of this and the callback
 * behind it.
 */
#include "TrainingRestore.h"

#include "FlashcardApi.h"
#include "SQLiteManager.h"

#include <algorithm>

namespace {

/// A deck may have no index, and cannot be given one, so its keys are copied once and indexed.
/// Its columns may have any type or none, so the copy holds levels and stages as numbers.
bool indexEntries(SQLiteManager &database)
{
    return database.query(R"(CREATE TEMP TABLE entry_ids AS
                             SELECT wid, word, CAST(level AS INTEGER) AS level,
                                    CAST(stage AS INTEGER) AS stage
                             FROM deckDb.word_data)")
           && database.query("CREATE INDEX temp.entry_by_word ON entry_ids (word, level, stage)");
}

/// `insert` selects from `entry`, which is the server's row with the `wid` that the deck has for
/// it, or NULL if the deck has none.
QString withEntry(const char *insert)
{
    // The server's level and stage are bound as text, but the copy's columns are integers, so
    // SQLite converts the text before it compares: '3' finds 3. The lookup is a scalar subquery
    // and gives a single `wid` even if several entries match.
    return QString(R"(
        WITH server (deck, level, stage, word, time) AS (VALUES (:deck, :level, :stage, :word, :time)),
             entry AS (
                 SELECT *, (SELECT wid FROM entry_ids AS ids
                            WHERE ids.word = server.word AND ids.level = server.level
                                AND ids.stage = server.stage) AS wid
                 FROM server))")
           + insert;
}

SqlParameters parametersOf(const ServerLearnRow &row)
{
    return {{":deck", row.deckId},
            {":level", row.level},
            {":stage", row.stage},
            {":word", row.word},
            {":time", row.time}};
}

bool writeQuestion(SQLiteManager &database, const ServerQuestionRow &row)
{
    // The unprefixed names inside NOT EXISTS mean the columns of `entry`, as those of the table
    // all begin with "qst_". A local row that still has '0' there leaves nothing to insert. The
    // new row gets '1', so TrainingOutbox does not send it back. datetime() brings the times into
    // one form: '2024-05-01T08:30' becomes '2024-05-01 08:30:00'.
    static const QString statement = withEntry(R"(
        INSERT OR REPLACE INTO user_question_list
            (qst_wid, qst_word, qst_last_mod, qst_next_water, qst_deck, qst_syn, qst_level,
             qst_stage, qst_water_round, qst_wrong, qst_correct)
        SELECT wid, word, datetime(time), datetime(:due), deck, '1', level,
               stage, :round, :wrong, :correct
        FROM entry
        WHERE wid IS NOT NULL
            AND NOT EXISTS (SELECT 1 FROM user_question_list
                            WHERE qst_deck = deck AND qst_level = level AND qst_stage = stage
                                AND qst_wid = wid AND qst_syn = '0'))");

    SqlParameters parameters = parametersOf(row.entry);
    parameters.insert({{":due", row.nextWater},
                       {":round", row.waterRound},
                       {":wrong", row.wrong},
                       {":correct", row.correct}});
    return database.query(statement, parameters).ok;
}

// Works as writeQuestion() does, without the schedule. An unknown entry or a waiting local row
// makes the SELECT empty; that is still a success, so writeRows() carries on with the next row.
bool writeLearned(SQLiteManager &database, const ServerLearnRow &row)
{
    static const QString statement = withEntry(R"(
        INSERT OR REPLACE INTO user_learn_list
            (lst_wid, lst_word, lst_last_mod, lst_deck, lst_syn, lst_level, lst_stage)
        SELECT wid, word, datetime(time), deck, '1', level, stage
        FROM entry
        WHERE wid IS NOT NULL
            AND NOT EXISTS (SELECT 1 FROM user_learn_list
                            WHERE lst_deck = deck AND lst_level = level AND lst_stage = stage
                                AND lst_wid = wid AND lst_syn = '0'))");
    return database.query(statement, parametersOf(row)).ok;
}

// Stops at the first statement that fails, so a failed question also keeps the learned rows from
// being written. std::ref is needed because bind_front would otherwise copy the database object.
bool writeRows(SQLiteManager &database, const ServerTraining &training)
{
    return std::ranges::all_of(training.questions,
                               std::bind_front(writeQuestion, std::ref(database)))
           && std::ranges::all_of(training.learned,
                                  std::bind_front(writeLearned, std::ref(database)));
}

} // namespace

void TrainingRestore::write(SQLiteManager &database, const ServerTraining &training)
{
    // Spares the copying of the deck's keys when there is nothing to look up.
    if (training.questions.isEmpty() && training.learned.isEmpty())
        return;

    // One transaction is for speed alone: it is kept even if a row fails.
    database.transaction([&] {
        if (!indexEntries(database))
            return false;
        writeRows(database, training);
        // A temporary table lives as long as its connection, so if it stayed, the next write() on
        // this one would fail at CREATE.
        return database.query("DROP TABLE temp.entry_ids").ok;
    });
}

void TrainingRestore::run(const ShareData &shareData, QObject *context, std::function<void()> done)
{
    // The callback holds `shareData` by reference, so that object must outlive the request.
    FlashcardApi(shareData, context)
        .getQstAndLrn([&shareData, done = std::move(done)](const auto &training) {
            if (training) {
                // The database object lives only in this block and is gone before `done` runs.
                SQLiteManager database(shareData);
                write(database, *training);
            }
            done();
        });
}
