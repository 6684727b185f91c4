#include "DesktopPlatform.h"

DesktopPlatform::DesktopPlatform(const Settings &settings)
    : m_http(m_clock, settings.caFile)
    , m_platform{
          .settings = settings,
          .folders = Folders::standard(),
          .device = Device::current(),
          .clock = m_clock,
          .random = m_random,
          .http = m_http,
          .otherApps = m_otherApps,
          .background = m_background,
          .speaker = m_speaker,
          .microphone = m_microphone,
      }
{
    nameTimeZone();
}

void DesktopPlatform::nameTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}
