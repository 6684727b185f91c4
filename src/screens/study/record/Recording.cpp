/*
 * Runs one take as a chain of phases driven by a timer and by signals from the recorder and the
 * player. The timer leads from the count-in to the listening clock; the end of the take stops it,
 * and from then on the recorder's signals, the server's reply and the player's signals move the
 * work along. Each step goes through `show`, whose phase decides what `stop`, `abandon` and the
 * next timeout may do. The object frees itself with `deleteLater` at each end of the chain.
 */
#include "Recording.h"

#include "Clock.h"
#include "FlashcardApi.h"
#include "SQLiteManager.h"
#include "ShareData.h"

using namespace std::chrono_literals;

namespace {

constexpr auto countInStep = 100ms;
constexpr auto finishingPause = 10ms;

} // namespace

Recording::Recording(ShareData &shareData, const QString &takeName)
    : QObject(shareData.sessionWork())
    , m_shareData(shareData)
    , m_entry(RecordedEntry::inFocus(shareData))
    , m_takeName(takeName.isEmpty() ? m_entry.takeName : takeName)
    , m_recorder(shareData)
    , m_player(shareData)
    , m_timer(shareData.platform().clock)
{
    connect(&m_recorder, &RecordManager::heard, this, &Recording::heard);
    connect(&m_recorder, &RecordManager::recordProgress, this,
            [this](const AListEvent &event) { show(Saving, event.data); });
    connect(&m_recorder, &RecordManager::recordFailed, this, [this](const AListEvent &event) {
        show(Failed, event.data);
        deleteLater();
    });
    connect(&m_recorder, &RecordManager::recordCompleted, this, &Recording::report);
    connect(&m_player, &SoundManager::playbackCompleted, this, &Recording::finish);
    connect(&m_player, &SoundManager::playbackAbandoned, this, &Recording::deleteLater);
    // One timer serves both stages, so the phase at the moment of the timeout decides which step
    // runs.
    connect(&m_timer, &Timer::timeout, this,
            [this] { m_phase == CountingIn ? countIn() : tick(); });
    m_timer.startRepeating(countInStep);
}

void Recording::stop()
{
    // Saving changes the phase, so a second call, or one after the time limit has ended the take,
    // does nothing.
    if (m_phase == Listening)
        save(tr("Please wait while saving"));
}

void Recording::abandon()
{
    if (m_phase != CountingIn && m_phase != Listening)
        return;
    m_timer.stop();
    deleteLater();
}

void Recording::countIn()
{
    // The first timeout finds false and shows the prompt, the second finds true and listens. With
    // steps of 100 ms the microphone opens about 200 ms after construction.
    if (std::exchange(m_isReady, true))
        listen();
    else
        show(CountingIn, tr("Ready...go!"));
}

void Recording::listen()
{
    show(Listening, tr("Recording.."));
    m_recorder.recordData();
    m_start = m_shareData.platform().clock.uptime();
    // The same timer now runs at the entry's own tick instead of the count-in step.
    m_timer.startRepeating(m_entry.tick);
}

void Recording::tick()
{
    // Rounds down to whole seconds, so 2900 ms still counts as 2 s.
    const auto elapsed =
        std::chrono::floor<std::chrono::seconds>(m_shareData.platform().clock.uptime() - m_start);
    if (const std::optional<QString> clock = recordingClock(elapsed, m_entry.timeLimit))
        show(Listening, *clock);
    else
        save(tr("Times Up!!\nPlease wait while saving"));
}

void Recording::save(const QString &status)
{
    m_timer.stop();
    show(Saving, status);
    m_recorder.stoptMicRecording(m_takeName);
}

/// The mark is written as waiting first, so that it is kept if the app ends before the reply.
void Recording::report()
{
    show(Saving, tr("connect to server .."));
    ReadMark mark = m_entry.mark;
    mark.time = m_shareData.sessionDBConn().now();
    const std::optional<qint64> markId = ReadMarks(m_shareData.sessionDBConn()).save(mark);

    FlashcardApi(m_shareData, this)
        .saveHistory(mark.wid, m_entry.reportedWord, mark.deckId, [this, markId](bool accepted) {
            // Without a stored mark there is nothing to set as synced, and the recording ends here
            // with neither playback nor `setRead`. If the server refuses a stored mark, it stays
            // waiting and the playback still follows.
            if (!markId) {
                deleteLater();
                return;
            }
            if (accepted)
                ReadMarks(m_shareData.sessionDBConn()).markSynced({*markId});
            playBack();
        });
}

void Recording::playBack()
{
    show(PlayingBack, tr("Play Back"));
    m_player.compare(m_entry.deckSound, m_entry.take);
}

void Recording::finish()
{
    show(Finishing, tr("Complete Sound Save."));
    m_shareData.platform().clock.after(finishingPause, this, [this] {
        emit setRead(AListEvent::bubbling(AListEvent::SET_READ, m_entry.word));
        deleteLater();
    });
}

void Recording::show(Phase phase, const QString &status)
{
    // The phase is set before the signal, so a slot that calls back into this object meets the new
    // phase.
    m_phase = phase;
    emit changed(phase, status);
}
