#pragma once

#include "DeckOffers.h"
#include "HttpClient.h"
#include "LearnerHistory.h"
#include "ReadMarks.h"
#include "TrainingRestore.h"

#include <QJsonObject>
#include <QVariant>

#include <functional>
#include <optional>

class ShareData;
struct DeckRankings;
struct TrainingUpload;

/// The form fields and the reply parsing of every request to the flashcard server.
///
/// Each request calls its handler once, later, unless `context` is destroyed first. The object
/// itself need not outlive the call.
class FlashcardApi
{
public:
    /// Hears whether the server took what was sent.
    using Done = std::function<void(bool accepted)>;
    /// Hears the parsed reply, or nothing after a fault.
    template<typename T>
    using Reply = std::function<void(const std::optional<T> &reply)>;

    FlashcardApi(const ShareData &shareData, QObject *context);

    // Decks and restores (FlashcardApiDecks.cpp)

    /// The decks that the learner may load. An answer that cannot be read offers none.
    void deckList(Reply<QList<OfferedDeck>> reply) const;
    void deckDetail(const OfferedDeck &offer, Reply<DeckDetailReply> reply) const;
    /// The learner's learn and question lists of the current deck. Like the history, they may be
    /// long, so they are waited for as long as they keep coming.
    void getQstAndLrn(Reply<ServerTraining> reply) const;

    // Read marks (FlashcardApi.cpp)

    /// Asks for the learner's read marks and scores of all decks, and waits for them as long as
    /// they keep coming at a pace.
    void getHistoryAll(Reply<LearnerHistory> reply) const;

    /// Reports that the learner has recorded an entry.
    void saveHistory(const QString &wid, const QString &word, const QString &deckId,
                     Done done) const;

    /// Uploads the marks that were saved while the server was out of reach.
    void unsynHistory(const QList<ReadMark> &marks, Done done) const;

    // Training (FlashcardApiTraining.cpp)

    void saveResult(const TrainingUpload &upload, Done done) const;
    /// A reply that lacks a period, or has another shape, gives that ranking empty.
    void getRank(const QString &deckId, Reply<DeckRankings> reply) const;

private:
    /// Adds the application's credentials to `fields`.
    void post(const HttpRequest &request, FormFields fields,
              HttpClient::ResponseHandler handler) const;
    /// For a request whose reply has nothing to read: any reply but a web page accepts it.
    void send(const QString &url, const FormFields &fields, Done done) const;
    /// For a request whose reply is a JSON object; any other reply is a fault.
    void fetch(const HttpRequest &request, const FormFields &fields,
               Reply<QJsonObject> reply) const;

    /// One of the parallel lists in which rows are uploaded: `value` of each row, followed by "|".
    /// The format has no escape, so a "|" inside a value is sent as a blank.
    template<typename Row, typename Value>
    static QString parallelList(const QList<Row> &rows, Value value)
    {
        QString list;
        for (const Row &row : rows)
            list += QVariant(std::invoke(value, row)).toString().replace(u'|', u' ') + u'|';
        return list;
    }

    const ShareData &m_shareData;
    QObject *m_context;
};
