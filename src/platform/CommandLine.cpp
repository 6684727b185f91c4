#include "CommandLine.h"

#include <QCoreApplication>

#include <cstring>

CommandLine::CommandLine(int argc, char **argv)
    : m_arguments(argv, argv + argc)
{
}

QStringList CommandLine::take()
{
    // Read before the wiping, since Qt reads argv again for every call.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (std::size_t i = 1; i < m_arguments.size(); ++i)
        std::memset(m_arguments[i], 0, std::strlen(m_arguments[i]));
    return arguments;
}
