#pragma once

#include <QString>

#include <functional>

class QObject;

struct Sound
{
    QString file; ///< an MP3 on disk or under ":/"
    int loops = 1; ///< plays back to back; fewer than one count as one
    double volume = 1;

    bool operator==(const Sound &) const = default;
};

/// The sound output that the whole app shares.
class Speaker
{
public:
    enum class Ending {
        Finished, ///< heard to its end, or it cannot be decoded, or there is no output device
        Stopped,
    };
    /// A speaker numbers the sounds that it starts 1, 2, 3 and so on.
    using Serial = quint64;
    /// `heardBy` is the serial of the newest sound that had started when a finished sound was
    /// heard to its end, which the output makes known only a while later. It is 0 for a stopped
    /// sound.
    using EndHandler = std::function<void(Ending ending, Serial heardBy)>;

    virtual ~Speaker() = default;

    /// Starts a sound over whatever is playing, and gives its serial. `handler` is called once,
    /// later, unless `context` is destroyed first; the sound itself plays on without it.
    virtual Serial play(const Sound &sound, QObject *context = nullptr,
                        EndHandler handler = {}) = 0;

    /// Ends every sound, as the app asks. Each is told as stopped unless its handler has been
    /// called already: also one that has been heard to its end, in the quiet after it or with its
    /// end on the way.
    virtual void stopAll() = 0;

    /// Clears away what is left once a step of a sequence has finished: ends the sounds up to
    /// `serial`, and spares those that started after it. A sound that has been heard to its end is
    /// told as finished.
    virtual void stopUpTo(Serial serial) = 0;
};
