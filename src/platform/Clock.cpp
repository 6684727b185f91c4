#include "Clock.h"

#include <QTimer>

using namespace std::chrono;

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

milliseconds SystemClock::uptime() const
{
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

void SystemClock::after(milliseconds delay, QObject *context, std::function<void()> action)
{
    // As a child of the context, the timer is freed with it rather than at the end of the wait.
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    const auto fire = [timer, action = std::move(action)] {
        timer->setParent(nullptr); // the action may destroy the context
        timer->deleteLater();
        action();
    };
    timer->callOnTimeout(timer, fire);
    timer->start(delay);
}
