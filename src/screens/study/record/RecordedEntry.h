#pragma once

#include "ReadMarks.h"

#include <chrono>
#include <optional>

class ShareData;

/// All that a recording needs to know of its entry. It is read once, when the pop-up opens, since
/// the learner may have moved on to another entry or deck by the time that the take is saved.
struct RecordedEntry
{
    static RecordedEntry inFocus(const ShareData &shareData);

    QString word;
    QString title;
    QString takeName;
    QString deckSound;
    QString take;
    QString reportedWord; ///< the word as the server is told it
    ReadMark mark; ///< without its time
    std::chrono::seconds timeLimit;
    std::chrono::milliseconds tick;
};

/// The clock of a running recording, which ends in a countdown. Nothing once the time is up.
std::optional<QString> recordingClock(std::chrono::seconds elapsed, std::chrono::seconds limit);
