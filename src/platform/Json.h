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

/// The number in a JSON number or in a text that holds nothing but one, as in "12" or " 0.5 ";
/// nothing for any other value. Every number that a server or another app sends is read through
/// this, so that 12 and "12" mean the same.
std::optional<double> numberIn(const QJsonValue &value);

/// The number in `value`, or 0 if it holds none.
double number(const QJsonValue &value);

/// The truth of a flag or the presence of a text: false for false, 0, null, the empty text and a
/// missing value. Any other text, "0" too, is true.
bool isTruthy(const QJsonValue &value);

/// Whether a value that is a number or a text has been given: the same as isTruthy(), except that
/// a text that holds the number 0, such as "0", is not.
bool isGiven(const QJsonValue &value);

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
