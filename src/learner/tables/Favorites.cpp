/*
 * Stars and unstars entries of one deck in `user_fav`. Each statement is limited to the deck id
 * given at construction, so the same entry id in another deck is not touched.
 */
#include "Favorites.h"

#include "SQLiteManager.h"

Favorites::Favorites(SQLiteManager &database, QString deckId)
    : m_database(database)
    , m_deckId(std::move(deckId))
{
}

bool Favorites::contains(int wid) const
{
    const SqlResult found = m_database.query(
        "SELECT 1 FROM user_fav WHERE fav_word_id = :wid AND fav_word_deck = :deck",
        {{":wid", wid}, {":deck", m_deckId}});
    return !found.rows.isEmpty();
}

std::optional<bool> Favorites::isEmpty() const
{
    const SqlResult found = m_database.query(
        "SELECT 1 FROM user_fav WHERE fav_word_deck = :deck LIMIT 1", {{":deck", m_deckId}});
    // Keeps a failed read apart from a deck without favorites, which gives true.
    return found ? std::optional(found.rows.isEmpty()) : std::nullopt;
}

bool Favorites::add(int wid)
{
    return m_database
        .query("INSERT INTO user_fav (fav_word_id, fav_word_deck) VALUES (:wid, :deck)",
               {{":wid", wid}, {":deck", m_deckId}})
        .ok;
}

// Deletes every row of the entry, including duplicates. Removing an entry that has no star is no
// SQL error.
bool Favorites::remove(int wid)
{
    return m_database
        .query("DELETE FROM user_fav WHERE fav_word_id = :wid AND fav_word_deck = :deck",
               {{":wid", wid}, {":deck", m_deckId}})
        .ok;
}
