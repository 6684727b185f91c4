#pragma once

#include "FakeAudio.h"
#include "FakeClock.h"
#include "FakeHttp.h"
#include "OtherApps.h"
#include "Platform.h"
#include "Random.h"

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
    /// Requests go to `http`.
    TestPlatform();
    /// Requests go over real sockets, to the servers that `settings` name.
    explicit TestPlatform(const Settings &settings);
    Q_DISABLE_COPY_MOVE(TestPlatform)

    QTemporaryDir home;
    FakeClock clock;
    FakeRandom random;
    FakeHttp http;
    FakeOtherApps otherApps;
    FakeSpeaker speaker;
    FakeMicrophone microphone;

private:
    TestPlatform(const Settings &settings, bool usesSockets);

    std::unique_ptr<HttpClient> m_sockets;

public:
    Platform platform;
    QObject background; ///< last, so that its children go before what they use
};
