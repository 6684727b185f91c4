#pragma once

#include <QList>
#include <QString>

#include <optional>

class SQLiteManager;
class ShareData;

/// A deck as the server describes it and the session keeps it. Levels and flags stay the texts
/// that the server sent.
struct Deck
{
    QString id;
    QString name;
    QString type;
    QString url; ///< of its package
    QString folder;
    QString database; ///< a path inside the folder
    QString firstLevel;
    QString lastLevel;
    QString showImage;
    QString convert;
    qint64 size = 0; ///< of its package, in bytes
};

/// Table `user_deck`: the decks that the learner has loaded.
class UserDecks
{
public:
    explicit UserDecks(SQLiteManager &database);

    /// In the table's order. Nothing if the table cannot be read.
    std::optional<QList<Deck>> loaded() const;

    /// Makes a deck the current one and gives its row; of several rows the last one decides.
    /// If there is none to read, only the id and the name have changed.
    std::optional<Deck> choose(const QString &id, const QString &name, ShareData &shareData) const;

    /// Lists the deck as loaded, so its files must be whole by now.
    [[nodiscard]] bool save(const Deck &deck);
    /// What the learner did in the deck stays, for when it is loaded again.
    [[nodiscard]] bool remove(const QString &id);

private:
    SQLiteManager &m_database;
};
