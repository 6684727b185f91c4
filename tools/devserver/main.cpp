/*
 * Starts the local development server from the command line. The settings are loaded first because
 * they supply the default ports and the app secret; parseOptions() then combines them with the
 * arguments into the server's options. Once the server has started, its settings file and the demo
 * sign-in are printed and the event loop takes over. Failures in loading or starting end the
 * process with status 1, bad option values with 2.
 */
#include "Clock.h"
#include "DevServer.h"
#include "Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>

namespace {

int fail(const QString &reason)
{
    QTextStream(stderr) << "vocamo_devserver: " << reason << Qt::endl;
    return 1;
}

QCommandLineOption portOption(const QString &name, const QString &base)
{
    // A base address that names no port gives 0 here, so its default becomes a free port.
    const QString port = QString::number(QUrl(base).port(0));
    return {name + "-port", QString("0 takes a free port (default: %1).").arg(port), "port", port};
}

DevServer::Options parseOptions(const Settings &settings)
{
    const QCommandLineOption state("state", "Where the server keeps what it is sent.", "folder",
                                   DEFAULT_STATE_FOLDER);
    const QCommandLineOption decks("decks", "The decks on offer.", "folder", SAMPLE_DECKS_FOLDER);
    const QCommandLineOption auth = portOption("auth", settings.authBase);
    const QCommandLineOption partner = portOption("partner", settings.partnerBase);
    const QCommandLineOption api = portOption("api", settings.apiBase);
    const QCommandLineOption drip("drip",
                                  "Answers the named requests (such as getHistoryAll,getRank_new) "
                                  "a byte every two seconds, then the rest.",
                                  "names");
    const QCommandLineOption dripTime("drip-for", "How long a drip lasts (default: 90).", "seconds",
                                      "90");
    const QCommandLineOption steady("steady",
                                    "Answers the named requests (such as getHistoryAll) at a "
                                    "steady rate, as a slow line brings them.",
                                    "names");
    const QCommandLineOption steadyRate("steady-rate", "The rate of --steady (default: 32).",
                                        "kB/s", "32");
    const QCommandLineOption madeUp("made-up-marks",
                                    "Adds this many read marks, a minute apart, to every "
                                    "learner's history (default: 0).",
                                    "count", "0");

    QCommandLineParser parser;
    parser.setApplicationDescription("A local server for developing Vocamo.");
    parser.addHelpOption();
    parser.addOptions(
        {state, decks, auth, partner, api, drip, dripTime, steady, steadyRate, madeUp});
    // Ends the process itself on --help or an unknown option, so the code below sees only
    // arguments that parsed.
    parser.process(QCoreApplication::arguments());

    const auto port = [&](const QCommandLineOption &option) {
        bool isPort = false;
        // The conversion fails for negative numbers and for those above 65535, as well as for
        // text.
        const quint16 number = parser.value(option).toUShort(&isPort);
        // showHelp() exits with the given status and does not return, so a bad value never reaches
        // the options.
        if (!isPort)
            parser.showHelp(2);
        return number;
    };
    const auto count = [&](const QCommandLineOption &option) {
        bool isNumber = false;
        const int number = parser.value(option).toInt(&isNumber);
        if (!isNumber || number < 0)
            parser.showHelp(2);
        return number;
    };
    // count() lets 0 through, which suits a duration or a number of marks but not a rate.
    const int rate = count(steadyRate);
    if (rate == 0)
        parser.showHelp(2);

    // The ports go in the order auth, partner, api. Skipping empty parts makes an absent --drip or
    // --steady an empty list instead of one empty name. A rate of 32 becomes 32768 bytes a second,
    // multiplied in 64 bits so that a large value does not overflow.
    return {.stateFolder = parser.value(state),
            .decksFolder = parser.value(decks),
            .appSecret = settings.appSecret,
            .ports = {port(auth), port(partner), port(api)},
            .drips = parser.value(drip).split(u',', Qt::SkipEmptyParts),
            .dripTime = std::chrono::seconds(count(dripTime)),
            .steadies = parser.value(steady).split(u',', Qt::SkipEmptyParts),
            .steadyRate = rate * 1024LL,
            .madeUpMarks = count(madeUp)};
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before parseOptions(), which reads the arguments from it.
    const QCoreApplication application(argc, argv);

    QString error;
    const auto settings = Settings::load({}, &error);
    if (!settings)
        return fail(error);

    // Declared before the server, so it is destroyed after it.
    const SystemClock clock;
    DevServer server(parseOptions(*settings), clock);
    if (!server.start())
        return fail(server.errorString());

    // Qt::endl flushes, so the text appears before exec() blocks.
    QTextStream(stdout) << "The local server is listening: VOCAMO_CONFIG=" << server.settingsFile()
                        << "\nSign in as \"" << Accounts::demo.username << "\" with the password \""
                        << Accounts::demo.password << "\"." << Qt::endl;
    return QCoreApplication::exec();
}
