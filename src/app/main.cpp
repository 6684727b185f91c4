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

    // Two instances on one storage would share the session file, and one learner's sign-in would
    // take it from under the other. So no start goes on that cannot be sure it is alone.
    Invocations invocations(desktop.platform().folders.applicationStorage);
    switch (invocations.listen()) {
    case Invocations::Claim::Running:
        break;
    case Invocations::Claim::HeldElsewhere:
        if (invocations.forward(arguments))
            return EXIT_SUCCESS;
        // The link, if any, went nowhere: a failure to whoever started this.
        qCritical("Vocamo is already open.");
        return EXIT_FAILURE;
    case Invocations::Claim::Failed:
        qCritical("Vocamo cannot start: %s", qUtf8Printable(invocations.errorString()));
        return EXIT_FAILURE;
    }

    Vocamo_ios2 vocamo(desktop.platform());
    QObject::connect(&invocations, &Invocations::invoked, &vocamo, &Vocamo_ios2::invoke);
    vocamo.invoke(arguments);
    return vocamo.window() ? QGuiApplication::exec() : EXIT_FAILURE;
}
