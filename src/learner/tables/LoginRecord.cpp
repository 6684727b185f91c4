/*
 * Packs the signed-in learner into one line of text and unpacks it again. `text()` puts the user
 * name first, and `fromText()` counts the other fields from the end, so both must keep the same
 * order.
 */
#include "LoginRecord.h"

#include "SqlRow.h"

#include <algorithm>

namespace {

constexpr QChar separator = u'|';
// Must equal the number of fields that `text()` writes after the user name.
constexpr qsizetype fieldsAfterName = 8;

} // namespace

QString LoginRecord::text() const
{
    return QStringList{username,
                       deviceId,
                       QString::number(level),
                       QString::number(firstLevel),
                       QString::number(lastLevel),
                       deckName,
                       operatingSystem,
                       groups,
                       userId}
        .join(separator);
}

LoginRecord LoginRecord::fromText(const QString &text)
{
    const QStringList pieces = text.split(separator);
    // A name "a|b" makes 10 pieces, so 10 - 8 = 2 of them are joined back into the name. A text
    // with too few pieces still gives the name one, and `value()` supplies empty text for fields
    // past the end.
    const qsizetype namePieces = std::max<qsizetype>(1, pieces.size() - fieldsAfterName);
    const QStringList rest = pieces.sliced(namePieces);
    return {
        .username = pieces.first(namePieces).join(separator),
        .deviceId = rest.value(0),
        .level = toInteger(rest.value(1)),
        .firstLevel = toInteger(rest.value(2)),
        .lastLevel = toInteger(rest.value(3)),
        .deckName = rest.value(4),
        .operatingSystem = rest.value(5),
        .groups = rest.value(6),
        .userId = rest.value(7),
    };
}
