#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;
class SQLiteManager;
class ShareData;

/// The server's copy of a learn row. It names its entry by level, stage and word, not by id.
struct ServerLearnRow
{
    QString deckId;
    QString level;
    QString stage;
    QString word;
    QString time;
};

/// The server's copy of a question row, which adds the entry's review schedule.
struct ServerQuestionRow
{
    ServerLearnRow entry;
    QString nextWater;
    QString waterRound;
    QString wrong;
    QString correct;
};

struct ServerTraining
{
    QList<ServerQuestionRow> questions;
    QList<ServerLearnRow> learned;
};

/// Brings back what the learner did in a deck's training mode, on this device or another.
namespace TrainingRestore {

/// Writes the rows with the entry ids of the attached deck. A row that names no entry of the deck
/// is passed over: it could never be asked, and without an id no later restore would replace it.
/// A local row that the server does not have yet is newer, and is kept. A failure ends the restore
/// and keeps what was written.
void write(SQLiteManager &database, const ServerTraining &training);

/// Fetches and writes the lists of the current deck, then calls `done`, whatever the outcome.
/// Destroying `context` first calls it off.
void run(const ShareData &shareData, QObject *context, std::function<void()> done);

} // namespace TrainingRestore
