#pragma once

#include "FakeAudio.h"
#include "FakeClock.h"
#include "FakeHttp.h"
#include "OtherApps.h"
#include "Platform.h"
#include "Random.h"
#include "SystemMicrophone.h"
#include "SystemSpeaker.h"

#include <QTemporaryDir>

class FakeOtherApps final : public OtherApps
{
public:
    void openUrl(const QString &address) override { opened << address; }
    bool isInstalled(const QString &id) const override { return installed.contains(id); }

    QStringList installed;
    QStringList opened;
};

/// The numbers in `script` first, then the same pseudo-random ones in every run.
class FakeRandom final : public SystemRandom
{
public:
    FakeRandom();
    int below(int bound) override;

    QList<int> script;
};

/// An outside world made of fakes, with folders that vanish when the test ends.
class TestPlatform
{
public:
    /// Real sound goes through the PrivateSoundServer, not through `speaker` and `microphone`.
    enum class Audio { Fake, Real };

    /// Requests go to `http`.
    TestPlatform();
    /// Requests go over real sockets, to the servers that `settings` name.
    explicit TestPlatform(const Settings &settings, Audio audio = Audio::Fake);
    Q_DISABLE_COPY_MOVE(TestPlatform)

    QTemporaryDir home;
    FakeClock clock;
    FakeRandom random;
    FakeHttp http{clock};
    FakeOtherApps otherApps;
    FakeSpeaker speaker{clock};
    FakeMicrophone microphone;

private:
    TestPlatform(const Settings &settings, bool usesSockets, Audio audio);

    std::unique_ptr<HttpClient> m_sockets;
    SystemSpeaker m_realSpeaker;
    SystemMicrophone m_realMicrophone;

public:
    Platform platform;
    QObject background; ///< last, so that its children go before what they use
};
