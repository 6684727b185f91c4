#pragma once

#include "Clock.h"
#include "DesktopApps.h"
#include "NetworkHttpClient.h"
#include "Platform.h"
#include "Random.h"
#include "SystemMicrophone.h"
#include "SystemSpeaker.h"

/// Owns the real facilities of a Linux desktop.
class DesktopPlatform
{
public:
    explicit DesktopPlatform(const Settings &settings);
    Q_DISABLE_COPY_MOVE(DesktopPlatform)

    const Platform &platform() const { return m_platform; }

    /// The constructor does this. A measurement on another platform must do it too.
    static void tuneCLibrary();

private:
    SystemClock m_clock;
    SystemRandom m_random;
    NetworkHttpClient m_http;
    DesktopApps m_otherApps;
    SystemSpeaker m_speaker;
    SystemMicrophone m_microphone;
    Platform m_platform;
    QObject m_background; ///< last, so that its children go before what they use
};
