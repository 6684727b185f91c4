/*
 * Checks Timer by exact steps of a FakeClock, then the real SystemClock, where a context or a
 * timer is destroyed while callbacks are still due.
 */
#include "Timer.h"
#include "FakeClock.h"
#include "Testing.h"

#include <QSignalSpy>

TEST(Timer, RepeatsUntilStoppedAndStartsOver)
{
    FakeClock clock;
    Timer timer(clock);
    const QSignalSpy ticks(&timer, &Timer::timeout);

    timer.startRepeating(10ms);
    clock.advance(35ms);
    EXPECT_EQ(ticks.size(), 3);

    // Starting again replaces the repeat; otherwise its ticks from 40 ms on would raise the count
    // of 3.
    timer.startOnce(100ms);
    clock.advance(99ms);
    EXPECT_EQ(ticks.size(), 3);
    clock.advance(1s);
    EXPECT_EQ(ticks.size(), 4);
    EXPECT_FALSE(timer.isActive());
}

TEST(SystemClock, NeverFiresIntoAContextThatIsGone)
{
    SystemClock clock;
    auto gone = std::make_unique<QObject>();
    clock.after(1ms, gone.get(), [] { FAIL(); });
    gone.reset();

    auto timer = std::make_unique<Timer>(clock);
    const QObject context;
    int ticks = 0;
    QObject::connect(timer.get(), &Timer::timeout, &context, [&] {
        if (++ticks == 3)
            timer.reset();
    });
    // Three ticks of 2 ms also give the dropped 1 ms callback time to fire.
    timer->startRepeating(2ms);
    EXPECT_TRUE(eventually([&] { return !timer; }));
}
