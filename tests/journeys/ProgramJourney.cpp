/*
 * Starts the real executable as a child process and judges it from outside: by its exit code, its
 * error output, the requests that reach the test's server and what /proc shows of it. run() points
 * the child's home and data folders at the test's folder, so two starts in one test share storage.
 * Where a second start is tested, the first must have written its session file before, since that
 * shows it is up. The remaining tests cover the blanked command line and starts that must fail.
 */
#include "Journey.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Runs the real program, with the test's folder as its home.
class ProgramJourney : public Journey
{
protected:
    // The child uses the system's clock, so the test's clock has to agree with it.
    ProgramJourney() { world.clock.setNow(QDateTime::currentDateTimeUtc()); }

    /// Killed when it goes out of scope.
    std::unique_ptr<QProcess> run(const QString &settingsFile, const QStringList &arguments = {},
                                  const QString &runtimeFolder = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            environment.insert(name, world.home.path());
        environment.insert("VOCAMO_CONFIG", settingsFile);
        // Without a folder given, the child inherits the test's own runtime folder.
        if (!runtimeFolder.isEmpty())
            environment.insert("XDG_RUNTIME_DIR", runtimeFolder);

        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(VOCAMO_PROGRAM, arguments);
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    static int exitCode(const QProcess &process)
    {
        EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }, 60s));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return process.exitCode();
    }

    bool hasSession() const
    {
        return QDirIterator(world.home.path(), {"sessionDB_*.db"}, QDir::Files,
                            QDirIterator::Subdirectories)
            .hasNext();
    }

    /// Whether the process has a session file open at this moment.
    static bool holdsSession(const QProcess &process)
    {
        // Linux lists a process's open files here as links. Pipes and sockets are listed too, but
        // their targets don't match the name. After the process ends its id is 0, the folder
        // doesn't exist and the answer is false.
        const QDir descriptors(QString("/proc/%1/fd").arg(process.processId()));
        const QFileInfoList links = descriptors.entryInfoList(QDir::Files | QDir::System);
        return std::ranges::any_of(links, [](const QFileInfo &link) {
            return QFileInfo(link.symLinkTarget()).fileName().startsWith("sessionDB_");
        });
    }

    /// Waits for a start that must end soon, and tells whether it had a session file open on the
    /// way.
    static bool opensSessionBeforeItEnds(const QProcess &process)
    {
        bool opened = false;
        EXPECT_TRUE(eventually(
            [&] {
                // A hit is kept, because the file may be closed again by the next look.
                opened = opened || holdsSession(process);
                return process.state() == QProcess::NotRunning;
            },
            20s));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return opened;
    }
};

} // namespace

TEST_F(ProgramJourney, ASecondStartHandsItsAddressToTheRunningApp)
{
    const auto first = run(server.settingsFile());
    // Without this wait, the two starts could race for the role of the running app.
    ASSERT_TRUE(eventually([&] { return hasSession(); }, 60s));

    const auto second = run(server.settingsFile(), {orvaneHandOff(Accounts::second)});
    EXPECT_EQ(exitCode(*second), EXIT_SUCCESS);

    ASSERT_TRUE(eventually([&] { return !server.requests("getHistoryAll").isEmpty(); }, 60s));
    // Two starts but one sign-in: the address was used once, and the second process only passed it
    // on.
    EXPECT_EQ(server.requests("signin_by_token").size(), 1);
    EXPECT_EQ(server.requests("getHistoryAll").first().fields["user_id"], Accounts::second.id);
    EXPECT_EQ(first->state(), QProcess::Running);
    // Asks for an orderly end; the destructor would kill the process.
    first->terminate();
    first->waitForFinished();
}

TEST_F(ProgramJourney, ALinkLeavesNoArgumentInTheCommandLineThatOthersCanRead)
{
    // Qt takes its own options out of argv before the app reads the link, which must then come
    // first; they are blanked all the same.
    const struct
    {
        QStringList before, after;
    } cases[] = {
        {{}, {}},
        {{"-platform", "xcb"}, {"-qwindowgeometry", "480x800", "-qwindowtitle", "Vocamo"}},
    };
    // The server's request list grows over both cases, so the expected count is 1 and then 2.
    qsizetype signIns = 0;
    for (const auto &[before, after] : cases) {
        SCOPED_TRACE(QStringList(before + after).join(' ').toStdString());
        const auto program = run(server.settingsFile(),
                                 before + QStringList{orvaneHandOff(Accounts::second)} + after);
        ++signIns;
        ASSERT_TRUE(
            eventually([&] { return server.requests("signin_by_token").size() == signIns; }, 60s));

        // The sign-in proves that the link has been read, so the command line is looked at only
        // now.
        const QByteArray commandLine =
            readFile(QString("/proc/%1/cmdline").arg(program->processId()));
        // The program's name, and nothing but the bytes where the arguments were.
        const QByteArray name = QFile::encodeName(VOCAMO_PROGRAM);
        // Blanking keeps the length: with a name of 20 bytes and 100 in all, the 80 that follow
        // must be zero. Requiring more bytes than the name keeps the comparison below from passing
        // on nothing.
        ASSERT_GT(commandLine.size(), name.size());
        EXPECT_EQ(commandLine, name + QByteArray(commandLine.size() - name.size(), '\0'));
        program->terminate();
        program->waitForFinished();
    }
}

TEST_F(ProgramJourney, ASecondStartOnTheSameStorageThatCannotReachTheAppEndsAtOnce)
{
    const auto first = run(server.settingsFile());
    ASSERT_TRUE(eventually([&] { return hasSession(); }, 60s));

    // Such as a terminal under su, or a second login
    const QTemporaryDir otherRuntime;
    const auto second =
        run(server.settingsFile(), {orvaneHandOff(Accounts::second)}, otherRuntime.path());
    // hasSession() can't tell here, since the first process has its session file in the same home;
    // the second's own open files can.
    EXPECT_FALSE(opensSessionBeforeItEnds(*second));
    EXPECT_EQ(second->exitCode(), EXIT_FAILURE);
    EXPECT_EQ(second->readAllStandardError(), "Vocamo is already open.\n");

    // Gives a late request the chance to arrive before its absence is checked.
    settle();
    EXPECT_TRUE(server.requests("signin_by_token").isEmpty());
    EXPECT_EQ(first->state(), QProcess::Running);
    first->terminate();
    first->waitForFinished();
}

TEST_F(ProgramJourney, AMalformedSettingStopsTheStart)
{
    const QString settingsFile = world.home.filePath("broken.ini");
    writeFile(settingsFile, "app_secret=short\n");

    const auto program = run(settingsFile);
    EXPECT_EQ(exitCode(*program), EXIT_FAILURE);
    EXPECT_THAT(program->readAllStandardError().toStdString(), HasSubstr("app_secret"));
    EXPECT_FALSE(hasSession());
}

TEST_F(ProgramJourney, AStorageThatCannotBeLockedStopsTheStart)
{
    // Application storage, named after the app in the data folder, could hold a session; only its
    // lock cannot be opened.
    const QString lock = world.home.filePath("Vocamo/instance.lock");
    // A folder in the place of the lock file can't be opened for writing as a file.
    ASSERT_TRUE(QDir().mkpath(lock));

    const auto program = run(server.settingsFile(), {orvaneHandOff(Accounts::second)});
    EXPECT_FALSE(opensSessionBeforeItEnds(*program));
    EXPECT_EQ(program->exitCode(), EXIT_FAILURE);
    const std::string error = program->readAllStandardError().toStdString();
    EXPECT_THAT(error, StartsWith("Vocamo cannot start: "));
    EXPECT_THAT(error, HasSubstr(lock.toStdString()));

    settle();
    EXPECT_TRUE(server.requests("signin_by_token").isEmpty());
    EXPECT_FALSE(hasSession());
}
