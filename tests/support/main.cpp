/*
 * Prepares an isolated environment for the tests, starts a Qt application in it and runs them.
 */
#include "PrivateDisplay.h"
#include "Testing.h"

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("PULSE_SERVER", "unix:/dev/null"); // never the developer's speaker or microphone
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    // Declared before the application, so it is destroyed after it.
    std::optional<PrivateDisplay> display;
    if (OWN_DISPLAY)
        display.emplace();
    // Qt picks its platform while QGuiApplication is constructed, so this has to be set by then.
    qputenv("QT_QPA_PLATFORM", display ? "xcb" : "offscreen");

    const QGuiApplication application(argc, argv);
    failTestsOnQmlWarnings();
    return RUN_ALL_TESTS();
}
