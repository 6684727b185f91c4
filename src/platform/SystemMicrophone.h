#pragma once

#include "Microphone.h"

/// Listens to the system's default input. It does not touch the sound system before open().
class SystemMicrophone final : public Microphone
{
public:
    std::unique_ptr<MicrophoneStream> open() override;

private:
    QObject m_sources; ///< their parent
};
