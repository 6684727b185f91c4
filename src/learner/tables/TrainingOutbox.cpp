/*
 * Collects the training rows whose `_syn` column is still '0' into one upload, and sets them to
 * '1' once that upload is reported as sent. Four table descriptions feed the same two SQL
 * templates, so a table's name, column prefix and batch size are stated once. nextUpload() changes
 * nothing, so the same rows are offered again until markSynced() has succeeded.
 */
#include "TrainingOutbox.h"

#include "SQLiteManager.h"

namespace {

struct Table
{
    const char *name;
    const char *prefix; ///< of its columns
    int rowsPerUpload;
};

// SQLite takes a negative LIMIT as no limit, so one statement serves both kinds of table.
constexpr int unlimited = -1;
constexpr Table scoreTable{"user_score", "us", unlimited};
constexpr Table questionTable{"user_question_list", "qst", 30};
constexpr Table learnTable{"user_learn_list", "lst", 30};
constexpr Table sumTable{"user_score_sum", "uss", unlimited};

// For questionTable the text becomes "SELECT * FROM user_question_list WHERE qst_syn = '0' ORDER
// BY qst_id LIMIT :limit", with 30 bound. The order by id is needed beyond the limit: markRows()
// takes the first and the last row as the bounds of a range.
SqlResult waitingRows(SQLiteManager &database, const Table &table)
{
    const QString sql = "SELECT * FROM %1 WHERE %2_syn = '0' ORDER BY %2_id LIMIT :limit";
    return database.query(sql.arg(table.name, table.prefix), {{":limit", table.rowsPerUpload}});
}

// Marks a range of ids rather than single rows, so the list must be in rising order and complete
// between its ends. Ids 4, 7 and 9 give BETWEEN 4 AND 9; a row 5 was not waiting when the list was
// read, so marking it changes nothing. An empty list has no bounds and counts as success, which
// lets markSynced() go on to the next table.
template<typename Row>
bool markRows(SQLiteManager &database, const Table &table, const QList<Row> &rows)
{
    const QString sql = "UPDATE %1 SET %2_syn = '1' WHERE %2_id BETWEEN :first AND :last";
    return rows.isEmpty()
           || database.query(sql.arg(table.name, table.prefix),
                             {{":first", rows.first().id}, {":last", rows.last().id}});
}

TrainingUpload::Score scoreOf(const SqlRow &row)
{
    return {
        .id = row.value("us_id").toLongLong(),
        .word = row.text("us_word"),
        .deckId = row.text("us_deck"),
        .level = row.text("us_level"),
        .time = row.text("us_datetime"),
        .type = row.text("us_type"),
        .points = row.integer("us_score"),
    };
}

TrainingUpload::Question questionOf(const SqlRow &row)
{
    return {
        .id = row.value("qst_id").toLongLong(),
        .word = row.text("qst_word"),
        .deckId = row.text("qst_deck"),
        .level = row.text("qst_level"),
        .stage = row.text("qst_stage"),
        .time = row.text("qst_last_mod"),
        .nextWater = row.text("qst_next_water"),
        .waterRound = row.integer("qst_water_round"),
        .wrong = row.integer("qst_wrong"),
        .correct = row.integer("qst_correct"),
    };
}

TrainingUpload::Learned learnedOf(const SqlRow &row)
{
    return {
        .id = row.value("lst_id").toLongLong(),
        .word = row.text("lst_word"),
        .deckId = row.text("lst_deck"),
        .level = row.text("lst_level"),
        .stage = row.text("lst_stage"),
        .time = row.text("lst_last_mod"),
    };
}

TrainingUpload::ScoreSum sumOf(const SqlRow &row)
{
    return {
        .id = row.value("uss_id").toLongLong(),
        .deckId = row.text("uss_deck"),
        .time = row.text("uss_datetime"),
        .points = row.integer("uss_score"),
    };
}

} // namespace

TrainingOutbox::TrainingOutbox(SQLiteManager &database)
    : m_database(database)
{
}

TrainingUpload TrainingOutbox::nextUpload() const
{
    return {
        .scores = waitingRows(m_database, scoreTable).map(scoreOf),
        .questions = waitingRows(m_database, questionTable).map(questionOf),
        .learned = waitingRows(m_database, learnTable).map(learnedOf),
        .sums = waitingRows(m_database, sumTable).map(sumOf),
    };
}

bool TrainingOutbox::markSynced(const TrainingUpload &sent)
{
    // The chain stops at the first table that fails, and the transaction is given that false.
    return m_database.transaction([&] {
        return markRows(m_database, scoreTable, sent.scores)
               && markRows(m_database, learnTable, sent.learned)
               && markRows(m_database, questionTable, sent.questions)
               && markRows(m_database, sumTable, sent.sums);
    });
}
