/*
 * Uploads the learner's training results and fetches the rankings of a deck. An upload turns each
 * list of rows into several text fields, one for each column, in which the position ties the
 * values of a row together. A ranking reply takes the opposite way: its rows for different periods
 * arrive in one array and are sorted into a separate ranking for the week, the month and all time.
 */
#include "FlashcardApi.h"

#include "DeckRankings.h"
#include "Json.h"
#include "ShareData.h"
#include "TrainingOutbox.h"

#include <QJsonArray>

namespace {

/// Shorter than that of other requests, since the rankings are only a glance aside.
constexpr std::chrono::seconds rankingsDeadline(15);

/// What the reply calls one period in its three places.
struct PeriodKeys
{
    // The value of "duration" in the rows of "Rankdata" that belong to this period.
    const char *duration;
    // The key of the learner's own points, inside the "scoredata" object.
    const char *ownScore;
    // The key of the learner's own place, at the top level of the reply.
    const char *ownRank;
};

Ranking rankingOf(const QJsonObject &reply, const PeriodKeys &keys)
{
    Ranking ranking;
    // Rows keep the order in which the server sent them. If their durations are week, month and
    // week, the weekly ranking gets the first and the third.
    for (const QJsonArray rows = reply["Rankdata"].toArray(); const QJsonValue row : rows) {
        if (row["duration"] == keys.duration) {
            ranking.entries.append({Json::text(row["rank"]), Json::text(row["user_display_name"]),
                                    Json::text(row["score"])});
        }
    }
    // The reply has one display name for the learner, so the same name stands in all three
    // rankings.
    ranking.own = {Json::text(reply[keys.ownRank]), Json::text(reply["displayname"]),
                   Json::text(reply["scoredata"][keys.ownScore])};
    return ranking;
}

DeckRankings rankingsOf(const QJsonObject &reply)
{
    // The keys are given by position as duration, own score and own rank. All are plain texts, so
    // the compiler would not notice two of them swapped.
    return {
        .week = rankingOf(reply, {"week", "weeks", "userRankWeek"}),
        .month = rankingOf(reply, {"month", "months", "userRankMonth"}),
        .allTime = rankingOf(reply, {"alltime", "allscore", "userRankAlltime"}),
    };
}

} // namespace

void FlashcardApi::saveResult(const TrainingUpload &upload, Done done) const
{
    using Score = TrainingUpload::Score;
    using Question = TrainingUpload::Question;
    using Learned = TrainingUpload::Learned;
    using ScoreSum = TrainingUpload::ScoreSum;

    // Fields with a common prefix must be built from the same list, since the server gets no other
    // link between them. Two scores of 5 and 10 points give "5|10|" in "Scscore", and the second
    // part of "Scword" belongs to the 10. A list without rows still sends its fields, as empty
    // texts.
    send(m_shareData.SERVICE_SAVE_RESULT_NEW,
         {{"user_id", m_shareData.userID},

          {"Sclevel", parallelList(upload.scores, &Score::level)},
          {"Scword", parallelList(upload.scores, &Score::word)},
          {"Sctime", parallelList(upload.scores, &Score::time)},
          {"Scdeck", parallelList(upload.scores, &Score::deckId)},
          {"Sctype", parallelList(upload.scores, &Score::type)},
          {"Scscore", parallelList(upload.scores, &Score::points)},

          {"qst_word", parallelList(upload.questions, &Question::word)},
          {"qst_level", parallelList(upload.questions, &Question::level)},
          {"qst_deck", parallelList(upload.questions, &Question::deckId)},
          {"qst_stage", parallelList(upload.questions, &Question::stage)},
          {"qst_correct", parallelList(upload.questions, &Question::correct)},
          {"qst_wrong", parallelList(upload.questions, &Question::wrong)},
          {"qst_water_round", parallelList(upload.questions, &Question::waterRound)},
          {"qst_next_water", parallelList(upload.questions, &Question::nextWater)},
          {"qst_last_mod", parallelList(upload.questions, &Question::time)},

          {"lrn_word", parallelList(upload.learned, &Learned::word)},
          {"lrn_level", parallelList(upload.learned, &Learned::level)},
          {"lrn_deck", parallelList(upload.learned, &Learned::deckId)},
          {"lrn_stage", parallelList(upload.learned, &Learned::stage)},
          {"lrn_last_mod", parallelList(upload.learned, &Learned::time)},

          {"uss_time", parallelList(upload.sums, &ScoreSum::time)},
          {"uss_deck", parallelList(upload.sums, &ScoreSum::deckId)},
          {"uss_score", parallelList(upload.sums, &ScoreSum::points)}},
         std::move(done));
}

void FlashcardApi::getRank(const QString &deckId, Reply<DeckRankings> reply) const
{
    // An object without "Rankdata" is an answer with empty rankings. The handler hears nothing
    // only if the request fails or the body is no JSON object.
    fetch({.url = m_shareData.SERVICE_GET_RANK_NEW, .deadline = rankingsDeadline},
          {{"user_id", m_shareData.userID}, {"Rank_deck", deckId}},
          [reply = std::move(reply)](const std::optional<QJsonObject> &json) {
              reply(json ? std::optional(rankingsOf(*json)) : std::nullopt);
          });
}
