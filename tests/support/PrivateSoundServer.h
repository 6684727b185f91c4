#pragma once

#include "Microphone.h"

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

/// A PulseAudio server for this process, with a speaker that the test listens to and a microphone
/// that it speaks into. Qt connects to a sound server only once, so there is one for the process,
/// and it must be asked for before the first real sound.
class PrivateSoundServer
{
public:
    static PrivateSoundServer &instance();

    /// Says `samples` into the microphone, running the event loop until they have been said.
    void speak(const Samples &samples);

    /// What the speaker has played since the last call, up to this moment.
    Samples takeHeard();
    /// Forgets what has been played, and blocks until the speaker has put out one more block of
    /// samples. Gives its length, which is also the time until the first sample of takeHeard().
    std::chrono::microseconds awaitBlock();
    /// What the speaker plays from now on for `duration`, which it takes as long to play.
    Samples listen(std::chrono::milliseconds duration);
    /// Waits until the speaker has played a tone of `frequency` and, for `quiet` after it, not
    /// that tone. Forgets what has been played up to then.
    void awaitToneEnd(int frequency, std::chrono::milliseconds quiet);
    /// For a long run, in whose memory all that is not taken would pile up.
    void stopListening() { m_ear.close(); }

private:
    PrivateSoundServer();
    ~PrivateSoundServer();

    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_ear;
};
