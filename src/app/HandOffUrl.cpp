/*
 * Cuts the form variables out of a hand-off URL and parses the one named "vars" as a JSON object.
 */
#include "HandOffUrl.h"

#include "HttpClient.h"
#include "Json.h"

std::optional<QJsonObject> parseHandOffUrl(const QString &url)
{
    const QString scheme = "tarvik-vocamo://";
    // The scheme may stand anywhere in the text; whatever precedes it is ignored.
    const qsizetype start = url.indexOf(scheme);
    if (start < 0)
        return std::nullopt;

    const QByteArray variables = url.mid(start + scheme.size()).toUtf8();
    return Json::parseObject(decodeForm(variables).value("vars").toUtf8());
}
