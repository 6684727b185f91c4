#pragma once

#include "Clock.h"

#include <QObject>
#include <QPointer>

#include <map>

/// A clock that stands still until a test moves it. It starts on Wednesday 11 June 2025, 09:00 UTC.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override;
    std::chrono::milliseconds uptime() const override { return m_uptime; }
    void after(std::chrono::milliseconds delay, QObject *context,
               std::function<void()> action) override;

    /// Lets time pass, running each wait that ends on the way at its own moment.
    void advance(std::chrono::milliseconds duration);

    /// Sets the date and time, as a user would in the system's settings. No wait ends.
    void setNow(const QDateTime &now);

    /// Whether a wait with this context is pending.
    bool isAwaited(const QObject *context) const;

private:
    struct Wait
    {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    QDateTime m_start{QDate(2025, 6, 11), QTime(9, 0), Qt::UTC};
    std::chrono::milliseconds m_uptime{0};
    std::multimap<std::chrono::milliseconds, Wait> m_waits;
};
