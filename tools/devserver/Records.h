#pragma once

#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

/// Everything that the server remembers: JSON records under keys of several parts, such as
/// {"mark", user, deck, entry}. Each change is appended to a journal that open() replays.
class Records
{
public:
    [[nodiscard]] bool open(const QString &journalFile);

    /// Replaces the record of the same key, so that what is sent twice counts once.
    void put(const QStringList &key, const QJsonObject &record);

    /// An empty record if there is none.
    QJsonObject find(const QStringList &key) const { return m_records.value(key); }

    /// The records whose keys begin with `prefix`, in the order of their keys.
    QList<QJsonObject> under(const QStringList &prefix) const;

private:
    QFile m_journal;
    QMap<QStringList, QJsonObject> m_records;
};
