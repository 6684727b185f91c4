/*
 * Gathers what a recording needs from the entry in focus, and words the clock shown while it runs.
 * inFocus() takes id, word and group into one EntryName and derives title, files and mark from
 * that, so they agree on the entry. Decks with levels fill in level and stage, the others the
 * group, and unused fields get "0" or "-".
 */
#include "RecordedEntry.h"

#include "DeckFiles.h"
#include "ShareData.h"

#include <QCoreApplication>
#include <QTime>

using namespace std::chrono_literals;

RecordedEntry RecordedEntry::inFocus(const ShareData &shareData)
{
    const DeckTraits &traits = DeckTraits::of(shareData.DeckType);
    const DeckFiles files(shareData);
    const EntryName name{
        .wid = shareData.currentWid,
        .word = shareData.currentWord,
        .group = shareData.CurrentGroup,
    };
    const bool hasLevels = traits.hasLevels;
    // Without levels, "Don't" is reported as "Don 't" and marked as "don t".
    return {
        .word = name.word,
        .title = hasLevels ? name.word : name.group,
        .takeName = traits.takeName(name),
        .deckSound = files.sound(name),
        .take = files.take(name),
        .reportedWord = hasLevels ? name.word.toLower() : QString(name.word).replace("'", " '"),
        .mark{
            .wid = name.wid,
            .word = name.word.toLower().replace(u'\'', u' '),
            .deckId = shareData.CurrentDeckId,
            .level = hasLevels ? QString::number(shareData.userLevel) : "0",
            .stage = hasLevels ? shareData.userStage.value() : "0",
            .group = hasLevels ? "-" : name.group,
        },
        .timeLimit = traits.recordingLimit,
        .tick = traits.recordingTick,
    };
}

std::optional<QString> recordingClock(std::chrono::seconds elapsed, std::chrono::seconds limit)
{
    constexpr auto countdown = 5s;
    if (elapsed >= limit)
        return std::nullopt;

    const std::chrono::seconds left = limit - elapsed - 1s; // the last second shows as 0
    // With a limit of 20 s, 13 s elapsed leaves 6 and shows 00:13, 14 s starts the countdown at 5,
    // 19 s shows 0, and 20 s gives nothing.
    if (left > countdown)
        return QTime(0, 0).addSecs(int(elapsed.count())).toString("mm:ss");
    return QCoreApplication::translate("Recording", "Hurry up! %1 seconds left").arg(left.count());
}
