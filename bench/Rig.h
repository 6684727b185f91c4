#pragma once

#include "TestServer.h"

#include <QProcess>
#include <QTemporaryDir>

/// The local server and a scratch folder. Whatever is measured runs in a child process, so that
/// neither the server nor an earlier measurement has a share in its time or its memory.
/// Every failure is thrown as a std::runtime_error.
class Rig
{
public:
    /// The children's home folder.
    QString home() const { return m_scratch.filePath("home"); }
    void emptyHome() const;

    /// Has make_deck.py make the deck `name` and offers it. Gives the address of its package.
    QString offerDeck(const QString &name);

    /// Starts a program in the home folder. It is killed when it goes out of scope.
    std::shared_ptr<QProcess> start(const QString &program, const QStringList &arguments = {});
    /// Runs a program to its end, serving its requests meanwhile, and gives its output.
    QByteArray run(const QString &program, const QStringList &arguments);
    /// Runs a trial of trial/Trials.h in an empty home folder, and gives its report.
    QByteArray runTrial(const QString &name);

private:
    QTemporaryDir m_scratch;
    TestServer m_server;
};
