#pragma once

#include <QString>

#include <optional>

class SQLiteManager;

/// Table `user_fav`: the entries of one deck that the learner has starred.
/// An entry that is there twice counts as being there once.
class Favorites
{
public:
    Favorites(SQLiteManager &database, QString deckId);

    bool contains(int wid) const;
    /// Gives nothing if the table cannot be read.
    std::optional<bool> isEmpty() const;

    bool add(int wid);
    bool remove(int wid);

private:
    SQLiteManager &m_database;
    QString m_deckId;
};
