/*
 * Stores what learners upload as JSON records and builds the replies that restore them. An
 * upload's parallel lists become rows through rowsOf(), EntryFinder matches their words to deck
 * entries, and the rows go into Records under keys that begin with kind, user and deck. Single and
 * offline marks both end in putMark(), which keeps the latest reading. The restores and points()
 * read back by a prefix of those keys, so writers and readers must agree on the order of the
 * parts.
 */
#include "Progress.h"

#include "Clock.h"
#include "DeckShelf.h"
#include "Records.h"

#include <QJsonArray>

namespace {

// Fixed width with the largest unit first, so that comparing two times as text also orders them in
// time, as putMark() does.
const QString timeFormat = "yyyy-MM-dd HH:mm:ss";

/// A deck that nobody offers, to which made-up marks belong.
const QString madeUpDeckId = "900";
// The made-up marks count from 1, so the first id in use is 900001.
constexpr int madeUpDeckFirstId = 900'000;

/// Rows that are uploaded as parallel lists, each value followed by "|".
struct Upload
{
    QString kind;
    QMap<QString, QString> members; ///< the record's member for each form field
    QStringList identity; ///< the members that tell rows of one deck apart
    bool repeats = false; ///< equal rows of one request are separate events
};

// No kind or identity is needed here, since putMark() builds the key of a mark.
const Upload offlineMarks{.members = {{"unsyn_word", "wcw_word"},
                                      {"unsyn_time", "fwh_create"},
                                      {"unsyn_deck", "fcd_id"}}};

const QList<Upload> resultUploads{
    {.kind = "score",
     .members = {{"Sclevel", "fdw_level"},
                 {"Scword", "wcw_word"},
                 {"Sctime", "fsc_create"},
                 {"Scdeck", "fcd_id"},
                 {"Sctype", "fsc_type"},
                 {"Scscore", "fsc_score"}},
     .identity = {"fsc_create", "wcw_word", "fsc_type", "fsc_score"},
     .repeats = true},
    {.kind = "question",
     .members = {{"qst_word", "wcw_word"},
                 {"qst_level", "fdw_level"},
                 {"qst_deck", "fcd_id"},
                 {"qst_stage", "fdw_stage"},
                 {"qst_correct", "qst_correct"},
                 {"qst_wrong", "qst_wrong"},
                 {"qst_water_round", "qst_water_round"},
                 {"qst_next_water", "qst_next_water"},
                 {"qst_last_mod", "qst_last_mod"}},
     .identity = {"fdw_level", "fdw_stage", "wcw_word"}},
    {.kind = "learned",
     .members = {{"lrn_word", "wcw_word"},
                 {"lrn_level", "fdw_level"},
                 {"lrn_deck", "fcd_id"},
                 {"lrn_stage", "fdw_stage"},
                 {"lrn_last_mod", "lrn_create"}},
     .identity = {"fdw_level", "fdw_stage", "wcw_word"}},
    {.kind = "session",
     .members = {{"uss_time", "fss_create"}, {"uss_deck", "fcd_id"}, {"uss_score", "fss_score"}},
     .identity = {"fss_create", "fss_score"},
     .repeats = true},
};

/// Nothing if the lists differ in length.
std::optional<QList<QJsonObject>> rowsOf(const Upload &upload, const ServerRequest &request)
{
    // The bars in one field set the number of rows: "a|b|" makes two. A missing field reads as an
    // empty list, so a request without any of the fields gives no rows rather than a refusal.
    QList<QJsonObject> rows(request.fields[upload.members.firstKey()].count(u'|'));
    for (const auto &[field, member] : upload.members.asKeyValueRange()) {
        const QStringList values = request.fields[field].split(u'|');
        // "a|b|" splits into "a", "b" and an empty part, hence one part more than rows. The check
        // of the last part refuses "a|b", whose final value would otherwise be dropped unnoticed.
        if (values.size() != rows.size() + 1 || !values.last().isEmpty())
            return std::nullopt;
        for (qsizetype row = 0; row < rows.size(); ++row)
            rows[row][member] = values[row];
    }
    return rows;
}

ServerReply unevenLists()
{
    return ServerReply::refusal(400, "The lists differ in length");
}

/// Looks up the words of one request's rows, opening each deck once.
class EntryFinder
{
public:
    explicit EntryFinder(const DeckShelf &decks)
        : m_decks(decks)
    {
    }

    std::optional<ShelvedEntry> operator()(const QJsonObject &row)
    {
        // The rows of a session name no word, so no deck is opened for them.
        if (!row.contains("wcw_word"))
            return std::nullopt;
        const QString deckId = row["fcd_id"].toString();
        if (!m_indexes.contains(deckId))
            m_indexes[deckId] = m_decks.entries(deckId);
        return m_indexes[deckId].byWord(row["wcw_word"].toString());
    }

private:
    const DeckShelf &m_decks;
    QHash<QString, EntryIndex> m_indexes;
};

} // namespace

QJsonValue listOrZero(const QList<QJsonObject> &records)
{
    QJsonArray list;
    for (const QJsonObject &record : records)
        list << record;
    return list.isEmpty() ? QJsonValue(0) : list;
}

Progress::Progress(Records &records, const DeckShelf &decks, const Clock &clock)
    : m_records(records)
    , m_decks(decks)
    , m_clock(clock)
{
}

// The word is found by its id and the time is the server's own, unlike offline marks, which bring
// a word's text and their own time.
ServerReply Progress::saveMark(const QString &userId, const ServerRequest &request)
{
    const QString deckId = request.fields["deck"];
    const auto entry = m_decks.entries(deckId).byId(request.fields["wid"]);
    if (!entry)
        return ServerReply::refusal(404, "Unknown deck or word");
    putMark(userId, deckId, *entry, m_clock.now().toString(timeFormat));
    return ServerReply::success();
}

ServerReply Progress::saveOfflineMarks(const QString &userId, const ServerRequest &request)
{
    const auto rows = rowsOf(offlineMarks, request);
    if (!rows)
        return unevenLists();

    // An unknown word is passed over: refusing it would hold up the others for good.
    EntryFinder findEntry(m_decks);
    for (const QJsonObject &row : *rows) {
        if (const auto entry = findEntry(row))
            putMark(userId, row["fcd_id"].toString(), *entry, row["fwh_create"].toString());
    }
    return ServerReply::success();
}

ServerReply Progress::saveResult(const QString &userId, const ServerRequest &request)
{
    EntryFinder findEntry(m_decks);
    // Rows are gathered here and stored only after each upload has been parsed, so a request
    // refused for uneven lists leaves nothing behind.
    QMap<QStringList, QJsonObject> records;
    for (const Upload &upload : resultUploads) {
        auto rows = rowsOf(upload, request);
        if (!rows)
            return unevenLists();
        for (QJsonObject &row : *rows) {
            // This comes before the key is built, because the word is part of some identities. A
            // word that the deck lacks keeps the text that was sent.
            if (const auto entry = findEntry(row))
                row["wcw_word"] = entry->word;
            QStringList key{upload.kind, userId, row["fcd_id"].toString()};
            for (const QString &member : upload.identity)
                key << row[member].toString();
            // Two equal sessions in one request get the keys {..., "5"} and {..., "5", "again"},
            // so both count. Sending the whole request again yields the same keys and replaces the
            // records instead of adding to them. For the other kinds, a later equal row replaces
            // the earlier one.
            while (upload.repeats && records.contains(key))
                key << "again";
            records[key] = row;
        }
    }

    for (const auto &[key, record] : records.asKeyValueRange())
        m_records.put(key, record);
    return ServerReply::success();
}

ServerReply Progress::history(const QString &userId, int madeUpMarks) const
{
    QList<QJsonObject> marks = m_records.under({"mark", userId});
    // Read once, so that the made-up marks lie exactly a minute apart.
    const QDateTime now = m_clock.now();
    for (int mark = 1; mark <= madeUpMarks; ++mark) {
        const QString id = QString::number(madeUpDeckFirstId + mark);
        // Mark 1 has the id 900001, the word "practice 00001" and a time one minute ago; mark 1440
        // lies a full day back. These marks go into the reply only and are not stored. The
        // multiplication is done in 64 bits because a large count times 60 would overflow an int.
        marks.append({{"wcw_id", id},
                      {"wcw_word", QString("practice %1").arg(mark, 5, 10, QChar(u'0'))},
                      {"fwh_create", now.addSecs(-60LL * mark).toString(timeFormat)},
                      {"fcd_id", madeUpDeckId},
                      {"fdw_level", "1"},
                      {"fdw_stage", "1"},
                      {"wcg_group", "-"}});
    }
    return ServerReply::success(
        {{"historydata", listOrZero(marks)},
         {"historyScoredata", listOrZero(m_records.under({"score", userId}))},
         {"historySumScoredata", listOrZero(m_records.under({"session", userId}))}});
}

ServerReply Progress::trainingLists(const QString &userId, const QString &deckId) const
{
    const QList<QJsonObject> questions = m_records.under({"question", userId, deckId});
    const QList<QJsonObject> learned = m_records.under({"learned", userId, deckId});
    // Here "historydata" is the number of records in both lists, whereas history() sends the marks
    // themselves under that name.
    return ServerReply::success({{"historydata", questions.size() + learned.size()},
                                 {"historyQstdata", listOrZero(questions)},
                                 {"historyLrndata", listOrZero(learned)}});
}

int Progress::points(const QString &userId, const QString &deckId, QDate since) const
{
    int points = 0;
    for (const QJsonObject &session : m_records.under({"session", userId, deckId})) {
        // Compared as text: "2024-05-06 08:00:00" is greater than "2024-05-06", being longer with
        // the same start, so sessions on the first day count. This relies on uploaded times that
        // begin with the date as yyyy-MM-dd. A score that is not a number adds 0.
        if (session["fss_create"].toString() >= since.toString(Qt::ISODate))
            points += session["fss_score"].toString().toInt();
    }
    return points;
}

/// An entry has one mark, that of its latest reading.
void Progress::putMark(const QString &userId, const QString &deckId, const ShelvedEntry &entry,
                       const QString &time)
{
    // The entry's id ends the key, so a second reading replaces the first instead of adding a
    // record.
    const QStringList key{"mark", userId, deckId, entry.id};
    // An offline mark may arrive after a newer one and must not set it back. Without an earlier
    // mark the stored time is empty, which is never greater, so the first one is written.
    if (m_records.find(key).value("fwh_create").toString() > time)
        return;
    m_records.put(key, {{"wcw_id", entry.id},
                        {"wcw_word", entry.word},
                        {"fwh_create", time},
                        {"fcd_id", deckId},
                        {"fdw_level", entry.level},
                        {"fdw_stage", entry.stage},
                        {"wcg_group", entry.group}});
}
