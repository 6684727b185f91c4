#include "TestPlatform.h"

#include "NetworkHttpClient.h"

FakeRandom::FakeRandom()
    : SystemRandom(1)
{
}

int FakeRandom::below(int bound)
{
    return script.isEmpty() ? SystemRandom::below(bound) : script.takeFirst() % bound;
}

TestPlatform::TestPlatform()
    : TestPlatform(Settings::load().value(), false)
{
}

TestPlatform::TestPlatform(const Settings &settings)
    : TestPlatform(settings, true)
{
}

TestPlatform::TestPlatform(const Settings &settings, bool usesSockets)
    : m_sockets(usesSockets ? std::make_unique<NetworkHttpClient>(clock, settings.caFile) : nullptr)
    , platform{
          .settings = settings,
          .folders = {home.filePath("storage"), home.filePath("documents")},
          .device = {"Linux", "Android test device", "AND 6", QSize(480, 800), 160},
          .clock = clock,
          .random = random,
          .http = usesSockets ? *m_sockets : http,
          .otherApps = otherApps,
          .background = background,
          .speaker = speaker,
          .microphone = microphone,
      }
{
}
