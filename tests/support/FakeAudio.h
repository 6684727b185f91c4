#pragma once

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
    void play(const Sound &sound, QObject *context = nullptr, EndHandler handler = {}) override;
    void stopAll() override;

    /// The file names, without folders, of the sounds that are playing, oldest first.
    QStringList playing() const;
    /// The file names of the sounds that were started, which are then forgotten.
    QStringList takePlayed();
    /// Lets the oldest playing sound end by itself. Fails the test if there is none.
    void finish();

    QList<Sound> played;

private:
    struct Playback
    {
        Sound sound;
        QPointer<QObject> context;
        EndHandler handler;

        void end(Ending ending) const;
    };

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
