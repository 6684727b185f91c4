#pragma once

#include <QList>
#include <QString>

/// A learner's place in a ranking, as the server words it.
struct RankEntry
{
    QString rank;
    QString displayName;
    QString score;
};

struct Ranking
{
    QList<RankEntry> entries;
    RankEntry own;
};

/// How the learner's points in one deck compare with those of others.
struct DeckRankings
{
    Ranking week;
    Ranking month;
    Ranking allTime;
};
