#include "Timer.h"

#include "Clock.h"

Timer::Timer(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void Timer::startOnce(std::chrono::milliseconds delay)
{
    start(delay, false);
}

void Timer::startRepeating(std::chrono::milliseconds interval)
{
    start(interval, true);
}

void Timer::stop()
{
    m_wait.reset();
}

bool Timer::isActive() const
{
    return m_wait != nullptr;
}

void Timer::start(std::chrono::milliseconds interval, bool repeats)
{
    m_wait = std::make_unique<QObject>();
    m_clock.after(interval, m_wait.get(), [this, interval, repeats] {
        if (repeats)
            start(interval, true);
        else
            stop();
        emit timeout();
    });
}
