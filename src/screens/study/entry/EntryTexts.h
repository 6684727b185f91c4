#pragma once

#include "DeckEntries.h"

class Random;
class ShareData;

/// What decides how the entries of a deck are worded.
struct DeckStyle
{
    /// That of the current deck.
    static DeckStyle of(const ShareData &shareData);

    const DeckTraits &traits;
    bool hasPictures = false; ///< then a hint is an example rather than a list of synonyms
};

QString rowLabel(const DeckEntry &entry, const DeckTraits &traits);

/// What an open row shows under its label.
struct RowTexts
{
    QString def;
    QString syn;
};

RowTexts rowTexts(const DeckEntry &entry, const DeckStyle &style);

struct CardFaces
{
    enum class Picture { None, Placeholder, Own };

    QString frontsyn; ///< the masked synonyms
    QString currentDef;
    QString backsyn; ///< all synonyms, or the example
    Picture picture = Picture::None;

    bool operator==(const CardFaces &) const = default;
};

/// The front gives away at most `frontSynonyms` synonyms, and other letters of them each time.
CardFaces cardFaces(const DeckEntry &entry, const DeckStyle &style, int frontSynonyms,
                    Random &random);

/// A short synonym stays whole. A longer one keeps its beginning, a long one also a few letters
/// at random, and the other letters become underscores.
QString masked(const QString &synonym, Random &random);
