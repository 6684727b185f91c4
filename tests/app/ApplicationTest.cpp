/*
 * Covers the way from a program start to the view. DPISetter picks a density, parseHandOffUrl()
 * reads the link given at the start, Invocations lets one instance run per storage folder and
 * passes the arguments of later starts to it, and the application keeps such a hand-off or acts on
 * it. The Application tests move a test clock by hand, and call settle() before they judge whether
 * a view was replaced.
 */
#include "AppDriver.h"
#include "DPISetter.h"
#include "HandOffUrl.h"
#include "Invocations.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

TEST(DPISetter, ChoosesTheDensityClass)
{
    // The density alone doesn't decide: 480 gives 160 on the Mac and 320 on the screen of 1080 by
    // 1920, while 320 on the one of 2560 by 1600 gives 480.
    const struct
    {
        const char *system;
        QSize screen;
        double dpi;
        int expected;
    } cases[] = {
        {"Mac OS 14", {2880, 1800}, 480, 160}, {"Linux", {1920, 1200}, 224, 240},
        {"Linux", {2560, 1600}, 320, 480},     {"Linux", {1080, 1920}, 480, 320},
        {"Linux", {720, 1280}, 319, 160},      {"Linux", {480, 800}, 240, 240},
        {"Linux", {640, 960}, 326, 320},       {"Linux", {320, 480}, 163, 160},
    };
    for (const auto &[system, screen, dpi, expected] : cases) {
        const Device device{.operatingSystem = system, .screenSize = screen, .screenDpi = dpi};
        EXPECT_EQ(DPISetter::runtimeDPI(device), expected) << system << ' ' << dpi;
    }
}

TEST(HandOffUrl, GivesOnlyAJsonObjectOfItsOwnScheme)
{
    const QJsonObject expected{{"type", "TVK"}, {"username", "a+b=c ก"}};
    // Other parameters such as x=1 are passed over. In the value, %2B becomes a plus, a bare plus
    // becomes a space and the three bytes %E0%B8%81 become one Thai letter.
    EXPECT_EQ(parseHandOffUrl("tarvik-vocamo://x=1&vars=%7B%22type%22%3A%22TVK%22%2C"
                              "%22username%22%3A%22a%2Bb=c+%E0%B8%81%22%7D"),
              expected);

    for (const char *url : {"", "other://vars={}", "tarvik-vocamo://", "tarvik-vocamo://v={}",
                            "tarvik-vocamo://vars={", "tarvik-vocamo://vars=5"})
        EXPECT_FALSE(parseHandOffUrl(url)) << url;
}

namespace {

using Claim = Invocations::Claim;

int modeOf(const QString &path)
{
    struct stat status = {};
    // The mask drops the file type and keeps the permission bits; the -1 for a failed stat()
    // equals none of the expected modes.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

/// While it lives, later starts look for sockets in a runtime folder of their own, as from a
/// terminal under su or a second login.
class OtherRuntimeFolder
{
public:
    OtherRuntimeFolder()
        : m_earlier(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
    }
    // The environment belongs to the whole process, so it is put back here, before m_folder
    // removes the folder it points to.
    ~OtherRuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_earlier); }
    Q_DISABLE_COPY_MOVE(OtherRuntimeFolder)

private:
    QTemporaryDir m_folder;
    QByteArray m_earlier;
};

} // namespace

TEST(Invocations, ALaterStartReachesTheRunningInstanceOfItsFolder)
{
    const QTemporaryDir home;
    Invocations running(home.filePath("one"));
    const QSignalSpy invoked(&running, &Invocations::invoked);
    ASSERT_EQ(running.listen(), Claim::Running);
    EXPECT_EQ(Invocations(home.filePath("two")).listen(), Claim::Running);

    Invocations later(home.filePath("one"));
    ASSERT_EQ(later.listen(), Claim::HeldElsewhere);
    ASSERT_TRUE(later.forward({"tarvik-vocamo://vars={}"}));

    ASSERT_TRUE(eventually([&] { return !invoked.isEmpty(); }));
    EXPECT_EQ(invoked[0][0], QStringList{"tarvik-vocamo://vars={}"});
}

TEST(Invocations, TheLockLiesInPrivateStorageWhateverTheRuntimeFolder)
{
    const QTemporaryDir home;
    const QString storage = home.filePath("storage");
    Invocations running(storage);
    const QSignalSpy invoked(&running, &Invocations::invoked);
    ASSERT_EQ(running.listen(), Claim::Running);
    EXPECT_EQ(modeOf(storage), 0700);
    EXPECT_EQ(modeOf(storage + "/instance.lock"), 0600);

    // Set once the first instance listens, whose socket therefore lies in the earlier folder. The
    // later start still finds the lock, as that lies in the storage, but can't reach the socket.
    const OtherRuntimeFolder elsewhere;
    Invocations later(storage);
    ASSERT_EQ(later.listen(), Claim::HeldElsewhere);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(later.forward({"tarvik-vocamo://vars={}"}));
    EXPECT_LT(waited.elapsed(), 1000) << "gives up at once, as the socket is out of its sight";

    settle();
    EXPECT_TRUE(invoked.isEmpty());
}

TEST(Invocations, AFolderIsFreeAgainOnceItsInstanceHasGone)
{
    const QTemporaryDir home;
    auto first = std::make_unique<Invocations>(home.path());
    ASSERT_EQ(first->listen(), Claim::Running);
    ASSERT_EQ(Invocations(home.path()).listen(), Claim::HeldElsewhere);

    // The claim ends with its object, so destroying the instance is enough to let the next one
    // run.
    first.reset();
    EXPECT_EQ(Invocations(home.path()).listen(), Claim::Running);
}

TEST(Invocations, NoInstanceRunsOnAStorageThatCannotBeLocked)
{
    const QTemporaryDir home;
    // A path below a plain file can't be created even by root, so the claim fails whoever runs the
    // test.
    writeFile(home.filePath("file"), "");
    Invocations start(home.filePath("file/storage"));
    EXPECT_EQ(start.listen(), Claim::Failed);
    EXPECT_THAT(start.errorString().toStdString(), testing::HasSubstr("file/storage"));
}

TEST(Application, ShowsTheLaunchImageForASecondAndKeepsAnEarlyHandOff)
{
    TestPlatform world;
    AppDriver app(world);
    app.launch({R"(tarvik-vocamo://vars={"type":"other"})"});
    // Waits until the application has asked the clock for its delay, so that the 999 ms and the 1
    // ms below add up to exactly the second.
    ASSERT_TRUE(eventually([&] { return world.clock.isAwaited(&app.application()); }));

    app.wait(999ms);
    app.screenshot("launch");
    EXPECT_TRUE(app.find("launchImage"));
    // A broken hand-off must not clear the one kept from the launch.
    app.application().invoke({"tarvik-vocamo://vars=broken"});
    EXPECT_EQ(app.shareData().externalObject.value(), QJsonObject({{"type", "other"}}));

    app.wait(1ms);
    EXPECT_FALSE(app.find("launchImage"));
    EXPECT_TRUE(app.application().navigator()->currentItem());
}

TEST(Application, OnlyAWellFormedHandOffReplacesTheView)
{
    TestPlatform world;
    AppDriver app(world);
    app.start();
    // A QPointer turns null when its object is destroyed, which is how the test tells a replaced
    // view from a kept one.
    const QPointer view = app.application().navigator()->currentItem();

    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(app.window(), &back);
    EXPECT_TRUE(back.isAccepted());
    app.application().invoke({});
    app.application().invoke({"tarvik-vocamo://vars=broken"});
    settle();
    EXPECT_TRUE(view);

    app.application().invoke({"tarvik-vocamo://vars={}"});
    settle();
    EXPECT_FALSE(view);
}
