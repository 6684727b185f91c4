/*
 * Stores and looks up the learner's own definitions for the entries of one deck, each found by
 * entry id and deck id together.
 */
#include "Notes.h"

#include "SQLiteManager.h"

Notes::Notes(SQLiteManager &database, QString deckId)
    : m_database(database)
    , m_deckId(std::move(deckId))
{
}

std::optional<QString> Notes::find(const QString &wid) const
{
    const SqlResult found =
        m_database.query("SELECT usd_def FROM user_def WHERE usd_wid = :wid AND usd_deck = :deck",
                         {{":wid", wid}, {":deck", m_deckId}});
    // A note saved as empty text is still a value here, unlike an entry without a row.
    return found.rows.isEmpty() ? std::nullopt : std::optional(found.rows.first().text("usd_def"));
}

// The ON CONFLICT clause needs a unique index on (usd_wid, usd_deck). For an existing note only
// the text and time change, and the stored word stays.
bool Notes::save(const QString &wid, const QString &word, const QString &note)
{
    const SqlResult saved = m_database.query(
        R"(INSERT INTO user_def (usd_wid, usd_word, usd_deck, usd_def, usd_last_mod, usd_syn)
           VALUES (:wid, :word, :deck, :note, datetime(:now), '1')
           ON CONFLICT (usd_wid, usd_deck)
           DO UPDATE SET usd_def = excluded.usd_def, usd_last_mod = excluded.usd_last_mod)",
        {{":wid", wid},
         {":word", word.toLower()},
         {":deck", m_deckId},
         {":note", note},
         {":now", m_database.now()}});
    return saved.ok;
}
