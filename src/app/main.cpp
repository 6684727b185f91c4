#include "CommandLine.h"
#include "DesktopPlatform.h"
#include "Invocations.h"
#include "Vocamo_ios2.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    CommandLine commandLine(argc, argv);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Vocamo");
    QGuiApplication::setDesktopFileName("vocamo");
    const QStringList arguments = commandLine.take();

    QString error;
    const auto settings = Settings::load(qEnvironmentVariable("VOCAMO_CONFIG"), &error);
    if (!settings) {
        qCritical("Vocamo cannot start: %s", qUtf8Printable(error));
        return EXIT_FAILURE;
    }
    const DesktopPlatform desktop(*settings);

    Invocations invocations(desktop.platform().folders.applicationStorage);
    if (!invocations.listen())
        return invocations.forward(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;

    Vocamo_ios2 vocamo(desktop.platform());
    QObject::connect(&invocations, &Invocations::invoked, &vocamo, &Vocamo_ios2::invoke);
    vocamo.invoke(arguments);
    return vocamo.window() ? QGuiApplication::exec() : EXIT_FAILURE;
}
