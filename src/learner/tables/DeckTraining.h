#pragma once

#include <QList>
#include <QString>

class SQLiteManager;

struct StageFigures
{
    QString stage;
    int words = 0;
    int lastId = 0;
    int learned = 0;
    int lastLearnedId = 0;
    int due = 0;
};

struct LevelFigures
{
    QString level;
    int words = 0;
    int learned = 0; ///< a word that two stages hold counts once
    int due = 0;
    QList<StageFigures> stages;
};

/// How far the training of one word deck has come, and its rows of `user_score_sum`.
class DeckTraining
{
public:
    DeckTraining(SQLiteManager &database, QString deckId);

    bool addQuizScore(int points);
    qint64 totalScore() const;

    /// The levels of the attached deck that hold words, and their stages, in ascending order.
    QList<LevelFigures> levels(int firstLevel, int lastLevel) const;

private:
    SQLiteManager &m_database;
    QString m_deckId;
};
