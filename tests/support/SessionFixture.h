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

/// Does what the splash and a sign-in leave behind: an open session of the learner "somchai".
void openSession(ShareData &shareData);

/// The file that one statement makes of an empty database.
QByteArray databaseMadeBy(const Platform &platform, const QString &statement);

/// What a package holds as the database of a deck without indexes.
QByteArray deckDatabase(const Platform &platform,
                        const QList<TestEntry> &entries = {{.wid = 1, .word = "apple"}});

/// Writes a deck without indexes, sounds or pictures, and makes it the current deck.
void openTestDeck(ShareData &shareData, const QString &type, const QList<TestEntry> &entries,
                  const QString &deckId = "7");

/// Everything in the folder of the decks, hidden entries included, once the deletions that run in
/// the background have ended.
QStringList storeEntries(const ShareData &shareData);

/// The rows of a statement on the session, each as its values joined by "|".
QStringList sessionRows(const ShareData &shareData, const QString &sql);
