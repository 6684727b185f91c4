#include "PrivateDisplay.h"
#include "Testing.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

int runTests(int argc, char *argv[])
{
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("PULSE_SERVER", "unix:/dev/null"); // never the developer's speaker or microphone
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    std::optional<PrivateDisplay> display;
    if (OWN_DISPLAY)
        display.emplace();
    qputenv("QT_QPA_PLATFORM", display ? "xcb" : "offscreen");

    const QGuiApplication application(argc, argv);
    failTestsOnQmlWarnings();
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const int result = runTests(argc, argv);
#ifdef __SANITIZE_ADDRESS__
    // Now, while the threads of the graphics and sound libraries wait. At exit their libraries'
    // own handlers stop them, and a thread that ends while the check reads its stack crashes it.
    __lsan_do_leak_check();
#endif
    return result;
}
