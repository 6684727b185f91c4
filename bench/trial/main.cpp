// Runs one trial of the app, in this process, and prints its readings. The bench starts it with a
// display, a home folder and, in VOCAMO_CONFIG, a server.

#include "DesktopPlatform.h"
#include "Testing.h"
#include "Trials.h"

#include <QGuiApplication>

#include <cstdio>

void report(const QString &name, double value)
{
    std::printf("%s %f\n", qPrintable(name), value);
}

int main(int argc, char *argv[])
{
    const QMap<QString, void (*)()> trials{
        {"encode", encodeTrial},
        {"endurance", enduranceTrial},
        {"large_screens", largeScreensTrial},
        {"load", loadTrial},
        {"move_in", moveIn},
        {"sample_screens", sampleScreensTrial},
        {"sound", soundTrial},
    };

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Vocamo");
    DesktopPlatform::tuneCLibrary();
    GTEST_FLAG_SET(throw_on_failure, true);

    const auto trial = trials.value(QGuiApplication::arguments().value(1));
    if (!trial)
        return 2;
    try {
        trial();
        return EXIT_SUCCESS;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
