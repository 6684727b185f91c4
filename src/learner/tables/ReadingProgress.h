#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class SQLiteManager;

/// How much of a level, a stage or a group has been read. Each entry counts once in both figures.
struct ReadCount
{
    QString name; ///< the level, stage or group
    int read = 0;
    int total = 0;
};

/// Counts the read marks of one deck, which must be the one attached to `database`.
///
/// A mark stores a word without its apostrophes, so wherever marks are matched by their text, a
/// mark of this deck with the entry's id counts too.
///
/// A deck may declare its columns with any type or none, so levels, stages and numbered groups are
/// compared and ordered as numbers.
class ReadingProgress
{
public:
    ReadingProgress(SQLiteManager &database, QString deckId);

    /// In the order of their entries. Here a word also counts if it was read in another deck.
    QList<ReadCount> levels(int first, int last) const;
    QList<ReadCount> stages(int level) const;
    /// The groups whose numbers lie in a range.
    QList<ReadCount> groups(const QString &first, const QString &last) const;
    QStringList groupNames() const;

    /// The marks of all decks, against the entries of a level's first five stages.
    std::optional<ReadCount> stageGate(int level) const;

    /// The number of different words that have been read.
    std::optional<int> wordsRead() const;
    /// The number of marks of each UTC day that has any.
    std::optional<QMap<QDate, int>> marksByDay(QDate since) const;

private:
    SQLiteManager &m_database;
    QString m_deckId;
};
