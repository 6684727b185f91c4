#pragma once

#include <QString>

#include <chrono>
#include <optional>

/// What names the files of one entry.
struct EntryName
{
    QString wid;
    QString word; ///< as it is listed, see capitalized()
    QString group;
};

/// A word as it is listed. Like SQLite's upper(), it changes only an ASCII letter.
QString capitalized(QString word);

/// A sentence as a row's label: from 16 characters on it is cut and followed by dots.
QString shortenedSentence(const QString &sentence);

/// Everything in which the three types of deck differ.
struct DeckTraits
{
    using Naming = QString (*)(const EntryName &entry);

    static constexpr auto word = "word";
    static constexpr auto sentence = "sentence";
    static constexpr auto socithai = "socithai";

    /// No screen opens a deck of an unknown type; it would get the traits of a word deck.
    static const DeckTraits &of(const QString &deckType);

    QString type;
    bool hasLevels; ///< arranged by level and stage, rather than by group
    bool groupsAreNumbers = false; ///< rather than names

    // File names without their folder and extension.
    Naming soundName;
    Naming pictureName;
    Naming takeName;

    // What word lists and cards show.
    QString groupHeading; ///< stands before the group in a list's title
    bool holdsSentences = false; ///< a row cuts its label, and nothing shows a definition or a hint
    bool rowShowsHint = false;
    std::optional<int> cardSynonyms; ///< a fixed number of lines, rather than one for each synonym

    std::chrono::seconds recordingLimit; ///< a take ends by itself after this time
    std::chrono::milliseconds recordingTick; ///< how often its clock is looked at
};
