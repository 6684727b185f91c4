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
    using EndHandler = std::function<void(Ending)>;

    virtual ~Speaker() = default;

    /// Starts a sound over whatever is playing. `handler` is called once, later, unless `context`
    /// is destroyed first; the sound itself plays on without it.
    virtual void play(const Sound &sound, QObject *context = nullptr, EndHandler handler = {}) = 0;

    virtual void stopAll() = 0;
};
