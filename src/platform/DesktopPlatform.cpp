#include "DesktopPlatform.h"

#include <malloc.h>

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
    tuneCLibrary();
}

void DesktopPlatform::tuneCLibrary()
{
    // Without TZ, the C library looks at this file again for every date that it converts. Opening
    // a deck package converts one for each of thousands of entries, and the screen would stutter.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");

    // Left to adapt this threshold, it would keep the memory of every large picture once freed.
    constexpr int largeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}
