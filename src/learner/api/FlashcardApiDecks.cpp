/*
 * Asks the server for the deck catalogue, the details of one deck and the learner's training, and
 * turns the JSON replies into plain structures. The two deck requests use post() directly, because
 * they treat an unreadable body as an answer without content and only a failed request as a fault.
 * The training request uses fetch(), for which an unreadable body is a fault too.
 */
#include "FlashcardApi.h"

#include "Json.h"
#include "ShareData.h"

#include <algorithm>

namespace {

/// A reply that is no JSON object has no members.
QJsonValue member(const HttpResponse &response, const char *key)
{
    // A missing key gives an undefined value, which is neither an array nor an object, so a caller
    // handles it just like an unreadable body.
    return Json::parseObject(response.body).value_or(QJsonObject()).value(QLatin1String(key));
}

OfferedDeck readOffer(const QJsonObject &entry)
{
    return {Json::text(entry["fcd_id"]), Json::text(entry["fcd_title"])};
}

// The id and the name are taken from the offer and not from the reply, so the detail keeps the
// identity under which the deck was offered.
DeckDetail readDetail(const OfferedDeck &offer, const QJsonObject &data)
{
    // A size of -5 becomes 0 and one of 1e20 becomes 1e15, which is well within the range of
    // qint64.
    constexpr double largestSize = 1e15; // keeps the conversion defined
    return {
        .deck =
            {
                .id = offer.id,
                .name = offer.name,
                .type = Json::text(data["fcd_type"]),
                .url = Json::text(data["fcd_download_url"]),
                .folder = Json::text(data["fcd_folder"]),
                .database = Json::text(data["fcd_db_path"]),
                .firstLevel = Json::text(data["fcd_first_level"]),
                .lastLevel = Json::text(data["fcd_last_level"]),
                .showImage = Json::text(data["fcd_show_image"]),
                .convert = Json::text(data["fcd_convert"]),
                .size = qint64(std::clamp(Json::number(data["fcd_size"]), 0.0, largestSize)),
            },
        .description = Json::text(data["fcd_description"]),
    };
}

// Both kinds of row share these keys except for the time, which is "lrn_create" in a learned row
// and "qst_last_mod" in a question row.
ServerLearnRow readEntry(const QJsonObject &row, const QString &timeKey)
{
    return {
        .deckId = Json::text(row["fcd_id"]),
        .level = Json::text(row["fdw_level"]),
        .stage = Json::text(row["fdw_stage"]),
        .word = Json::text(row["wcw_word"]),
        .time = Json::text(row[timeKey]),
    };
}

ServerLearnRow readLearned(const QJsonObject &row)
{
    return readEntry(row, "lrn_create");
}

ServerQuestionRow readQuestion(const QJsonObject &row)
{
    return {
        .entry = readEntry(row, "qst_last_mod"),
        .nextWater = Json::text(row["qst_next_water"]),
        .waterRound = Json::text(row["qst_water_round"]),
        .wrong = Json::text(row["qst_wrong"]),
        .correct = Json::text(row["qst_correct"]),
    };
}

ServerTraining readTraining(const QJsonObject &reply)
{
    // A count of 0 gives an empty training, whatever the two lists hold. That is still an answer,
    // so the handler hears a value and not a fault.
    if (Json::numberIn(reply["historydata"]) == 0.0)
        return {};
    return {Json::records(reply["historyQstdata"], readQuestion),
            Json::records(reply["historyLrndata"], readLearned)};
}

} // namespace

void FlashcardApi::deckList(Reply<QList<OfferedDeck>> reply) const
{
    post({m_shareData.SERVICE_DECK_LIST},
         {{"username", m_shareData.userUsername},
          {"user_id", m_shareData.userID},
          {"userGroup", m_shareData.userGroup}},
         [reply = std::move(reply)](const HttpResponse &response) {
             if (response.ok)
                 reply(Json::records(member(response, "decklist"), readOffer));
             else
                 reply(std::nullopt);
         });
}

void FlashcardApi::deckDetail(const OfferedDeck &offer, Reply<DeckDetailReply> reply) const
{
    // The handler can hear three things: nothing after a failed request, a reply without detail if
    // "deckdata" is no object, or a reply with the detail. The id is trimmed for the request only.
    post({m_shareData.SERVICE_DECK_DETAIL}, {{"deck_id", offer.id.trimmed()}},
         [offer, reply = std::move(reply)](const HttpResponse &response) {
             if (!response.ok)
                 reply(std::nullopt);
             else if (const QJsonValue data = member(response, "deckdata"); data.isObject())
                 reply(DeckDetailReply{readDetail(offer, data.toObject())});
             else
                 reply(DeckDetailReply());
         });
}

void FlashcardApi::getQstAndLrn(Reply<ServerTraining> reply) const
{
    fetch({.url = m_shareData.SERVICE_GET_QST_AND_LRN, .pace = ReplyPace()},
          {{"user_id", m_shareData.userID}, {"deck_id", m_shareData.CurrentDeckId}},
          [reply = std::move(reply)](const std::optional<QJsonObject> &lists) {
              reply(lists ? std::optional(readTraining(*lists)) : std::nullopt);
          });
}
