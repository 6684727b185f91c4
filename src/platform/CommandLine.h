#pragma once

#include <QStringList>

#include <vector>

/// The arguments of the program, kept from other users. A link that starts the app carries the
/// learner's tokens, and on Linux anyone on the computer can read a process's command line, which
/// is the memory of its argv itself.
class CommandLine
{
public:
    /// Notes where the arguments lie, before the application object takes its own options out of
    /// argv and so loses sight of them.
    CommandLine(int argc, char **argv);

    /// Gives the arguments after the program's name, once the application object has been made,
    /// and blanks them all in the command line. Only the name stays. From then on,
    /// QCoreApplication::arguments() gives empty texts in their place.
    QStringList take();

private:
    std::vector<char *> m_arguments;
};
