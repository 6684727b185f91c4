#pragma once

#include <QString>

#include <optional>

class SQLiteManager;

/// Table `user_def`: the learner's own definitions in one deck, at most one for each entry.
/// They never leave the device.
class Notes
{
public:
    Notes(SQLiteManager &database, QString deckId);

    std::optional<QString> find(const QString &wid) const;

    /// Changes the entry's note, or adds its first one.
    bool save(const QString &wid, const QString &word, const QString &note);

private:
    SQLiteManager &m_database;
    QString m_deckId;
};
