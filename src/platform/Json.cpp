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
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString("");
}

double Json::number(const QJsonValue &value)
{
    const double number = value.isString() ? value.toString().toDouble() : value.toDouble();
    return std::isfinite(number) ? number : 0;
}

bool Json::isTruthy(const QJsonValue &value)
{
    return value.toBool() || value.toDouble() != 0 || !value.toString().isEmpty() || value.isArray()
           || value.isObject();
}
