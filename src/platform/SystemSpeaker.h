#pragma once

#include "Speaker.h"

#include <QObject>

/// Plays on the system's default output, each sound through a stream of its own.
/// It does not touch the sound system before the first sound.
class SystemSpeaker final : public Speaker
{
public:
    Serial play(const Sound &sound, QObject *context = nullptr, EndHandler handler = {}) override;
    void stopAll() override;
    void stopUpTo(Serial serial) override;

private:
    Serial m_newest = 0;
    QObject m_retiredSinks; ///< their parent, until it is safe to delete them
    QObject m_playbacks; ///< their parent
};
