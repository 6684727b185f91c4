/*
 * Turns a deck entry into the words shown for it, in a row or on the two faces of a card. The
 * deck's traits and picture setting choose the branch: sentences come first, then picture decks,
 * where the hint is an example, and the remaining decks read it as synonyms. Nothing is stored
 * here, and chance enters only through the Random that cardFaces() passes to masked().
 */
#include "EntryTexts.h"

#include "Random.h"
#include "ShareData.h"
#include "Synonyms.h"

#include <algorithm>

namespace {

QString rowHint(const QString &hint, bool isExample)
{
    if (hint.isEmpty())
        return "\nSynonym  : no synonym\n   ";
    return isExample ? hint : synonymList(hint);
}

} // namespace

DeckStyle DeckStyle::of(const ShareData &shareData)
{
    return {DeckTraits::of(shareData.DeckType), shareData.DeckShowImage != 0};
}

QString rowLabel(const DeckEntry &entry, const DeckTraits &traits)
{
    return traits.holdsSentences ? shortenedSentence(entry.word) : entry.word;
}

RowTexts rowTexts(const DeckEntry &entry, const DeckStyle &style)
{
    // The label of the row is shortened for a sentence, so the open part gives it in full.
    if (style.traits.holdsSentences)
        return {.def = entry.word};

    return {
        .def = entry.def.isEmpty() ? "   " : entry.def,
        .syn = style.traits.rowShowsHint ? rowHint(entry.hint, style.hasPictures) : QString(),
    };
}

CardFaces cardFaces(const DeckEntry &entry, const DeckStyle &style, int frontSynonyms,
                    Random &random)
{
    using enum CardFaces::Picture;

    if (style.traits.holdsSentences)
        return {.picture = Placeholder};
    if (style.hasPictures) {
        const QString example = entry.hint.isEmpty() ? "HAVE NO HINT!!" : "Example : " + entry.hint;
        return {.currentDef = entry.def, .backsyn = example, .picture = Own};
    }
    if (entry.hint.trimmed().isEmpty())
        return {.currentDef = entry.def, .backsyn = "Synonym : null", .picture = Placeholder};

    QStringList synonyms = synonymsOf(entry.hint);
    // Where the deck sets a number, the list gets exactly that size: a longer one is cut and a
    // shorter one is filled up with empty strings.
    synonyms.resize(style.traits.cardSynonyms.value_or(synonyms.size()));
    // max() is needed because mid() takes a length of -1 to mean the whole list.
    QStringList clues = synonyms.mid(0, std::max(frontSynonyms, 0));
    for (QString &clue : clues)
        clue = masked(clue, random);

    return {
        .frontsyn = numbered(clues),
        .currentDef = entry.def,
        .backsyn = "Synonym \n" + numbered(synonyms),
        .picture = clues.isEmpty() ? Placeholder : None,
    };
}

QString masked(const QString &synonym, Random &random)
{
    constexpr int longestWhole = 5;
    constexpr int longestWithoutExtras = 10;
    constexpr int fewestKept = 2;
    constexpr int lettersPerKept = 5;
    constexpr int lettersPerExtra = 10;

    const int length = int(synonym.size());
    if (length <= longestWhole)
        return synonym;

    // "telephone" has 9 letters, so max(2, 1) keeps "te" and the rest becomes seven underscores.
    // With 20 letters, 4 are kept and up to 2 more are shown.
    const int kept = std::max(fewestKept, length / lettersPerKept);
    const QString rest = synonym.sliced(kept);
    QStringList pieces;
    for (const QChar character : rest)
        pieces << (character == u' ' ? "  " : "_");

    const int extras = length > longestWithoutExtras ? length / lettersPerExtra : 0;
    for (int extra = 0; extra < extras; ++extra) {
        // A position can be drawn twice, so extras is the most that is revealed. The rest cannot
        // be empty, as kept is below the length from 6 characters on.
        const int position = random.below(int(rest.size()));
        pieces[position] = QString(u' ') + rest.at(position);
    }
    pieces.prepend(synonym.first(kept));
    return pieces.join(QString()).replace(u'_', " _");
}
