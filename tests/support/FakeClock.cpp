/*
 * Keeps a date and an uptime that move only on request, with the pending waits sorted by due time.
 */
#include "FakeClock.h"

#include <QCoreApplication>

#include <algorithm>

using std::chrono::milliseconds;

QDateTime FakeClock::now() const
{
    return m_start.addMSecs(m_uptime.count());
}

void FakeClock::after(milliseconds delay, QObject *context, std::function<void()> action)
{
    m_waits.insert({m_uptime + delay, {context, std::move(action)}});
}

void FakeClock::advance(milliseconds duration)
{
    const milliseconds end = m_uptime + duration;
    // Waits started by events already posted must count from the present, not from the end of the
    // advance.
    QCoreApplication::sendPostedEvents();
    while (!m_waits.empty() && m_waits.begin()->first <= end) {
        const auto due = m_waits.extract(m_waits.begin());
        // In an advance from 0 to 1000 ms, an action at 300 that waits 400 more still runs, at
        // 700.
        m_uptime = due.key();
        if (due.mapped().context)
            due.mapped().action();
        QCoreApplication::sendPostedEvents();
    }
    m_uptime = end;
}

bool FakeClock::isAwaited(const QObject *context) const
{
    return std::ranges::any_of(m_waits,
                               [&](const auto &wait) { return wait.second.context == context; });
}

void FakeClock::setNow(const QDateTime &now)
{
    m_start = now.toUTC().addMSecs(-m_uptime.count());
}
