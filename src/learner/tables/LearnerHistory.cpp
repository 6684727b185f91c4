/*
 * Turns the server's JSON reply into typed records and writes them to the learner's tables.
 * `fromReply()` builds the three lists, and `restore()` stores marks, scores and session scores in
 * that order within one transaction. Restored rows are flagged as synced, which sets them apart
 * from local rows that are still to be uploaded.
 */
#include "LearnerHistory.h"

#include "Json.h"
#include "SQLiteManager.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

/// The server sends 0 for an empty list.
bool isEmptyList(const QJsonValue &list)
{
    // An array is judged by its length, so [] is empty while [0] is not.
    if (list.isArray())
        return list.toArray().isEmpty();
    return Json::numberIn(list) == 0.0;
}

// The mark came from the server, so it is flagged as synced and `ReadMarks::waiting()` will not
// offer it for upload. Its `id` stays 0, because the table gives the row its id on saving.
ReadMark readMark(const QJsonObject &record)
{
    const QJsonValue group = record["wcg_group"];
    return {
        .wid = Json::text(record["wcw_id"]),
        .word = Json::text(record["wcw_word"]),
        .time = Json::text(record["fwh_create"]),
        .deckId = Json::text(record["fcd_id"]),
        .isSynced = true,
        .level = Json::text(record["fdw_level"]),
        .stage = Json::text(record["fdw_stage"]),
        .group = Json::isGiven(group) ? Json::text(group) : "-",
    };
}

/// A mark that names no entry of a deck counts for none, and shows in the history as a blank.
bool namesAnEntry(const ReadMark &mark)
{
    return !mark.wid.isEmpty() && !mark.deckId.isEmpty();
}

LearnerHistory::Score readScore(const QJsonObject &record)
{
    return {
        .word = Json::text(record["wcw_word"]),
        .points = Json::text(record["fsc_score"]),
        .type = Json::text(record["fsc_type"]),
        .time = Json::text(record["fsc_create"]),
        .deckId = Json::text(record["fcd_id"]),
        .level = Json::text(record["fdw_level"]),
    };
}

LearnerHistory::SessionScore readSessionScore(const QJsonObject &record)
{
    return {
        .points = Json::text(record["fss_score"]),
        .time = Json::text(record["fss_create"]),
        .deckId = Json::text(record["fcd_id"]),
    };
}

// A server mark is skipped if a local mark for the same deck and entry still waits. Saving it
// would replace the waiting row with a synced one, and the local mark would never be uploaded.
bool restoreMarks(SQLiteManager &database, const QList<ReadMark> &marks)
{
    ReadMarks table(database);
    QSet<std::pair<QString, QString>> waiting;
    for (const ReadMark &mark : table.waiting())
        waiting.insert({mark.deckId, mark.wid});

    // `save()` gives an optional, which counts as true when it holds an id. The first failed save
    // ends the loop with false, and an empty list gives true.
    return std::ranges::all_of(marks, [&](const ReadMark &mark) {
        return waiting.contains({mark.deckId, mark.wid}) || table.save(mark);
    });
}

bool restoreScores(SQLiteManager &database, const QList<LearnerHistory::Score> &scores)
{
    const auto insert = [&](const LearnerHistory::Score &score) {
        // `datetime()` brings the server's time into SQLite's own text form, so that stored times
        // can be compared as text. A time it cannot read becomes NULL.
        return database
            .query(R"(INSERT INTO user_score
                          (us_word, us_score, us_type, us_datetime, us_deck, us_syn, us_level)
                      VALUES (:word, :points, :type, datetime(:time), :deck, '1', :level))",
                   {{":word", score.word},
                    {":points", score.points},
                    {":type", score.type},
                    {":time", score.time},
                    {":deck", score.deckId},
                    {":level", score.level}})
            .ok;
    };
    // An empty list leaves the table alone. Otherwise the synced rows go first, since the plain
    // INSERT would add the same scores again on each restore.
    return scores.isEmpty()
           || (database.query("DELETE FROM user_score WHERE us_syn = '1'")
               && std::ranges::all_of(scores, insert));
}

bool restoreSessionScores(SQLiteManager &database,
                          const QList<LearnerHistory::SessionScore> &scores)
{
    const auto insert = [&](const LearnerHistory::SessionScore &score) {
        return database
            .query(R"(INSERT INTO user_score_sum (uss_score, uss_datetime, uss_deck, uss_syn)
                      VALUES (:points, datetime(:time), :deck, '1'))",
                   {{":points", score.points}, {":time", score.time}, {":deck", score.deckId}})
            .ok;
    };
    // Deleting before inserting matters for `DeckTraining::totalScore()`, which sums every row of
    // the deck: a session of 40 points restored twice would count as 80.
    return scores.isEmpty()
           || (database.query("DELETE FROM user_score_sum WHERE uss_syn = '1'")
               && std::ranges::all_of(scores, insert));
}

} // namespace

LearnerHistory LearnerHistory::fromReply(const QJsonObject &reply)
{
    if (isEmptyList(reply["historydata"]))
        return {};
    QList<ReadMark> marks = Json::records(reply["historydata"], readMark);
    // Done before the marks leave this function, so the deck and entry pairs that `restoreMarks()`
    // compares have both parts.
    marks.removeIf(std::not_fn(namesAnEntry));
    return {
        .marks = std::move(marks),
        .scores = Json::records(reply["historyScoredata"], readScore),
        .sessionScores = Json::records(reply["historySumScoredata"], readSessionScore),
    };
}

bool LearnerHistory::restore(SQLiteManager &database) const
{
    return database.transaction([&] {
        return restoreMarks(database, marks) && restoreScores(database, scores)
               && restoreSessionScores(database, sessionScores);
    });
}
