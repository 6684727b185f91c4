#pragma once

#include "AppDriver.h"

/// The app in the hands of a learner who has just signed in. It keeps its files where the program
/// would. Its clock moves on by itself only while something is being timed.
class Learner
{
public:
    /// In milliseconds.
    struct Timing
    {
        double total = 0;
        double longestTurn = 0; ///< of the event loop
    };

    explicit Learner(TestPlatform::Audio audio = TestPlatform::Audio::Fake);

    /// Unlike the driver's tap, it spends no time on looking around.
    void tapAtOnce(const QQuickItem *item) const;
    /// Taps `item` and runs the event loop until `isDone`, which is asked every millisecond.
    Timing timeTap(QQuickItem *item, const std::function<bool()> &isDone);
    /// The milliseconds from a tap on `item` to the first frame that shows `target`.
    double timeTapUntilShown(QQuickItem *item, const QString &target);
    /// Lets real time pass.
    void rest(std::chrono::milliseconds duration);

    TestPlatform world;
    AppDriver app{world};

private:
    Timing time(const std::function<void()> &action, const std::function<bool()> &isDone);
};
