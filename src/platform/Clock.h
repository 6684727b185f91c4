#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

class QObject;

/// The app's only source of time, so that a test can step through it.
class Clock
{
public:
    virtual ~Clock() = default;

    /// The date and time in UTC.
    virtual QDateTime now() const = 0;

    /// Time since some fixed moment. Unlike now() it never jumps, so it measures durations.
    virtual std::chrono::milliseconds uptime() const = 0;

    /// Runs `action` once from the event loop, unless `context` is destroyed first.
    /// A wait that repeats or can be called off is a Timer.
    virtual void after(std::chrono::milliseconds delay, QObject *context,
                       std::function<void()> action) = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    std::chrono::milliseconds uptime() const override;
    void after(std::chrono::milliseconds delay, QObject *context,
               std::function<void()> action) override;
};
