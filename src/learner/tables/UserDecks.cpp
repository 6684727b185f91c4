/*
 * Keeps the list of loaded decks in `user_deck` and turns its rows into Deck values. Choosing a
 * deck also copies its row into the current-deck fields of ShareData, while saving and removing
 * touch the table alone. After either of them, ShareData therefore still describes the deck that
 * was chosen last.
 */
#include "UserDecks.h"

#include "SQLiteManager.h"
#include "ShareData.h"

namespace {

Deck readDeck(const SqlRow &row)
{
    return {
        .id = row.text("deck_id"),
        .name = row.text("deck_name"),
        .type = row.text("deck_type"),
        .url = row.text("deck_url"),
        .folder = row.text("deck_folder"),
        .database = row.text("deck_db"),
        .firstLevel = row.text("deck_first_lv"),
        .lastLevel = row.text("deck_last_lv"),
        .showImage = row.text("deck_show_image"),
        .convert = row.text("deck_convert"),
        .size = row.value("deck_size").toLongLong(),
    };
}

} // namespace

UserDecks::UserDecks(SQLiteManager &database)
    : m_database(database)
{
}

std::optional<QList<Deck>> UserDecks::loaded() const
{
    const SqlResult decks = m_database.query("SELECT * FROM user_deck WHERE deck_load_flag = 'Y'");
    // An empty list means that no deck is loaded, which callers can tell from a failed query.
    return decks ? std::optional(decks.map(readDeck)) : std::nullopt;
}

std::optional<Deck> UserDecks::choose(const QString &id, const QString &name,
                                      ShareData &shareData) const
{
    shareData.CurrentDeckId = id;
    shareData.CurrentDeckName = name;

    const SqlResult found =
        m_database.query("SELECT * FROM user_deck WHERE deck_id = :id", {{":id", id}});
    // The folder, levels and flags in ShareData are still those of the deck chosen before, so a
    // caller has to look at the result before using them.
    if (found.rows.isEmpty())
        return std::nullopt;

    const Deck deck = readDeck(found.rows.last());
    shareData.DeckFolder = deck.folder;
    shareData.DeckDBName = deck.database;
    shareData.DeckShowImage = toInteger(deck.showImage);
    shareData.first_lv = toInteger(deck.firstLevel);
    shareData.last_lv = toInteger(deck.lastLevel);
    shareData.Deckconvert = toInteger(deck.convert);
    shareData.DeckType = deck.type;
    return deck;
}

// The subquery finds the id of the row that has both this deck id and this name, so saving the
// deck again replaces that row instead of adding another. With no such row it gives NULL, and
// there is no old id to replace. Both must match: deck 7 saved under a new name does not take over
// the id of its old row.
bool UserDecks::save(const Deck &deck)
{
    return m_database
        .query(R"(INSERT OR REPLACE INTO user_deck
                      (id, deck_id, deck_name, deck_url, deck_load_flag, deck_load_position,
                       deck_total_load, deck_first_lv, deck_last_lv, deck_db, deck_folder,
                       deck_show_image, deck_convert, deck_type, deck_size)
                  VALUES ((SELECT id FROM user_deck WHERE deck_id = :id AND deck_name = :name),
                          :id, :name, :url, 'Y', 0, 0, :first, :last, :db, :folder,
                          :image, :convert, :type, :size))",
               {{":id", deck.id},
                {":name", deck.name},
                {":url", deck.url},
                {":first", deck.firstLevel},
                {":last", deck.lastLevel},
                {":db", deck.database},
                {":folder", deck.folder},
                {":image", deck.showImage},
                {":convert", deck.convert},
                {":type", deck.type},
                {":size", deck.size}})
        .ok;
}

// Deletes every row with this deck id, whatever its name. It also succeeds if there was none.
bool UserDecks::remove(const QString &id)
{
    return m_database.query("DELETE FROM user_deck WHERE deck_id = :id", {{":id", id}}).ok;
}
