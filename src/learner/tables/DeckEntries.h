#pragma once

#include "DeckTraits.h"
#include "SqlRow.h"
#include "StageWords.h"

#include <optional>

class ShareData;
class SQLiteManager;
struct StageKey;

/// A word or a sentence of a deck, ready to be shown.
struct DeckEntry
{
    int wid = 0;
    QString word; ///< as it is listed, see capitalized()
    QString def; ///< never scrambled
    QString hint; ///< synonyms, or in a picture deck an example
    QString group;
    bool isRead = false;

    EntryName name() const { return {QString::number(wid), word, group}; }
};

/// Table `word_data` of the current deck, which `database` must have attached.
/// Lists of entries are in the order of the ids. All are empty if the deck cannot be read.
///
/// A deck may declare its columns with any type or none, and so store a number as text or as a
/// number. Levels, stages and numbered groups are therefore compared as numbers, and an id is
/// bound as a number, which a column of any type matches while an index on it still serves.
class DeckEntries
{
public:
    DeckEntries(SQLiteManager &database, const ShareData &shareData);

    QList<DeckEntry> ofStage(int level, const QString &stage) const;
    QList<DeckEntry> ofGroup(const QString &group) const;
    QList<DeckEntry> favorites() const;

    std::optional<DeckEntry> find(int wid) const;
    std::optional<DeckEntry> findInStage(int wid, const QString &stage) const;

    /// A stage as the training needs it.
    StageWords wordsOf(const StageKey &stage) const;

    /// Whether the deck that `database` has attached has entries, and every column of each that
    /// the app reads can be read. A deck is listed only if so, since some screen of it would
    /// show nothing otherwise.
    static bool canRead(SQLiteManager &database);

private:
    /// Which of the deck's read marks make an entry read.
    enum class MarkMatch { Id, IdOrWord };

    QList<DeckEntry> select(const QString &condition, SqlParameters parameters,
                            MarkMatch match) const;
    QString definitionOf(const SqlRow &row) const;

    SQLiteManager &m_database;
    QString m_deckId;
    bool m_isScrambled;
    bool m_groupsAreNumbers;
};
