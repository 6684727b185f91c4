/*
 * Builds the forms of the history requests and hands each answer to the caller's handler. A
 * request goes through send(), which reduces the answer to accepted or not, or through fetch(),
 * which gives a JSON object or nothing. Both end in post(), which adds the credentials and ties
 * the answer to the context object.
 */
#include "FlashcardApi.h"

#include "Json.h"
#include "ShareData.h"

namespace {

/// A whole HTML document, such as the sign-in page with which a public Wi-Fi answers in the
/// server's place. The server's own replies may be empty or hold stray tags.
bool isWebPage(const QByteArray &body)
{
    // Only the start counts, after any white space: "\n<HTML>" is a page, but "ok<html>" is not.
    const QString text = QString::fromUtf8(body).trimmed();
    return text.startsWith("<!doctype html", Qt::CaseInsensitive)
           || text.startsWith("<html", Qt::CaseInsensitive);
}

} // namespace

FlashcardApi::FlashcardApi(const ShareData &shareData, QObject *context)
    : m_shareData(shareData)
    , m_context(context)
{
}

void FlashcardApi::getHistoryAll(Reply<LearnerHistory> reply) const
{
    fetch({.url = m_shareData.SERVICE_GET_HISTORY_ALL, .pace = ReplyPace()},
          {{"user_id", m_shareData.userID}},
          [reply = std::move(reply)](const std::optional<QJsonObject> &object) {
              reply(object ? std::optional(LearnerHistory::fromReply(*object)) : std::nullopt);
          });
}

void FlashcardApi::saveHistory(const QString &wid, const QString &word, const QString &deckId,
                               Done done) const
{
    send(m_shareData.SERVICE_SAVE_HISTORY,
         {{"userid", m_shareData.userID}, {"wid", wid}, {"word", word}, {"deck", deckId}},
         std::move(done));
}

void FlashcardApi::unsynHistory(const QList<ReadMark> &marks, Done done) const
{
    // Position alone ties a mark's values together, so the lists must come from the same marks in
    // the same order. The words "cat" and "dog" are sent as "cat|dog|".
    send(m_shareData.SERVICE_UN_SYNC_HISTORY,
         {{"user_id", m_shareData.userID},
          {"unsyn_word", parallelList(marks, &ReadMark::word)},
          {"unsyn_time", parallelList(marks, &ReadMark::time)},
          {"unsyn_deck", parallelList(marks, &ReadMark::deckId)}},
         std::move(done));
}

void FlashcardApi::post(const HttpRequest &request, FormFields fields,
                        HttpClient::ResponseHandler handler) const
{
    fields.emplaceBack("app_id", m_shareData.APP_ID);
    fields.emplaceBack("app_secret", m_shareData.APP_SECRET);
    m_shareData.platform().http.post(request, fields, m_context, std::move(handler));
}

void FlashcardApi::send(const QString &url, const FormFields &fields, Done done) const
{
    post({url}, fields, [done = std::move(done)](const HttpResponse &response) {
        // A sign-in page can arrive with a successful status. Without the second test, an upload
        // that never reached the server would be reported as accepted.
        done(response.ok && !isWebPage(response.body));
    });
}

void FlashcardApi::fetch(const HttpRequest &request, const FormFields &fields,
                         Reply<QJsonObject> reply) const
{
    post(request, fields, [reply = std::move(reply)](const HttpResponse &response) {
        reply(response.ok ? Json::parseObject(response.body) : std::nullopt);
    });
}
