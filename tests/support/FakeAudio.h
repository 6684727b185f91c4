#pragma once

#include "Clock.h"
#include "Hearing.h"
#include "Speaker.h"

#include <QPointer>
#include <QStringList>

#include <ostream>

void PrintTo(const Sound &sound, std::ostream *out);

/// A speaker on which each sound plays until the test ends it. It reads no file.
class FakeSpeaker final : public Speaker
{
public:
    explicit FakeSpeaker(Clock &clock)
        : m_clock(clock)
    {
    }

    Serial play(const Sound &sound, QObject *context = nullptr, EndHandler handler = {}) override;
    void stopUpTo(Serial serial) override;

    /// The file names, without folders, of the sounds that are playing, oldest first.
    QStringList playing() const;
    /// The file names of the sounds that were started, which are then forgotten.
    QStringList takePlayed();
    /// Lets the oldest playing sound be heard to its end. Its end is told `toldAfter` later on
    /// the clock, as a real output tells it late, or at once. Fails the test if nothing plays.
    void finish(std::chrono::milliseconds toldAfter = {});

    QList<Sound> played;

private:
    struct Playback
    {
        Serial serial;
        Sound sound;
        QPointer<QObject> context;
        EndHandler handler;

        void end(Ending ending, Serial heardBy) const;
    };

    Clock &m_clock;
    Serial m_newest = 0;
    QList<Playback> m_playing;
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
