/*
 * Runs PulseAudio as a child process with two null sinks. What is played into "speaker" is
 * recorded by a parec process that stays up throughout, and what a test plays into "mouth" comes
 * out of the source "microphone". Samples travel through pipes as raw mono floats. The methods
 * that listen all read the output of the same parec, so what one of them has taken is gone for the
 * next.
 */
#include "PrivateSoundServer.h"

#include "Hearing.h"
#include "Testing.h"

#include <csignal>
#include <sys/prctl.h>

namespace {

const QStringList rawSamples{"--raw", "--format=float32le", "--rate=44100", "--channels=1"};

/// Runs a program to its end without holding up the event loop, and gives its output.
std::optional<QByteArray> run(const QString &program, const QStringList &arguments,
                              QByteArrayView input = {})
{
    QProcess process;
    process.start(program, arguments);
    // write() only buffers. The channel closes once everything has been written, and this end of
    // input is what lets pacat finish.
    process.write(input.data(), input.size());
    process.closeWriteChannel();
    // No value stands for a nonzero exit as well as for 60 s without an end; in the latter case
    // the destructor of QProcess kills the program.
    if (!eventually([&] { return process.state() == QProcess::NotRunning; }, 60s)
        || process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

void play(const QString &sink, const Samples &samples)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(samples.constData()),
                               samples.size() * qsizetype(sizeof(float)));
    EXPECT_TRUE(run("pacat", rawSamples + QStringList{"--device", sink}, bytes));
}

/// The whole samples that `ear` has put out.
Samples takeSamples(QProcess &ear)
{
    // Rounds down to whole floats: of 4098 waiting bytes it reads 4096, which are 1024 samples,
    // and the other 2 stay to begin the next reading.
    const QByteArray bytes = ear.read(ear.bytesAvailable() / sizeof(float) * sizeof(float));
    const auto *first = reinterpret_cast<const float *>(bytes.constData());
    return Samples(first, first + bytes.size() / sizeof(float));
}

void startTiedToThisProcess(QProcess &process, const QString &program, const QStringList &arguments)
{
    // This runs in the child before the program is loaded. The kernel then kills the program when
    // the thread that started it ends, even in a crash that skips the destructor.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        qFatal("Cannot start %s", qPrintable(program));
}

} // namespace

PrivateSoundServer &PrivateSoundServer::instance()
{
    static PrivateSoundServer server;
    return server;
}

PrivateSoundServer::PrivateSoundServer()
{
    const QString socket = m_folder.filePath("socket");
    // pactl, pacat and parec find the server through the environment they inherit, so this comes
    // before any of them starts.
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());

    // A monitor would hear twice what a sink takes back and plays again, hence "norewinds".
    const QString script = m_folder.filePath("server.pa");
    writeFile(script, R"(
        load-module module-null-sink sink_name=speaker rate=44100 channels=1 norewinds=1
        load-module module-null-sink sink_name=mouth rate=44100 channels=1 norewinds=1
        load-module module-remap-source source_name=microphone master=mouth.monitor
        set-default-sink speaker
        set-default-source microphone
        load-module module-native-protocol-unix auth-anonymous=1 socket=)"
                          + socket.toUtf8());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these pointing into the temporary folder, the server neither reads nor changes the
    // sound settings of the user.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, m_folder.path());
    m_server.setProcessEnvironment(environment);
    // "-n" skips the default script, so the modules are those of server.pa, and the idle time of
    // -1 keeps the server up between two clients.
    startTiedToThisProcess(m_server, "pulseaudio",
                           {"-n", "--file", script, "--daemonize=no", "--exit-idle-time=-1",
                            "--use-pid-file=no", "--disable-shm=yes", "--realtime=no"});
    // A started process need not have its socket yet, so pactl is run until it succeeds.
    if (!eventually([] { return run("pactl", {"info"}).has_value(); }))
        qFatal("PulseAudio does not answer: %s", m_server.readAllStandardError().constData());

    startTiedToThisProcess(
        m_ear, "parec", rawSamples + QStringList{"--device=speaker.monitor", "--latency-msec=20"});
    // The first output shows that the recording runs. Sounds played before that could be missed.
    if (!m_ear.waitForReadyRead())
        qFatal("Cannot listen to the speaker");
}

PrivateSoundServer::~PrivateSoundServer()
{
    for (QProcess *process : {&m_ear, &m_server}) {
        process->kill();
        process->waitForFinished();
    }
}

void PrivateSoundServer::speak(const Samples &samples)
{
    // The silence pushes the end of the sound through to whoever listens.
    play("mouth", samples + tone(500ms, 0));
}

Samples PrivateSoundServer::takeHeard()
{
    // All that was played before this marker has arrived once the marker has.
    constexpr int marker = 15000;
    play("speaker", tone(100ms, 0, marker) + tone(50ms, 0.5F, marker) + tone(50ms, 0));

    Samples heard;
    EXPECT_TRUE(eventually([&] {
        heard += takeSamples(m_ear);
        const std::optional<HeardTone> found = findTone(heard, marker);
        // A tone that is still arriving would seem to end where the data ends, so 50 ms more must
        // have come in after it.
        return found && heard.size() > found->end + Microphone::sampleRate / 20;
    }));
    const std::optional<HeardTone> found = findTone(heard, marker);
    // Stops 20 ms short of the marker to keep its onset out. max() covers a marker within the
    // first 20 ms, and without a marker the result is empty.
    return heard.first(found ? std::max<qsizetype>(found->start - Microphone::sampleRate / 50, 0)
                             : 0);
}

Samples PrivateSoundServer::listen(std::chrono::milliseconds duration)
{
    // At 44100 samples a second, 500 ms make 22050. The result can be longer, as the last reading
    // is kept whole.
    const qsizetype length = duration.count() * Microphone::sampleRate / 1000;
    Samples heard;
    EXPECT_TRUE(eventually([&] {
        heard += takeSamples(m_ear);
        return heard.size() >= length;
    }));
    return heard;
}

void PrivateSoundServer::awaitToneEnd(int frequency, std::chrono::milliseconds quiet)
{
    Samples heard;
    EXPECT_TRUE(eventually([&] {
        // All readings are kept and searched together, since a tone can begin in one and end in a
        // later one.
        heard += takeSamples(m_ear);
        const std::optional<HeardTone> found = findTone(heard, frequency);
        return found && heard.size() >= found->end + quiet.count() * Microphone::sampleRate / 1000;
    }));
}

std::chrono::microseconds PrivateSoundServer::awaitBlock()
{
    qint64 samples = 0;
    // The first reading may hold several blocks.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_TRUE(m_ear.waitForReadyRead());
        samples = m_ear.bytesAvailable() / qint64(sizeof(float));
        // Dropping the first reading empties the backlog, so the second counts only what came in
        // after it.
        m_ear.skip(samples * qint64(sizeof(float)));
    }
    // At 44100 samples a second, a block of 882 gives 20000 µs.
    return std::chrono::microseconds(1s) * samples / Microphone::sampleRate;
}
