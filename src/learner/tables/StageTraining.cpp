/*
 * Records what the learner does in one stage: words learned, the schedule for asking them again,
 * and the points earned. `waterState()` gives a word's current standing, `recordAnswer()` stores
 * the outcome worked out by the caller, and `dueIds()` later picks the words whose time has come.
 * `StageKey::bound()` supplies the deck, level and stage for most statements.
 */
#include "StageTraining.h"

#include "SQLiteManager.h"
#include "StageWords.h"

StageTraining::StageTraining(SQLiteManager &database, StageKey stage)
    : m_database(database)
    , m_stage(std::move(stage))
{
}

// The row is written with `lst_syn` '0', so a word that is learned again waits for the upload
// again.
bool StageTraining::markLearned(const StageWord &word)
{
    const SqlResult saved = m_database.query(
        R"(INSERT OR REPLACE INTO user_learn_list
               (lst_wid, lst_word, lst_deck, lst_level, lst_stage, lst_last_mod, lst_syn)
           VALUES (:wid, :word, :deck, :level, :stage, datetime(:now), '0'))",
        m_stage.bound({{":wid", word.wid}, {":word", word.word}, {":now", m_database.now()}}));
    return saved.ok;
}

// This is the highest learned id, not the latest in time: learning entry 12 and then entry 7 still
// gives 12.
std::optional<int> StageTraining::lastLearnedId() const
{
    // Earlier versions restored words that the deck does not hold, without an id.
    const SqlResult last = m_database.query(
        R"(SELECT lst_wid FROM user_learn_list
           WHERE lst_deck = :deck AND lst_level = :level AND lst_stage = :stage
             AND lst_wid IS NOT NULL
           ORDER BY lst_wid DESC LIMIT 1)",
        m_stage.bound());
    if (last.rows.isEmpty())
        return std::nullopt;
    return last.rows.first().integer("lst_wid");
}

// The outcome passed to `recordAnswer()` overwrites these two values, so a caller that wants
// running counts has to start from them.
std::optional<WaterState> StageTraining::waterState(int wid) const
{
    const SqlResult state = m_database.query(
        R"(SELECT qst_water_round, qst_wrong FROM user_question_list
           WHERE qst_deck = :deck AND qst_level = :level AND qst_stage = :stage
             AND qst_wid = :wid)",
        m_stage.bound({{":wid", wid}}));
    if (state.rows.isEmpty())
        return std::nullopt;

    const SqlRow &row = state.rows.first();
    return WaterState{row.integer("qst_water_round"), row.integer("qst_wrong")};
}

// The score is added only after the schedule was saved. Without the transaction, a failed score
// would leave the word moved on in the schedule with no points for it.
bool StageTraining::recordAnswer(const StageWord &word, const AnswerOutcome &outcome)
{
    return m_database.transaction(
        [&] { return saveSchedule(word, outcome) && addScore(word, outcome); });
}

// A word is due only once its time has passed, not at that exact moment. With the descending
// order, a word due an hour ago comes before one due yesterday. A row whose time is NULL is left
// out, as the comparison is then not true.
QList<int> StageTraining::dueIds() const
{
    const SqlResult due = m_database.query(
        R"(SELECT qst_wid FROM user_question_list
           WHERE qst_deck = :deck AND qst_level = :level AND qst_stage = :stage
             AND qst_wid IS NOT NULL AND julianday(:now) > julianday(qst_next_water)
           ORDER BY qst_next_water DESC, qst_wrong DESC)",
        m_stage.bound({{":now", m_database.now()}}));
    return due.map([](const SqlRow &row) { return row.integer("qst_wid"); });
}

// `julianday()` counts in days, so `daysUntilDue` may be a fraction: 0.5 puts the next question 12
// hours from now. Round and wrong answers are stored as given, not added to the old row.
bool StageTraining::saveSchedule(const StageWord &word, const AnswerOutcome &outcome)
{
    const SqlResult saved = m_database.query(
        R"(INSERT OR REPLACE INTO user_question_list
               (qst_wid, qst_word, qst_deck, qst_level, qst_stage, qst_last_mod, qst_syn,
                qst_next_water, qst_water_round, qst_wrong)
           VALUES (:wid, :word, :deck, :level, :stage, datetime(:now), '0',
                   datetime(julianday(:now) + :days), :round, :wrong))",
        m_stage.bound({{":wid", word.wid},
                       {":word", word.word},
                       {":now", m_database.now()},
                       {":days", outcome.daysUntilDue},
                       {":round", outcome.water.round},
                       {":wrong", outcome.water.wrongAnswers}}));
    return saved.ok;
}

// Each answer adds a row of its own, whereas the schedule is rewritten in place. The parameters
// are listed by hand because this statement has no :stage.
bool StageTraining::addScore(const StageWord &word, const AnswerOutcome &outcome)
{
    const SqlResult added = m_database.query(
        R"(INSERT INTO user_score
               (us_word, us_deck, us_level, us_datetime, us_syn, us_score, us_type)
           VALUES (:word, :deck, :level, datetime(:now), '0', :points, :type))",
        {{":word", word.word},
         {":deck", m_stage.deckId},
         {":level", m_stage.level},
         {":now", m_database.now()},
         {":points", outcome.points},
         {":type", outcome.type}});
    return added.ok;
}
