/*
 * Keeps the records in a sorted map and mirrors each put() to a journal of one JSON object per
 * line. open() must come first, as it loads the map and opens the file for writing.
 */
#include "Records.h"

#include "Json.h"

#include <QJsonArray>
#include <QJsonDocument>

bool Records::open(const QString &journalFile)
{
    m_journal.setFileName(journalFile);
    if (!m_journal.open(QIODevice::ReadWrite))
        return false;

    // Later lines replace earlier ones of the same key. Reading to the end also leaves the file
    // position where put() has to append.
    while (!m_journal.atEnd()) {
        if (const auto line = Json::parseObject(m_journal.readLine()))
            m_records[line->value("key").toVariant().toStringList()] = (*line)["record"].toObject();
    }
    return true;
}

void Records::put(const QStringList &key, const QJsonObject &record)
{
    m_records[key] = record;

    // The line break comes first, so that a line cut short by a crash cannot spoil the next.
    const QJsonObject line{{"key", QJsonArray::fromStringList(key)}, {"record", record}};
    m_journal.write('\n' + QJsonDocument(line).toJson(QJsonDocument::Compact));
    if (!m_journal.flush())
        qWarning() << "Cannot write" << m_journal.fileName();
}

QList<QJsonObject> Records::under(const QStringList &prefix) const
{
    QList<QJsonObject> records;
    // A prefix sorts before its longer keys, and those lie together, so the walk can stop at the
    // first mismatch.
    for (auto it = m_records.lowerBound(prefix);
         it != m_records.end() && it.key().mid(0, prefix.size()) == prefix; ++it)
        records << *it;
    return records;
}
