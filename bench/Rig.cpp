/*
 * Runs programs as child processes that see a scratch home folder and the settings of the local
 * server. start() sets up the environment and ties the child's life to its handle; run() builds on
 * it and waits for the end, and offerDeck() and runTrial() build on run(). The home folder lasts
 * from one start to the next until emptyHome() clears it.
 */
#include "Rig.h"

#include "Json.h"
#include "Testing.h"

#include <QEventLoop>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

void Rig::emptyHome() const
{
    // removeRecursively() also succeeds where there is no folder yet, so this works before the
    // first start.
    if (!QDir(home()).removeRecursively() || !QDir().mkdir(home()))
        throw std::runtime_error("Cannot empty " + home().toStdString());
}

QString Rig::offerDeck(const QString &name)
{
    const QString package = m_scratch.filePath(name + ".zip");
    const QByteArray card = run(PYTHON_PROGRAM, {DECK_SCRIPT, name, SAMPLE_DECKS_FOLDER, package});
    m_server.addDeck(Json::parseObject(card).value(), package);
    return m_server.settings().apiBase + "decks/" + name + ".zip";
}

std::shared_ptr<QProcess> Rig::start(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.insert(name, home());
    // The caches of fonts and shaders are kept, as they are between two starts on a device.
    for (const char *name : {"XDG_CACHE_HOME", "TMPDIR"})
        environment.insert(name, m_scratch.path());
    environment.insert("VOCAMO_CONFIG", m_server.settingsFile());

    const std::shared_ptr<QProcess> process(new QProcess, [](QProcess *ending) {
        ending->kill();
        ending->waitForFinished();
        delete ending;
    });
    // Does nothing if the folder exists, which keeps what an earlier program left in it.
    QDir().mkdir(home());
    process->setWorkingDirectory(home());
    process->setProcessEnvironment(environment);
    // The deleter above runs only while this process lives; if it dies, the kernel kills the
    // child.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start(program, arguments);
    if (!process->waitForStarted())
        throw std::runtime_error("Cannot start " + program.toStdString());
    return process;
}

QByteArray Rig::run(const QString &program, const QStringList &arguments)
{
    const std::shared_ptr<QProcess> process = start(program, arguments);
    QEventLoop loop;
    QObject::connect(process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
    // Waiting in an event loop, not in waitForFinished(), lets this process answer the child
    // meanwhile.
    loop.exec();

    const QByteArray output = process->readAllStandardOutput();
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
        const QString failure = QString("%1 %2 failed:\n").arg(program, arguments.join(u' '));
        throw std::runtime_error(
            (failure + output + process->readAllStandardError()).toStdString());
    }
    return output;
}

QByteArray Rig::runTrial(const QString &name)
{
    emptyHome();
    return run(TRIAL_PROGRAM, {name});
}
