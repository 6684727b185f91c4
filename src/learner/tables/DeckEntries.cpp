#include "DeckEntries.h"

#include "SQLiteManager.h"
#include "ShareData.h"
#include "StageKey.h"

#include <array>

namespace {

/// Every column of `word_data` that the app reads. A deck that lacks one cannot be shown.
constexpr std::array entryColumns{"wid",   "word",  "def",    "hint",
                                  "level", "stage", "groups", "mnemonics"};

/// The columns of `entry`, each put into `form` at its "%1" and given the name that the app reads.
/// Left unnamed, a result column takes the case in which the deck declared it, "WID" or "Wid".
/// Each is named through the table, since SQLite takes a lone quoted name that is no column for a
/// text.
QString eachColumn(const QString &form)
{
    QStringList columns;
    for (const char *column : entryColumns)
        columns
            << QString(R"(%1 AS "%2")").arg(form.arg(QString(R"(entry."%1")").arg(column)), column);
    return columns.join(", ");
}

std::optional<DeckEntry> firstOf(const QList<DeckEntry> &entries)
{
    return entries.isEmpty() ? std::nullopt : std::optional(entries.first());
}

QString hasMark(const QString &match)
{
    return QString("EXISTS (SELECT 1 FROM user_read_flag WHERE uls_deck_id = :deck AND %1)")
        .arg(match);
}

/// An id to compare with a deck's `wid`. A column without a type matches only a value stored the
/// same way, and a deck may have stored its ids as numbers or as texts; a typed column matches
/// either, and an index on it still serves.
SqlParameters idParameters(int wid)
{
    return {{":wid", wid}, {":widText", QString::number(wid)}};
}

} // namespace

DeckEntries::DeckEntries(SQLiteManager &database, const ShareData &shareData)
    : m_database(database)
    , m_deckId(shareData.CurrentDeckId)
    , m_isScrambled(shareData.Deckconvert != 0)
    , m_groupsAreNumbers(DeckTraits::of(shareData.DeckType).groupsAreNumbers)
{
}

QList<DeckEntry> DeckEntries::ofStage(int level, const QString &stage) const
{
    return select(
        "CAST(level AS INTEGER) = :level AND CAST(stage AS INTEGER) = CAST(:stage AS INTEGER)",
        {{":level", level}, {":stage", stage}}, MarkMatch::Id);
}

QList<DeckEntry> DeckEntries::ofGroup(const QString &group) const
{
    // Numbered groups compare as numbers, named ones as the text that the group list showed.
    const QString condition = m_groupsAreNumbers
                                  ? R"(CAST(entry."groups" AS INTEGER) = CAST(:group AS INTEGER))"
                                  : R"(CAST(entry."groups" AS TEXT) = :group)";
    return select(condition, {{":group", group}}, MarkMatch::IdOrWord);
}

QList<DeckEntry> DeckEntries::favorites() const
{
    return select("wid IN (SELECT fav_word_id FROM user_fav WHERE fav_word_deck = :deck)", {},
                  MarkMatch::IdOrWord);
}

std::optional<DeckEntry> DeckEntries::find(int wid) const
{
    return firstOf(select("wid IN (:wid, :widText)", idParameters(wid), MarkMatch::Id));
}

std::optional<DeckEntry> DeckEntries::findInStage(int wid, const QString &stage) const
{
    SqlParameters parameters = idParameters(wid);
    parameters.insert(":stage", stage);
    return firstOf(
        select("wid IN (:wid, :widText) AND CAST(stage AS INTEGER) = CAST(:stage AS INTEGER)",
               parameters, MarkMatch::Id));
}

StageWords DeckEntries::wordsOf(const StageKey &stage) const
{
    static const QString sql = QString(R"(SELECT %1 FROM deckDb.word_data AS entry
                                          WHERE CAST(level AS INTEGER) = :level
                                            AND CAST(stage AS INTEGER) = CAST(:stage AS INTEGER))")
                                   .arg(eachColumn("%1"));
    const SqlResult words =
        m_database.query(sql, {{":level", stage.level}, {":stage", stage.stage}});
    return StageWords(words.map([this](const SqlRow &row) {
        return StageWord{
            .wid = row.integer("wid"),
            .word = row.text("word"),
            .def = definitionOf(row),
            .hint = row.text("hint"),
            .mnemonics = row.text("mnemonics"),
        };
    }));
}

bool DeckEntries::canRead(SQLiteManager &database)
{
    // Counting each column reads every row through, so a page that is damaged or cut off fails
    // this as surely as a missing table or column. A deck without entries has only empty pages.
    static const QString sql =
        QString("SELECT count(*) AS entries, %1 FROM deckDb.word_data AS entry")
            .arg(eachColumn("count(%1)"));
    const SqlResult counts = database.query(sql);
    return counts && counts.rows.first().integer("entries") > 0;
}

QList<DeckEntry> DeckEntries::select(const QString &condition, SqlParameters parameters,
                                     MarkMatch match) const
{
    // A recorded mark's word is in lower case and has lost its apostrophes, so the word alone
    // would miss some entries.
    QString isRead = hasMark("uls_wid = entry.wid");
    if (match == MarkMatch::IdOrWord)
        isRead += " OR " + hasMark("uls_word IN (entry.word, lower(entry.word))");

    parameters[":deck"] = m_deckId;
    const QString sql = QString(R"(SELECT %1, %2 AS read_flag FROM deckDb.word_data AS entry
                                   WHERE %3 ORDER BY CAST(wid AS int))")
                            .arg(eachColumn("%1"), isRead, condition);
    return m_database.query(sql, parameters).map([this](const SqlRow &row) {
        return DeckEntry{
            .wid = row.integer("wid"),
            .word = capitalized(row.text("word")),
            .def = definitionOf(row),
            .hint = row.text("hint"),
            .group = row.text("groups"),
            .isRead = row.integer("read_flag") == 1,
        };
    });
}

/// A deck that is not scrambled may still store its texts as bytes.
QString DeckEntries::definitionOf(const SqlRow &row) const
{
    return m_isScrambled ? m_database.convertBytes(row.value("def")) : row.text("def");
}
