/*
 * Assembles the Platform that the tested code is given, from fakes or, where a test asks for it,
 * from real sockets and real sound. Both public constructors end in the private one, which makes
 * that choice.
 */
#include "TestPlatform.h"

#include "NetworkHttpClient.h"

FakeRandom::FakeRandom()
    : SystemRandom(1)
{
}

int FakeRandom::below(int bound)
{
    // A scripted 7 under a bound of 5 gives 2 and is used up.
    return script.isEmpty() ? SystemRandom::below(bound) : script.takeFirst() % bound;
}

TestPlatform::TestPlatform()
    : TestPlatform(Settings::load().value(), false, Audio::Fake)
{
}

TestPlatform::TestPlatform(const Settings &settings, Audio audio)
    : TestPlatform(settings, true, audio)
{
}

// Members are built in the order of their declaration: m_sockets exists when `platform` is filled,
// but `background` does not yet, so nothing may be called on it here.
TestPlatform::TestPlatform(const Settings &settings, bool usesSockets, Audio audio)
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
          .speaker = audio == Audio::Real ? static_cast<Speaker &>(m_realSpeaker) : speaker,
          .microphone =
              audio == Audio::Real ? static_cast<Microphone &>(m_realMicrophone) : microphone,
      }
{
}
