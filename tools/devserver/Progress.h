#pragma once

#include "HttpExchange.h"

class Clock;
class DeckShelf;
class Records;
struct ShelvedEntry;

/// What learners have read, learned and scored: the uploads and restores of the flashcard API.
/// Records are kept in the form in which the restores send them.
class Progress
{
public:
    Progress(Records &records, const DeckShelf &decks, const Clock &clock);

    ServerReply saveMark(const QString &userId, const ServerRequest &request);
    ServerReply saveOfflineMarks(const QString &userId, const ServerRequest &request);
    ServerReply saveResult(const QString &userId, const ServerRequest &request);

    /// With `madeUpMarks` more marks, of a deck that is not on offer, read on the days before.
    ServerReply history(const QString &userId, int madeUpMarks = 0) const;
    ServerReply trainingLists(const QString &userId, const QString &deckId) const;

    /// The points of the sessions that were played on or after a day.
    int points(const QString &userId, const QString &deckId, QDate since) const;

private:
    void putMark(const QString &userId, const QString &deckId, const ShelvedEntry &entry,
                 const QString &time);

    Records &m_records;
    const DeckShelf &m_decks;
    const Clock &m_clock;
};

/// The flashcard API sends 0 for an empty list.
QJsonValue listOrZero(const QList<QJsonObject> &records);
