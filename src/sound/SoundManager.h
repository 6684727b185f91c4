#pragma once

#include "DeckTraits.h"
#include "Events.h"

#include <QObject>

#include <memory>

class ShareData;
class Speaker;

/// Plays deck sounds, the learner's takes and the packaged sounds. Whoever makes a sound owns a
/// player, which costs nothing to make; all players share the platform's speaker.
///
/// A sound plays on when its player is destroyed. A file that is missing stays silent.
class SoundManager : public QObject
{
    Q_OBJECT

public:
    explicit SoundManager(const ShareData &shareData, QObject *parent = nullptr);

    // `entry` is the word or the sentence; the id and the group are the current ones of ShareData.
    // Pass an EntryName instead for an entry that may not be the one in focus.

    /// Stops all sounds and plays the deck sound. If the learner has a take of the entry, the take
    /// and then playbackCompleted() follow.
    void playSound(const QString &entry);
    void playSound(const EntryName &entry);
    /// The same for files that were located earlier.
    void compare(const QString &deckSound, const QString &take);

    // These two overlap what is playing. In a socithai deck their `entry` is the entry's id.

    /// Plays the deck sound as many times as the learner's repeat setting says.
    void playSoundRepeat(const QString &entry);
    void playSoundRepeat(const EntryName &entry);
    void playSoundNormal(const QString &entry);

    /// Ends the sounds of every player.
    void stopsound();

    /// `name` is "correct" or "jump".
    void playEffect(const QString &name);
    void playClick();
    /// Plays the win sound under the announcement "100", "90", "80", "60", "50" or "l50".
    void playRank(const QString &name);

signals:
    /// The take has been heard. With a take but no deck sound it comes before playSound() returns.
    void playbackCompleted(const AListEvent &event);
    /// playbackCompleted() will not come: there is no take, or the comparison was stopped.
    void playbackAbandoned();

private:
    void playNextStep();
    void playIfPresent(const QString &file, int loops = 1);
    EntryName entryNamed(const QString &name) const;

    const ShareData &m_shareData;
    Speaker &m_speaker;
    QStringList m_voiceList; ///< the files of the running comparison
    int m_arrayIndex = 0; ///< the next of them
    std::unique_ptr<QObject> m_comparison; ///< the context of its playing step
};
