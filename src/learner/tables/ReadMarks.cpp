/*
 * Stores read marks and tracks which of them the server has. `save()` writes a mark as synced or
 * not, `waiting()` lists those that are not, and `markSynced()` takes their ids once they have
 * been uploaded. The listing and the count cover all decks.
 */
#include "ReadMarks.h"

#include "SQLiteManager.h"

#include <algorithm>

namespace {

ReadMark readMark(const SqlRow &row)
{
    return {
        .id = row.value("uls_id").toLongLong(),
        .wid = row.text("uls_wid"),
        .word = row.text("uls_word"),
        .time = row.text("uls_lastmod"),
        .deckId = row.text("uls_deck_id"),
        .isSynced = row.text("uls_syn") == "1",
        .level = row.text("uls_level"),
        .stage = row.text("uls_stage"),
        .group = row.text("uls_group"),
    };
}

} // namespace

ReadMarks::ReadMarks(SQLiteManager &database)
    : m_database(database)
{
}

// `mark.id` is not used: a replacement is a new row with its own id.
std::optional<qint64> ReadMarks::save(const ReadMark &mark)
{
    const SqlResult saved = m_database.query(
        R"(INSERT OR REPLACE INTO user_read_flag
               (uls_wid, uls_word, uls_lastmod, uls_deck_id, uls_syn, uls_level, uls_stage, uls_group)
           VALUES (:wid, :word, datetime(:time), :deck, :syn, :level, :stage, :group))",
        {{":wid", mark.wid},
         {":word", mark.word},
         {":time", mark.time},
         {":deck", mark.deckId},
         {":syn", mark.isSynced ? "1" : "0"},
         {":level", mark.level},
         {":stage", mark.stage},
         {":group", mark.group}});
    if (!saved)
        return std::nullopt;

    // SQLite keeps this value per connection, so it must be read before another insert runs.
    const SqlResult id = m_database.query("SELECT last_insert_rowid() AS id");
    return id ? std::optional(id.rows.first().value("id").toLongLong()) : std::nullopt;
}

std::optional<int> ReadMarks::count() const
{
    const SqlResult result = m_database.query("SELECT count(*) AS recAll FROM user_read_flag");
    return result ? std::optional(result.rows.first().integer("recAll")) : std::nullopt;
}

// Sorting by `date()` ignores the time of day, so marks from 08:00 and 21:00 of one day are tied
// and follow `uls_id`. That id also makes the order definite, which keeps successive pages from
// overlapping while the table is unchanged.
QList<ReadMark> ReadMarks::newestDayFirst(int offset, int limit) const
{
    const QString sql = R"(
        SELECT * FROM user_read_flag ORDER BY date(uls_lastmod) DESC, uls_id
        LIMIT :limit OFFSET :offset)";
    return m_database.query(sql, {{":limit", limit}, {":offset", offset}}).map(readMark);
}

QList<ReadMark> ReadMarks::waiting() const
{
    return m_database.query("SELECT * FROM user_read_flag WHERE uls_syn = '0' ORDER BY uls_id")
        .map(readMark);
}

// An id that no longer exists matches no row, which is not an error, so the remaining ids are
// still handled.
bool ReadMarks::markSynced(const QList<qint64> &ids)
{
    return m_database.transaction([&] {
        return std::ranges::all_of(ids, [this](qint64 id) {
            return m_database
                .query("UPDATE user_read_flag SET uls_syn = '1' WHERE uls_id = :id", {{":id", id}})
                .ok;
        });
    });
}
