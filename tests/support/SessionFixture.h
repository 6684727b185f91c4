#pragma once

#include "SQLiteManager.h"
#include "ShareData.h"

/// One row of a deck's word_data.
struct TestEntry
{
    int wid = 0;
    QString word;
    QVariant def = "ความหมาย";
    QString hint;
    int level = 1;
    int stage = 1;
    QVariant groups;
    QString mnemonics;
};

/// How a deck declares the columns of its word_data, in the order of TestEntry.
struct DeckColumns
{
    const char *name;
    const char *declaration;
    bool storesTexts = false; ///< each value as the text that shows it, as a text file would give
};

inline constexpr DeckColumns typedColumns{
    "typed", R"(wid INTEGER, word TEXT, def, hint TEXT, level INTEGER, stage INTEGER,
                "groups" NUMERIC, mnemonics TEXT)"};

/// Decks come with any types or none, and then store their numbers as texts or as they came.
inline constexpr DeckColumns looseColumns[] = {
    {"texts", R"(wid INTEGER, word TEXT, def, hint TEXT, level TEXT, stage TEXT, "groups" TEXT,
                 mnemonics TEXT)"},
    {"no types", R"(wid, word, def, hint, level, stage, "groups", mnemonics)"},
    {"no types, all texts", R"(wid, word, def, hint, level, stage, "groups", mnemonics)", true},
};

/// A word deck of the levels 1 to 10 with one entry in stage 1 of each, but for level 10, which
/// holds one in each of the stages 10, 2 and 1. Each word names its place, as "w10.2".
QList<TestEntry> tenLevels();

/// Does what the splash and a sign-in leave behind: an open session of the learner "somchai".
void openSession(ShareData &shareData);

/// The file that one statement makes of `database`, an empty one by default.
QByteArray databaseMadeBy(const Platform &platform, const QString &statement,
                          const QByteArray &database = {});

/// What a package holds as the database of a deck without indexes.
QByteArray deckDatabase(const Platform &platform,
                        const QList<TestEntry> &entries = {{.wid = 1, .word = "apple"}},
                        const DeckColumns &columns = typedColumns);

/// Writes a deck without indexes, sounds or pictures, and makes it the current deck.
void openTestDeck(ShareData &shareData, const QString &type, const QList<TestEntry> &entries,
                  const QString &deckId = "7", const DeckColumns &columns = typedColumns);

/// Everything in the folder of the decks, hidden entries included, once the deletions that run in
/// the background have ended.
QStringList storeEntries(const ShareData &shareData);

/// The rows of a statement on the session, each as its values joined by "|".
QStringList sessionRows(const ShareData &shareData, const QString &sql);
