/*
 * Starts Xvfb as a child process, learns through a pipe which display it took, and publishes that
 * in DISPLAY; the destructor ends the child and reaps it.
 */
#include "PrivateDisplay.h"

#include <QFile>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateDisplay::PrivateDisplay()
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        qFatal("Cannot make a pipe for Xvfb");
    const auto [readEnd, writeEnd] = ends;

    m_server = fork();
    if (m_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // also when the test crashes
        close(STDERR_FILENO); // it reports every display number that is taken
        // open() takes the lowest free descriptor, so with 0 and 1 in use this becomes the new
        // stderr.
        open("/dev/null", O_WRONLY);
        execlp("Xvfb", "Xvfb", "-displayfd", QByteArray::number(writeEnd).constData(), "-screen",
               "0", "1700x1700x24", "-nolisten", "tcp", "-noreset", nullptr);
        _exit(1);
    }
    // Otherwise this process would itself keep the pipe open, and readLine() would hang if Xvfb
    // died without answering.
    close(writeEnd);

    // Xvfb writes its display number once it accepts clients.
    QFile answer;
    answer.open(readEnd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    const QByteArray number = answer.readLine(16).trimmed();
    if (number.isEmpty())
        qFatal("Cannot start Xvfb");
    qputenv("DISPLAY", ':' + number);
}

PrivateDisplay::~PrivateDisplay()
{
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}
