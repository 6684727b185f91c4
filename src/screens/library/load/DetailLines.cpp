#include "DetailLines.h"

#include "DeckTraits.h"
#include "FlashcardApi.h"

namespace {

constexpr double bytesPerMegabyte = 1024 * 1024;

QString typeLine(const QString &deckType)
{
    const QHash<QString, QString> lines{
        {DeckTraits::word, QObject::tr("ประเภท Deck : Vocabulary")},
        {DeckTraits::sentence, QObject::tr("ประเภท Deck : Sentence")},
        {DeckTraits::socithai, QObject::tr("ประเภท Deck : คำศัพท์")},
    };
    return lines.value(deckType);
}

QString levelsLine(const Deck &deck)
{
    if (deck.type != DeckTraits::word)
        return {};
    return QObject::tr("เลเวลที่เล่นได้ : %1 - %2").arg(deck.firstLevel, deck.lastLevel);
}

} // namespace

DetailLines DetailLines::of(const DeckDetail &detail)
{
    const double megabytes = double(detail.deck.size) / bytesPerMegabyte;
    return {
        .name = QObject::tr("ชื่อ Deck : %1").arg(detail.deck.name),
        .description = QObject::tr("รายละเอียด : %1").arg(detail.description),
        .levels = levelsLine(detail.deck),
        .type = typeLine(detail.deck.type),
        .size = QObject::tr("พื้นที่ที่ต้องการ : %1 MB").arg(megabytes, 0, 'f', 2),
    };
}
