#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

/// Lenient reading of JSON from servers and other apps, which send numbers as texts and back.
namespace Json {

/// Nothing unless `text` is a JSON object.
std::optional<QJsonObject> parseObject(const QByteArray &text);

/// A text as it is, a number in decimal, "true" or "false"; anything else is the empty text.
QString text(const QJsonValue &value);

/// A number, or a text that holds one; anything else is 0.
double number(const QJsonValue &value);

/// False for false, 0, null, the empty text and a missing value.
bool isTruthy(const QJsonValue &value);

/// The objects of an array, each made into a record by `read`. Anything else, such as a server's 0
/// for an empty list, has none.
template<typename Record>
QList<Record> records(const QJsonValue &list, Record (*read)(const QJsonObject &))
{
    QList<Record> records;
    for (const QJsonValue record : list.toArray()) {
        if (record.isObject())
            records << read(record.toObject());
    }
    return records;
}

} // namespace Json
