/*
 * Reads the memory and the open files of a process from Linux's /proc; a peak covers the time
 * since the last reset.
 */
#include "Meters.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <stdexcept>

namespace {

double statusMegabytes(qint64 process, const QString &field)
{
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    const auto match = QRegularExpression(field + R"(:\s*(\d+) kB)").match(status.readAll());
    // A process that is gone leaves nothing to read and ends here too.
    if (!match.hasMatch())
        throw std::runtime_error("The process to be measured has ended");
    return match.captured(1).toDouble() / 1024;
}

} // namespace

double residentMegabytes(qint64 process)
{
    return statusMegabytes(process, "VmRSS");
}

double peakMegabytes()
{
    return statusMegabytes(getpid(), "VmHWM");
}

void forgetPeakMemory()
{
    constexpr auto resetPeak = "5";
    QFile command("/proc/self/clear_refs");
    // Unbuffered, so that a refusal by the kernel shows in what write() returns.
    if (!command.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || command.write(resetPeak) < 0)
        throw std::runtime_error("Cannot reset the peak of resident memory");
}

int openFileCount()
{
    // The descriptor by which the iterator reads the folder is counted too.
    return int(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}
