/*
 * Counts how many entries of the attached deck have been read, by level, stage or group. Totals
 * come from `deckDb.word_data` and reads from `user_read_flag`. The statements name their columns
 * alike so that `readCount()` can serve them. They match marks differently: `stages()` by entry id
 * only, `groups()` also by word within this deck, and `levels()` by word from any deck.
 */
#include "ReadingProgress.h"

#include "SQLiteManager.h"

namespace {

ReadCount readCount(const SqlRow &row)
{
    return {.name = row.text("name"), .read = row.integer("read"), .total = row.integer("total")};
}

} // namespace

ReadingProgress::ReadingProgress(SQLiteManager &database, QString deckId)
    : m_database(database)
    , m_deckId(std::move(deckId))
{
}

// The CASE gives the word itself, so an entry whose word is NULL is missing from both figures.
// Levels are sorted by their lowest entry id: if level 3 starts at id 1 and level 1 at id 500,
// level 3 comes first.
QList<ReadCount> ReadingProgress::levels(int first, int last) const
{
    // Asked as a pair, the marks are looked up in their own index rather than copied first. SQLite
    // 3.40 answers such a pair wrongly from an index whose columns come in another order, so the
    // session must have none on (uls_wid, uls_deck_id). A recorded mark holds its word in lower
    // case, and a deck may not.
    const QString sql = R"(
        SELECT CAST(level AS INTEGER) AS name, count(word) AS total,
               count(CASE WHEN (:deck, wid) IN (SELECT uls_deck_id, uls_wid FROM user_read_flag)
                            OR word IN (SELECT uls_word FROM user_read_flag)
                            OR lower(word) IN (SELECT uls_word FROM user_read_flag) THEN word END) AS read
        FROM deckDb.word_data
        WHERE CAST(level AS INTEGER) BETWEEN :first AND :last
        GROUP BY 1 ORDER BY min(CAST(wid AS INTEGER)))";
    return m_database.query(sql, {{":deck", m_deckId}, {":first", first}, {":last", last}})
        .map(readCount);
}

// The LEFT JOIN keeps unread entries with a NULL `uls_id`, which `count(uls_id)` skips: 20 entries
// with 8 marks give 8 of 20. This relies on there being at most one mark per entry and deck, as a
// second would raise both counts.
QList<ReadCount> ReadingProgress::stages(int level) const
{
    const QString sql = R"(
        SELECT CAST(stage AS INTEGER) AS name, count(*) AS total, count(uls_id) AS read
        FROM deckDb.word_data LEFT JOIN user_read_flag ON uls_deck_id = :deck AND uls_wid = wid
        WHERE CAST(level AS INTEGER) = :level
        GROUP BY 1 ORDER BY 1)";
    return m_database.query(sql, {{":deck", m_deckId}, {":level", level}}).map(readCount);
}

// The OR gives 1 for an entry that matches by id, by word or by both, so the sum counts it once.
// The CAST makes SQLite compare the text bounds as numbers, so a range from "9" to "12" includes
// 10.
QList<ReadCount> ReadingProgress::groups(const QString &first, const QString &last) const
{
    const QString sql = R"(
        SELECT "groups" AS name, count(*) AS total,
               sum(EXISTS (SELECT 1 FROM user_read_flag WHERE uls_deck_id = :deck AND uls_wid = wid)
                OR EXISTS (SELECT 1 FROM user_read_flag
                           WHERE uls_deck_id = :deck AND uls_word IN (word, lower(word)))) AS read
        FROM deckDb.word_data
        WHERE CAST("groups" AS INTEGER) BETWEEN :first AND :last
        GROUP BY "groups" ORDER BY CAST("groups" AS INTEGER))";
    return m_database.query(sql, {{":deck", m_deckId}, {":first", first}, {":last", last}})
        .map(readCount);
}

// Sorted as the deck stores them: names held as text put "10" before "2", whereas `groups()` sorts
// by number.
QStringList ReadingProgress::groupNames() const
{
    return m_database.query(R"(SELECT DISTINCT "groups" AS name FROM deckDb.word_data ORDER BY 1)")
        .map([](const SqlRow &row) { return row.text("name"); });
}

// `read` is limited neither to the level nor to the deck, so it can exceed `total`: 300 marks
// against 100 entries give 300 of 100.
std::optional<ReadCount> ReadingProgress::stageGate(int level) const
{
    const QString sql = R"(
        SELECT count(*) AS total, (SELECT count(*) FROM user_read_flag) AS read
        FROM deckDb.word_data
        WHERE CAST(level AS INTEGER) = :level AND CAST(stage AS INTEGER) <= 5)";
    const SqlResult result = m_database.query(sql, {{":level", level}});
    return result ? std::optional(readCount(result.rows.first())) : std::nullopt;
}

// Two entries with the same word text count as one here.
std::optional<int> ReadingProgress::wordsRead() const
{
    const SqlResult result = m_database.query(
        "SELECT count(DISTINCT uls_word) AS num FROM user_read_flag WHERE uls_deck_id = :deck",
        {{":deck", m_deckId}});
    return result ? std::optional(result.rows.first().integer("num")) : std::nullopt;
}

std::optional<QMap<QDate, int>> ReadingProgress::marksByDay(QDate since) const
{
    const QString sql = R"(
        SELECT date(uls_lastmod) AS day, count(*) AS marks FROM user_read_flag
        WHERE uls_deck_id = :deck AND uls_lastmod >= :since
        GROUP BY day)";
    // The bound is a bare date, which as text sorts before any time on that same day, so the first
    // day is counted in full.
    const SqlResult result =
        m_database.query(sql, {{":deck", m_deckId}, {":since", since.toString(Qt::ISODate)}});
    if (!result)
        return std::nullopt;

    QMap<QDate, int> days;
    // A day without marks gets no key, so callers must treat a missing day as zero.
    for (const SqlRow &row : result.rows)
        days[QDate::fromString(row.text("day"), Qt::ISODate)] = row.integer("marks");
    return days;
}
