/*
 * Reads JSON values leniently, relying on Qt's accessors to give a default for a value of another
 * type. numberIn() is the base of number() and isGiven().
 */
#include "Json.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>

std::optional<QJsonObject> Json::parseObject(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

QString Json::text(const QJsonValue &value)
{
    // The shortest digits that read back the same are used, without an exponent: 0.10 gives "0.1".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString("");
}

std::optional<double> Json::numberIn(const QJsonValue &value)
{
    bool isNumber = value.isDouble();
    // A value that is neither number nor text becomes an empty text here, which fails to convert.
    const double number = isNumber ? value.toDouble() : value.toString().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double Json::number(const QJsonValue &value)
{
    return numberIn(value).value_or(0);
}

bool Json::isTruthy(const QJsonValue &value)
{
    return value.toBool() || value.toDouble() != 0 || !value.toString().isEmpty() || value.isArray()
           || value.isObject();
}

bool Json::isGiven(const QJsonValue &value)
{
    const std::optional<double> number = numberIn(value);
    // "0.0" holds the number 0 and so is not given, while "abc" holds none and counts as a text.
    return number ? *number != 0 : isTruthy(value);
}
