#pragma once

#include <QElapsedTimer>

#include <unistd.h>

class Stopwatch
{
public:
    Stopwatch() { m_timer.start(); }

    double milliseconds() const { return double(m_timer.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer m_timer;
};

double residentMegabytes(qint64 process = getpid());

/// The most that this process has held since forgetPeakMemory().
double peakMegabytes();
void forgetPeakMemory();

int openFileCount();
