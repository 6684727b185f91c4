/*
 * Signs a learner in and times what the app does while its event loop runs. The timings go through
 * time(), which runs an action in a local loop and aims at a beat every millisecond: a beat notes
 * the time, asks whether the goal is reached and moves the app's clock on to match.
 * timeTapUntilShown() also listens to the window's frames. An app that does not get there in two
 * minutes ends in an exception.
 */
#include "Learner.h"

#include "Meters.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr double patienceMilliseconds = 120'000;

} // namespace

Learner::Learner(TestPlatform::Audio audio)
    : world(Settings::load(qEnvironmentVariable("VOCAMO_CONFIG")).value(), audio)
{
    world.platform.folders = Folders::standard();
    world.clock.setNow(QDateTime::currentDateTimeUtc());
    app.start();
    app.submitLogin("demo", "vocamo");
    app.item("VocamoDeckView");
}

void Learner::tapAtOnce(const QQuickItem *item) const
{
    const QPointF middle = item->mapToScene(item->boundingRect().center());
    QTest::mouseClick(app.window(), Qt::LeftButton, {}, middle.toPoint());
}

Learner::Timing Learner::timeTap(QQuickItem *item, const std::function<bool()> &isDone)
{
    return time([&] { tapAtOnce(item); }, isDone);
}

double Learner::timeTapUntilShown(QQuickItem *item, const QString &target)
{
    std::optional<quint64> firstFrame; ///< the first that shows `target`
    double looking = 0;
    std::optional<double> total;
    const Stopwatch sinceTap;

    const FrameCounter &frames = app.frames();
    // Declared after the variables that the handlers write, so the connections are cut before
    // these go.
    const QObject context;
    // On the window's thread, just before it has a frame synchronised.
    QObject::connect(app.window(), &QQuickWindow::afterAnimating, &context, [&] {
        const Stopwatch look;
        if (!firstFrame && app.find(target))
            firstFrame = frames.nextFrame();
        // The search for the target is the bench's work, not the app's: 80 ms with 6 ms of looking
        // count as 74.
        looking += look.milliseconds();
    });
    QObject::connect(&frames, &FrameCounter::shown, &context, [&](quint64 frame) {
        if (firstFrame && frame >= *firstFrame && !total)
            total = sinceTap.milliseconds() - looking;
    });
    timeTap(item, [&] { return total.has_value(); });
    // Has a value here, since time() throws if the wait has run out.
    return *total;
}

void Learner::rest(std::chrono::milliseconds duration)
{
    const QDeadlineTimer end(duration);
    time([] {}, [&] { return end.hasExpired(); });
}

Learner::Timing Learner::time(const std::function<void()> &action,
                              const std::function<bool()> &isDone)
{
    const std::chrono::milliseconds clockAtStart = world.clock.uptime();
    const Stopwatch stopwatch;
    Timing timing;

    // A turn of the event loop is seen as the gap that it leaves between two beats.
    QEventLoop loop;
    QTimer heart;
    heart.setTimerType(Qt::PreciseTimer);
    heart.callOnTimeout([&] {
        const double now = stopwatch.milliseconds();
        // On the right, timing.total still holds the beat before: beats at 10, 11 and 41 ms give a
        // longest turn of 30.
        timing = {.total = now, .longestTurn = std::max(timing.longestTurn, now - timing.total)};
        if (isDone() || now > patienceMilliseconds) {
            heart.stop();
            loop.quit();
        }
        // With the clock at 5000 at the start and at 5010 now, 12.7 ms on the stopwatch advance it
        // by 2.
        world.clock.advance(clockAtStart + std::chrono::milliseconds(qint64(now))
                            - world.clock.uptime());
    });
    heart.start(1ms);
    // Queued, so that the action runs inside the loop and its own duration counts as part of a
    // turn.
    QMetaObject::invokeMethod(&loop, action, Qt::QueuedConnection);
    loop.exec();

    if (timing.total > patienceMilliseconds)
        throw std::runtime_error("The app got no further than: "
                                 + app.texts().join(" | ").toStdString());
    return timing;
}
