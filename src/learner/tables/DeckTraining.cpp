/*
 * Reports how far the words of one deck have been learned and which are due, and keeps the deck's
 * quiz scores. `levels()` runs one statement that gives a row per stage, then folds neighbouring
 * rows into one entry per level. Word counts come from the attached `deckDb`, learned and due
 * counts from the learner's own tables, matched by level and stage.
 */
#include "DeckTraining.h"

#include "SQLiteManager.h"

namespace {

// Each table is read once, whatever the number of stages. The times are texts that sort by time.
// Earlier versions restored words that the deck does not hold, without an id; such a row counts
// neither as learned nor as due. A deck may declare its columns with any type or none, so its
// levels, stages and ids are made numbers.
constexpr auto stageFigures = R"(
    WITH stages AS (
        SELECT CAST(level AS INTEGER) AS level, CAST(stage AS INTEGER) AS stage,
               count(wid) AS words, max(CAST(wid AS INTEGER)) AS last_wid
        FROM deckDb.word_data
        WHERE CAST(level AS INTEGER) BETWEEN :first AND :last GROUP BY 1, 2),
    learned AS (
        SELECT lst_level AS level, lst_stage AS stage, count(DISTINCT lst_word) AS words,
               max(lst_wid) AS last_wid
        FROM user_learn_list WHERE lst_deck = :deck AND lst_wid IS NOT NULL
        GROUP BY lst_level, lst_stage),
    learned_in_level AS (
        SELECT lst_level AS level, count(DISTINCT lst_word) AS words
        FROM user_learn_list WHERE lst_deck = :deck AND lst_wid IS NOT NULL GROUP BY lst_level),
    due AS (
        SELECT qst_level AS level, qst_stage AS stage, count(qst_wid) AS words
        FROM user_question_list WHERE qst_deck = :deck AND qst_next_water < datetime(:now)
        GROUP BY qst_level, qst_stage)
    SELECT level, stage, stages.words AS words, stages.last_wid AS last_wid,
           learned.words AS learned, learned.last_wid AS last_learned_wid,
           learned_in_level.words AS learned_in_level, due.words AS due
    FROM stages
        LEFT JOIN learned USING (level, stage)
        LEFT JOIN learned_in_level USING (level)
        LEFT JOIN due USING (level, stage)
    ORDER BY level, stage)";

// The column names here are the aliases of the final SELECT in `stageFigures`, so the two must
// change together. For a stage with nothing learned or nothing due, the LEFT JOINs leave those
// columns NULL.
StageFigures figuresOf(const SqlRow &row)
{
    return {
        .stage = row.text("stage"),
        .words = row.integer("words"),
        .lastId = row.integer("last_wid"),
        .learned = row.integer("learned"),
        .lastLearnedId = row.integer("last_learned_wid"),
        .due = row.integer("due"),
    };
}

} // namespace

DeckTraining::DeckTraining(SQLiteManager &database, QString deckId)
    : m_database(database)
    , m_deckId(std::move(deckId))
{
}

// The row gets `uss_syn` '0'. `LearnerHistory::restore()` deletes only rows with '1' from this
// table, so a new score outlasts a restore.
bool DeckTraining::addQuizScore(int points)
{
    const SqlResult added = m_database.query(
        R"(INSERT INTO user_score_sum (uss_score, uss_datetime, uss_deck, uss_syn)
           VALUES (:points, datetime(:now), :deck, '0'))",
        {{":points", points}, {":now", m_database.now()}, {":deck", m_deckId}});
    return added.ok;
}

qint64 DeckTraining::totalScore() const
{
    const SqlResult sum = m_database.query(
        "SELECT sum(uss_score) AS total FROM user_score_sum WHERE uss_deck = :deck",
        {{":deck", m_deckId}});
    // An aggregate without GROUP BY gives one row even when the deck has no scores, so `first()`
    // is valid after any successful query. A failed query gives 0 as well.
    return sum ? sum.rows.first().value("total").toLongLong() : 0;
}

QList<LevelFigures> DeckTraining::levels(int firstLevel, int lastLevel) const
{
    const SqlResult stages = m_database.query(stageFigures, {{":first", firstLevel},
                                                             {":last", lastLevel},
                                                             {":deck", m_deckId},
                                                             {":now", m_database.now()}});
    QList<LevelFigures> levels;
    for (const SqlRow &row : stages.rows) {
        // A new level starts where the level text changes, which works only because the rows are
        // ordered by level. `learned` is set once here and not summed: a word learned in stages 1
        // and 2 adds 1 to each stage but only 1 to the level.
        if (levels.isEmpty() || levels.last().level != row.text("level"))
            levels.append({.level = row.text("level"), .learned = row.integer("learned_in_level")});

        const StageFigures stage = figuresOf(row);
        LevelFigures &level = levels.last();
        // Stages of 20 and 15 words make a level of 35.
        level.words += stage.words;
        level.due += stage.due;
        level.stages.append(stage);
    }
    return levels;
}
