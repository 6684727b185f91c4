#pragma once

#include "ReadMarks.h"

class QJsonObject;

/// What the server knows of a learner's past work. Every value is the text that it sent.
struct LearnerHistory
{
    struct Score
    {
        QString word;
        QString points;
        QString type;
        QString time;
        QString deckId;
        QString level;
    };

    struct SessionScore
    {
        QString points;
        QString time;
        QString deckId;
    };

    QList<ReadMark> marks;
    QList<Score> scores;
    QList<SessionScore> sessionScores;

    /// A reply that says there are no read marks gives no scores either. A mark without its entry
    /// id or its deck is left out.
    static LearnerHistory fromReply(const QJsonObject &reply);

    /// Writes all of it or nothing. A list of scores that is not empty takes the place of the
    /// synced rows of its table. Rows that still wait for the server stay as they are.
    bool restore(SQLiteManager &database) const;
};
