#pragma once

#include <QObject>

#include <chrono>
#include <memory>

class Clock;

/// A QTimer that runs on the platform's clock. Starting a running timer starts it over.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(Clock &clock, QObject *parent = nullptr);

    void startOnce(std::chrono::milliseconds delay);
    void startRepeating(std::chrono::milliseconds interval);
    void stop();
    bool isActive() const;

signals:
    void timeout();

private:
    void start(std::chrono::milliseconds interval, bool repeats);

    Clock &m_clock;
    std::unique_ptr<QObject> m_wait; ///< the context of the pending wait
};
