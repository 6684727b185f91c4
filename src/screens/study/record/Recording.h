#pragma once

#include "RecordManager.h"
#include "RecordedEntry.h"
#include "SoundManager.h"
#include "Timer.h"

#include <QtQml/qqmlregistration.h>

/// One recording of the entry in focus, from the count-in through the take, its read mark and its
/// report to the playback. It is session work, so it goes on when its pop-up is closed, and it
/// deletes itself when nothing is left to do.
class Recording : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RecordPopupBoxController starts recordings")

public:
    enum Phase { CountingIn, Listening, Saving, Failed, PlayingBack, Finishing };
    Q_ENUM(Phase)

    /// Starts the count-in. An empty `takeName` stands for the one that the player looks for.
    Recording(ShareData &shareData, const QString &takeName);

    QString title() const { return m_entry.title; }

    /// Ends the take and saves it, if the microphone is listening.
    void stop();
    /// Drops a recording whose take has not been ended yet. A later one goes on.
    void abandon();

signals:
    void changed(Recording::Phase phase, const QString &status);
    void heard(double level);
    /// The entry is marked as read and the playback is over. `data` is the entry's word.
    void setRead(const AListEvent &event);

private:
    void countIn();
    void listen();
    void tick();
    void save(const QString &status);
    void report();
    void playBack();
    void finish();
    void show(Phase phase, const QString &status);

    ShareData &m_shareData;
    const RecordedEntry m_entry;
    const QString m_takeName;
    RecordManager m_recorder;
    SoundManager m_player;
    Timer m_timer; ///< counts in, and then ticks
    Phase m_phase = CountingIn;
    bool m_isReady = false; ///< the first step of the count-in is over
    std::chrono::milliseconds m_start{0};
};
