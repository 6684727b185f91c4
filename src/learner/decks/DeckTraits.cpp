/*
 * Keeps what differs between the deck types in one table, built on first use. Each row holds plain
 * values next to functions that turn an EntryName into a file name, and DeckTraits::of() picks the
 * row by its type.
 */
#include "DeckTraits.h"

#include <algorithm>
#include <array>

using namespace std::chrono_literals;

namespace {

QString byId(const EntryName &entry)
{
    return entry.wid;
}

QString byWord(const EntryName &entry)
{
    return entry.word.toLower();
}

} // namespace

QString capitalized(QString word)
{
    if (!word.isEmpty() && word.front() >= u'a' && word.front() <= u'z')
        word.front() = word.front().toUpper();
    return word;
}

QString shortenedSentence(const QString &sentence)
{
    // A sentence of 15 characters stays whole, while one of 16 keeps all its characters and still
    // gets the dots. Sentence decks build their picture names with this too, so another length or
    // ending would look for other files.
    constexpr int length = 16;
    return sentence.size() < length ? sentence : sentence.left(length) + "....";
}

const DeckTraits &DeckTraits::of(const QString &deckType)
{
    static const std::array table{
        DeckTraits{
            .type = word,
            .hasLevels = true,
            .soundName = [](const EntryName &entry) { return "word_" + byWord(entry); },
            .pictureName = byWord,
            .takeName = byWord,
            .rowShowsHint = true,
            .cardSynonyms = 4,
            .recordingLimit = 11s,
            .recordingTick = 10ms,
        },
        DeckTraits{
            .type = sentence,
            .hasLevels = false,
            .soundName = [](const EntryName &entry) { return entry.group + u'/' + entry.word; },
            .pictureName = [](const EntryName &entry) { return shortenedSentence(byWord(entry)); },
            .takeName = byId,
            .holdsSentences = true,
            .recordingLimit = 31s,
            .recordingTick = 30ms,
        },
        DeckTraits{
            .type = socithai,
            .hasLevels = false,
            .groupsAreNumbers = true,
            .soundName = byId,
            .pictureName = byId,
            .takeName = byId,
            .groupHeading = "หมวด ",
            .recordingLimit = 31s,
            .recordingTick = 10ms,
        },
    };
    const auto *traits = std::ranges::find(table, deckType, &DeckTraits::type);
    // An unknown type gets the first row, so the word deck has to stay on top.
    return traits != table.end() ? *traits : table.front();
}
