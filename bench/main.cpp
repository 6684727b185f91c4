// Measures the app against floors and fails where it passes a limit. README.md has the figures.

#include "PrivateDisplay.h"
#include "Scenarios.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

struct Limit
{
    QString figure;
    double ratio;
};

// The command line accepts these names, and the output follows their order.
const Limit limits[] = {
    {"start", 1.3}, {"memory", 1.25},      {"screens", 3}, {"sound", 1.25},     {"encode", 1.3},
    {"load", 1.2},  {"load_memory", 1.15}, {"stall", 3},   {"endurance", 1.05}, {"open_files", 1},
};

struct Scenario
{
    Figures (*measure)(Rig &, Readings &);
    // Must match the names that measure gives, since a scenario is chosen by these before it runs.
    QStringList figures;
};

const Scenario scenarios[] = {
    {measureProgram, {"start", "memory"}},
    {measureScreens, {"screens"}},
    {measureSound, {"sound"}},
    {measureEncoding, {"encode", "stall"}},
    {measureLoad, {"load", "load_memory", "stall"}},
    {measureEndurance, {"endurance", "open_files"}},
};

/// Of a figure that several scenarios give, the worst counts.
Figures measure(const QStringList &wanted)
{
    Rig rig;
    Figures figures;
    for (const Scenario &scenario : scenarios) {
        // One wanted figure is enough to run a scenario: "stall" alone brings both
        // measureEncoding() and measureLoad().
        if (std::ranges::find_first_of(scenario.figures, wanted) == scenario.figures.end())
            continue;
        Readings readings;
        const Figures measured = scenario.measure(rig, readings);
        readings.print();
        // A name not met before starts at 0; a stall of 1.8 followed by one of 2.4 ends as 2.4.
        for (const auto &[name, ratio] : measured.asKeyValueRange())
            figures[name] = std::max(figures[name], ratio);
    }
    return figures;
}

/// False if a limit is passed.
bool print(const Figures &figures, const QStringList &wanted)
{
    bool isWithin = true;
    // Goes on after a passed limit, so that the output has every wanted figure.
    for (const auto &[name, limit] : limits) {
        if (!wanted.contains(name))
            continue;
        std::printf("%s %.3f %g\n", qPrintable(name), figures[name], limit);
        // A ratio equal to its limit is still within, so open_files may be exactly 1.
        isWithin = isWithin && figures[name] <= limit;
    }
    return isWithin;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList known;
    for (const Limit &limit : limits)
        known << limit.figure;
    const QStringList wanted = argc > 1 ? QStringList(argv + 1, argv + argc) : known;
    // An unknown name ends here with 2, before anything is measured; a passed limit gives
    // EXIT_FAILURE.
    if (!std::ranges::all_of(wanted, [&](const QString &name) { return known.contains(name); })) {
        std::fprintf(stderr, "The figures are: %s\n", qPrintable(known.join(u' ')));
        return 2;
    }

    const QTemporaryDir runtimeFolder;
    // The environment must be complete before the application is built and before the rig copies
    // it for its children.
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    // Declared before the application and so destroyed after it, which lets the application leave
    // the display first.
    const PrivateDisplay display;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("PULSE_SERVER", "unix:/dev/null"); // never the developer's speaker or microphone
    const QGuiApplication application(argc, argv);
    // A failed expectation now throws, and so ends in the catch below.
    GTEST_FLAG_SET(throw_on_failure, true);
    try {
        return print(measure(wanted), wanted) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
