#include "AppDriver.h"
#include "DPISetter.h"
#include "HandOffUrl.h"
#include "Invocations.h"

#include <QKeyEvent>
#include <QSignalSpy>

TEST(DPISetter, ChoosesTheDensityClass)
{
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
    EXPECT_EQ(parseHandOffUrl("tarvik-vocamo://x=1&vars=%7B%22type%22%3A%22TVK%22%2C"
                              "%22username%22%3A%22a%2Bb=c+%E0%B8%81%22%7D"),
              expected);

    for (const char *url : {"", "other://vars={}", "tarvik-vocamo://", "tarvik-vocamo://v={}",
                            "tarvik-vocamo://vars={", "tarvik-vocamo://vars=5"})
        EXPECT_FALSE(parseHandOffUrl(url)) << url;
}

TEST(Invocations, ALaterStartReachesTheRunningInstanceOfItsFolder)
{
    Invocations running("/storage/one");
    const QSignalSpy invoked(&running, &Invocations::invoked);
    ASSERT_TRUE(running.listen());
    EXPECT_TRUE(Invocations("/storage/two").listen());

    Invocations later("/storage/one");
    ASSERT_FALSE(later.listen());
    ASSERT_TRUE(later.forward({"tarvik-vocamo://vars={}"}));

    ASSERT_TRUE(eventually([&] { return !invoked.isEmpty(); }));
    EXPECT_EQ(invoked[0][0], QStringList{"tarvik-vocamo://vars={}"});
}

TEST(Invocations, AFolderIsFreeAgainOnceItsInstanceHasGone)
{
    auto first = std::make_unique<Invocations>("/storage/three");
    ASSERT_TRUE(first->listen());
    ASSERT_FALSE(Invocations("/storage/three").listen());

    first.reset();
    EXPECT_TRUE(Invocations("/storage/three").listen());
}

TEST(Application, ShowsTheLaunchImageForASecondAndKeepsAnEarlyHandOff)
{
    TestPlatform world;
    AppDriver app(world);
    app.launch({R"(tarvik-vocamo://vars={"type":"other"})"});
    ASSERT_TRUE(eventually([&] { return world.clock.isAwaited(&app.application()); }));

    app.wait(999ms);
    app.screenshot("launch");
    EXPECT_TRUE(app.find("launchImage"));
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
