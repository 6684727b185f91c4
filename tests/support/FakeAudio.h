#pragma once

#include "Clock.h"
#include "Hearing.h"
#include "Speaker.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <ostream>

void PrintTo(const Sound &sound, std::ostream *out);
void PrintTo(Speaker::Ending ending, std::ostream *out);

/// A speaker on which each sound plays until the test ends it. It reads no file. As a real
/// output does, it may tell of a sound's end only a while after the sound has been heard out.
class FakeSpeaker final : public Speaker
{
public:
    explicit FakeSpeaker(Clock &clock)
        : m_clock(clock)
    {
    }

    Serial play(const Sound &sound, QObject *context = nullptr, EndHandler handler = {}) override;
    void stopAll() override;
    void stopUpTo(Serial serial) override;

    /// The file names, without folders, of the sounds that are still heard, oldest first.
    QStringList playing() const;
    /// The file names of the sounds that were started, which are then forgotten.
    QStringList takePlayed();
    /// Lets the oldest sound that is still heard be heard to its end. Its end is told `toldAfter`
    /// later on the clock, after the quiet that follows it, or at once. Fails the test if no sound
    /// is heard.
    void finish(std::chrono::milliseconds toldAfter = {});
    /// Lets every sound that is still heard be heard to its end at the same moment. Their ends are
    /// told from the event loop in the order in which the sounds started: while the first end is
    /// handled, the others are on their way.
    void finishTogether();

    QList<Sound> played;

private:
    struct Playback
    {
        Serial serial;
        Sound sound;
        QPointer<QObject> context;
        EndHandler handler;
        Serial heardBy = 0; ///< 0 while it is heard
    };
    void end(Serial serial);
    void tell(const Playback &playback, Ending ending);

    Clock &m_clock;
    QObject m_waits; ///< the context of the clock's waits for ends
    Serial m_newest = 0;
    QList<Playback> m_playing; ///< also those in the quiet after them
    /// How often all sounds have been stopped, which the ends on their way look at.
    std::shared_ptr<int> m_stops = std::make_shared<int>(0);
};

/// A microphone that hears only what the test says.
class FakeMicrophone final : public Microphone
{
public:
    std::unique_ptr<MicrophoneStream> open() override;

    bool isOpen() const { return !m_stream.isNull(); }
    /// What is said into a closed microphone is lost.
    void speak(const Samples &samples = tone(std::chrono::milliseconds(300)));

private:
    class Stream;

    QPointer<MicrophoneStream> m_stream;
};
