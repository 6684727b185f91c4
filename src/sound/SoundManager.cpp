/*
 * Plays sounds over the shared speaker. Both forms of playSound() lead to compare(), which stops
 * everything and then plays the deck sound and the take in turn: playNextStep() starts a file and
 * is called again when the speaker reports its end. The other play methods start their sound over
 * what is already playing. m_voiceList, m_arrayIndex and m_comparison describe the running
 * comparison.
 */
#include "SoundManager.h"

#include "DeckFiles.h"
#include "Random.h"
#include "ShareData.h"
#include "Speaker.h"

#include <QFileInfo>

namespace {

constexpr double clickVolume = 0.2;
constexpr double winSoundVolume = 0.3;

QString packaged(const QString &name)
{
    // The leading ":/" makes this a path into the Qt resources, which QFileInfo can test like any
    // other.
    return ":/assets/" + name + ".mp3";
}

bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

SoundManager::SoundManager(const ShareData &shareData, QObject *parent)
    : QObject(parent)
    , m_shareData(shareData)
    , m_speaker(shareData.platform().speaker)
{
}

void SoundManager::playSound(const QString &entry)
{
    playSound({.wid = m_shareData.currentWid, .word = entry, .group = m_shareData.CurrentGroup});
}

void SoundManager::playSound(const EntryName &entry)
{
    const DeckFiles files(m_shareData);
    compare(files.sound(entry), files.take(entry));
}

void SoundManager::compare(const QString &deckSound, const QString &take)
{
    // Replaced before stopsound(), so that the callback of the old step goes with its context and
    // does not report the new comparison as abandoned.
    m_comparison = std::make_unique<QObject>();
    stopsound();

    if (!isFile(take)) {
        playIfPresent(deckSound);
        emit playbackAbandoned();
        return;
    }
    // With a take but no deck sound there is nothing to compare. The list stays empty, and
    // playNextStep() completes at once without playing the take.
    m_voiceList = isFile(deckSound) ? QStringList{deckSound, take} : QStringList();
    m_arrayIndex = 0;
    playNextStep();
}

void SoundManager::playNextStep()
{
    if (m_arrayIndex == m_voiceList.size()) {
        emit playbackCompleted(AListEvent::bubbling(AListEvent::PLAYBACK_COMPLETED));
        return;
    }
    // The index moves on before the sound starts, so the callback finds the next file. With two
    // files the third call sees 2 and reports completion.
    const Sound step{m_voiceList.at(m_arrayIndex++)};
    m_speaker.play(step, m_comparison.get(),
                   [this](Speaker::Ending ending, Speaker::Serial heardBy) {
                       if (ending == Speaker::Ending::Stopped) {
                           emit playbackAbandoned();
                           return;
                       }
                       // The speaker tells of the end only a while after the step was heard. A
                       // sound that was asked for in that while must not be cut.
                       m_speaker.stopUpTo(heardBy);
                       playNextStep();
                   });
}

void SoundManager::playSoundRepeat(const QString &entry)
{
    playSoundRepeat(entryNamed(entry));
}

void SoundManager::playSoundRepeat(const EntryName &entry)
{
    // A setting of 0 or less still plays the sound once.
    playIfPresent(DeckFiles(m_shareData).sound(entry),
                  std::max(m_shareData.repeat_setting.value(), 1));
}

void SoundManager::playSoundNormal(const QString &entry)
{
    playIfPresent(DeckFiles(m_shareData).sound(entryNamed(entry)));
}

void SoundManager::stopsound()
{
    m_speaker.stopAll();
}

void SoundManager::playEffect(const QString &name)
{
    playIfPresent(packaged(name));
}

void SoundManager::playClick()
{
    m_speaker.play({.file = packaged("sound/button"), .volume = clickVolume});
}

void SoundManager::playRank(const QString &name)
{
    const QString set = m_shareData.platform().random.pick(QStringList{"set1", "set2"});
    m_speaker.play({.file = packaged("winsound"), .volume = winSoundVolume});
    // The name "80" with "set2" gives ":/assets/sound/set2/80.mp3". It does not wait for the win
    // sound.
    playIfPresent(packaged("sound/" + set + u'/' + name));
}

void SoundManager::playIfPresent(const QString &file, int loops)
{
    if (isFile(file))
        m_speaker.play({.file = file, .loops = loops});
}

/// The deck's type decides whether `name` is taken as the id or as the word.
EntryName SoundManager::entryNamed(const QString &name) const
{
    return {.wid = name, .word = name, .group = m_shareData.CurrentGroup};
}
