/*
 * Loads the entries of one level and stage with a single query at construction, passing each
 * definition through convertBytes(), and answers later lookups from that list in memory. The
 * database is needed only while the constructor runs, but it must have the deck attached as
 * `deckDb`.
 */
#include "StageWords.h"

#include "SQLiteManager.h"
#include "StageKey.h"

#include <algorithm>

namespace {

// Without an ORDER BY in the query, which of several equal entries comes first is up to SQLite.
template<typename T>
std::optional<StageWord> firstWith(const QList<StageWord> &words, T StageWord::*field,
                                   const T &value)
{
    const auto found = std::ranges::find(words, value, field);
    return found != words.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

StageWords::StageWords(SQLiteManager &database, const StageKey &stage)
{
    const SqlResult words = database.query(
        R"(SELECT wid, word, def, hint, mnemonics FROM deckDb.word_data
           WHERE level = :level AND stage = :stage)",
        {{":level", QString::number(stage.level)}, {":stage", stage.stage}});
    m_words = words.map([&database](const SqlRow &row) {
        return StageWord{
            .wid = row.integer("wid"),
            .word = row.text("word"),
            .def = database.convertBytes(row.value("def")),
            .hint = row.text("hint"),
            .mnemonics = row.text("mnemonics"),
        };
    });
}

std::optional<StageWord> StageWords::withId(int wid) const
{
    return firstWith(m_words, &StageWord::wid, wid);
}

std::optional<StageWord> StageWords::spelled(const QString &word) const
{
    return firstWith(m_words, &StageWord::word, word);
}

std::optional<int> StageWords::firstId() const
{
    if (m_words.isEmpty())
        return std::nullopt;
    // The list is in no promised order, so the ids are compared: 7, 3 and 5 give 3 here and 7 in
    // lastId(). The minimum of an empty list would be undefined, hence the test before.
    return std::ranges::min(m_words, {}, &StageWord::wid).wid;
}

std::optional<int> StageWords::lastId() const
{
    if (m_words.isEmpty())
        return std::nullopt;
    return std::ranges::max(m_words, {}, &StageWord::wid).wid;
}
