#pragma once

#include <QList>
#include <QString>

#include <optional>

class SQLiteManager;

/// The learner has recorded an entry aloud. It is the unit of reading progress.
struct ReadMark
{
    qint64 id = 0;
    QString wid;
    QString word;
    QString time; ///< in UTC, in any form that SQLite's datetime() reads
    QString deckId;
    bool isSynced = false; ///< the server has it
    QString level;
    QString stage;
    QString group;
};

/// Table `user_read_flag`, which holds at most one mark for each entry of each deck.
class ReadMarks
{
public:
    explicit ReadMarks(SQLiteManager &database);

    /// Replaces the entry's earlier mark, and gives the new one's id.
    std::optional<qint64> save(const ReadMark &mark);

    /// The number of marks of all decks.
    std::optional<int> count() const;

    /// A stretch of the marks of all decks, by UTC day and within a day in the order of storing.
    QList<ReadMark> newestDayFirst(int offset, int limit) const;

    /// The marks of all decks that the server does not have yet, in the order of storing.
    QList<ReadMark> waiting() const;

    /// A mark that was replaced in the meantime has a new id, and so keeps waiting.
    bool markSynced(const QList<qint64> &ids);

private:
    SQLiteManager &m_database;
};
