#pragma once

#include <QList>
#include <QString>

class SQLiteManager;

/// The training rows that go to the server in one request. Each list is in the order of storing.
struct TrainingUpload
{
    struct Score
    {
        qint64 id = 0;
        QString word, deckId, level, time, type;
        int points = 0;
    };

    struct Question
    {
        qint64 id = 0;
        QString word, deckId, level, stage, time, nextWater;
        int waterRound = 0;
        int wrong = 0;
        int correct = 0;
    };

    struct Learned
    {
        qint64 id = 0;
        QString word, deckId, level, stage, time;
    };

    struct ScoreSum
    {
        qint64 id = 0;
        QString deckId, time;
        int points = 0;
    };

    QList<Score> scores;
    QList<Question> questions;
    QList<Learned> learned;
    QList<ScoreSum> sums;
};

/// The rows of the four training tables, of all decks, that the server does not have yet.
class TrainingOutbox
{
public:
    explicit TrainingOutbox(SQLiteManager &database);

    /// All scores and score sums, but only the oldest of the question and learn rows.
    TrainingUpload nextUpload() const;

    /// A row that was written or replaced in the meantime has a higher id, and so keeps waiting.
    bool markSynced(const TrainingUpload &sent);

private:
    SQLiteManager &m_database;
};
