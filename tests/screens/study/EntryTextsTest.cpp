/*
 * Checks the pure text functions behind the study screens: masked() for hints, rowLabel() and
 * rowTexts() for list rows, and cardFaces() for both sides of a card. The tests are tables of
 * input and exact output, spaces and line breaks included. Chance is replaced by FakeRandom, whose
 * script supplies the draws in order, so masked letters are predictable.
 */
#include "EntryTexts.h"
#include "TestPlatform.h"
#include "Testing.h"

namespace {

const DeckStyle words{DeckTraits::of("word")};
const DeckStyle pictureWords{DeckTraits::of("word"), true};
const DeckStyle sentences{DeckTraits::of("sentence"), true};
const DeckStyle society{DeckTraits::of("socithai")};
const DeckStyle pictureSociety{DeckTraits::of("socithai"), true};

QString hidden(int letters)
{
    // Each hidden letter takes two characters, a space and an underscore: hidden(2) is " _ _".
    return QString(" _").repeated(letters);
}

TEST(EntryTexts, MaskingKeepsTheBeginningAndShowsTheDrawnLetters)
{
    // Five characters stay whole; from six on, a beginning is kept and the rest hidden, a space
    // becoming two spaces. A draw counts from the first hidden character: for "information", 2
    // characters are kept and draw 2 reveals index 4, the r. Two equal draws reveal just one
    // letter, as the last row shows.
    const struct
    {
        QString synonym;
        QList<int> draws;
        QString expected;
    } cases[] = {
        {"a_ple", {}, "a_ple"},
        {"letter", {}, "le" + hidden(4)},
        {"a_list", {}, "a" + hidden(5)},
        {"understand", {}, "un" + hidden(8)},
        {"ice cream", {}, "ic _  " + hidden(5)},
        {"information", {2}, "in _ _ r" + hidden(6)},
        {"look after someone", {2}, "loo _   a" + hidden(4) + "  " + hidden(7)},
        {"abcdefghijklmnopqrst", {15, 0}, "abcd e" + hidden(14) + " t"},
        {"abcdefghijklmnopqrst", {0, 0}, "abcd e" + hidden(15)},
    };
    for (const auto &[synonym, draws, expected] : cases) {
        FakeRandom random;
        random.script = draws;
        EXPECT_EQ(masked(synonym, random), expected);
        // Leftover draws would mean that fewer letters were drawn than the case expects.
        EXPECT_TRUE(random.script.isEmpty()) << synonym;
    }
}

TEST(EntryTexts, RowsAreWordedByTheirDeck)
{
    const QString noSynonym = "\nSynonym  : no synonym\n   ";
    // Expected holds the label, the definition and the synonym text. Commas and semicolons both
    // separate synonyms, and an empty one keeps its number, as in "3. ". With a picture the hint
    // is shown unsplit. A sentence label of 16 characters or more is cut to 16 and gets four dots,
    // so "See you Tuesday", with 15, stays whole.
    const struct
    {
        const DeckStyle &style;
        DeckEntry entry;
        QStringList expected;
    } cases[] = {
        {words,
         {1, "Vast", "กว้าง", "big; large ,,huge"},
         {"Vast", "กว้าง", "\nSynonym  : \n1. big\n2. large\n3. \n4. huge\n"}},
        {words, {1, "Vast"}, {"Vast", "   ", noSynonym}},
        {pictureWords, {1, "Cat", "แมว", " A cat, asleep."}, {"Cat", "แมว", " A cat, asleep."}},
        {pictureWords, {1, "Cat", "แมว"}, {"Cat", "แมว", noSynonym}},
        {society, {1, "Belief", "ความเชื่อ", "faith"}, {"Belief", "ความเชื่อ", ""}},
        {sentences, {1, "See you Tuesday", "x", "y"}, {"See you Tuesday", "See you Tuesday", ""}},
        {sentences, {1, "See you tomorrow"}, {"See you tomorrow....", "See you tomorrow", ""}},
    };
    for (const auto &[style, entry, expected] : cases) {
        const RowTexts texts = rowTexts(entry, style);
        EXPECT_EQ(QStringList({rowLabel(entry, style.traits), texts.def, texts.syn}), expected);
    }
}

TEST(EntryTexts, CardFacesFollowTheDeckAndTheSynonymSetting)
{
    using enum CardFaces::Picture;
    // The setting limits the synonyms on the front only. The back of a word card has four numbered
    // lines, dropping a fifth synonym and padding missing ones, whereas a society card lists
    // exactly what it has. Without a picture of its own, a card gets the placeholder when its
    // front hint is empty; a sentence card gets it even with the picture flag set.
    const struct
    {
        const DeckStyle &style;
        QString hint;
        int setting;
        CardFaces expected;
    } cases[] = {
        {words,
         "big; strong ",
         3,
         {"1. big\n2. st _ _ _ _\n3. \n", "def", "Synonym \n1. big\n2. strong\n3. \n4. \n", None}},
        {words, "a,b,c,d,e", 1, {"1. a\n", "def", "Synonym \n1. a\n2. b\n3. c\n4. d\n", None}},
        {society,
         "a,b,c,d,e",
         1,
         {"1. a\n", "def", "Synonym \n1. a\n2. b\n3. c\n4. d\n5. e\n", None}},
        {society, "a", 3, {"1. a\n", "def", "Synonym \n1. a\n", None}},
        {society, "a", 0, {"", "def", "Synonym \n1. a\n", Placeholder}},
        {words, " \t", 3, {"", "def", "Synonym : null", Placeholder}},
        {pictureWords, "", 3, {"", "def", "HAVE NO HINT!!", Own}},
        {pictureSociety, " One, two.", 3, {"", "def", "Example :  One, two.", Own}},
        {sentences, "a", 3, {"", "", "", Placeholder}},
    };
    for (const auto &[style, hint, setting, expected] : cases) {
        FakeRandom random;
        const CardFaces faces = cardFaces({1, "Word", "def", hint}, style, setting, random);
        EXPECT_TRUE(faces == expected) << hint << " gave " << faces.frontsyn << faces.backsyn;
    }
}

} // namespace
