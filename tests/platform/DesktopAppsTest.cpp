/*
 * Checks how installed applications are found through the .desktop files below the XDG data
 * folders. The test points both variables at a temporary folder, writes entries there and asks for
 * ids that should and should not match.
 */
#include "DesktopApps.h"

#include "Testing.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

/// Sets an environment variable for as long as the result lives.
[[nodiscard]] auto setVariable(const char *name, const QString &value)
{
    const QByteArray before = qgetenv(name);
    qputenv(name, value.toUtf8());
    // The lambda copies before, as it runs after this function has returned. A null value means
    // that the variable was not set, which is not the same as empty.
    return qScopeGuard([=] { before.isNull() ? qunsetenv(name) : qputenv(name, before); });
}

} // namespace

TEST(DesktopApps, FindsAnAppByItsEntrysNameOrByASchemeThatItHandles)
{
    const QTemporaryDir root;
    const auto user = setVariable("XDG_DATA_HOME", root.filePath("user"));
    const auto system = setVariable("XDG_DATA_DIRS", root.filePath("system"));
    writeFile(root.filePath("user/applications/org.example.notes.desktop"), "[Desktop Entry]\n");
    writeFile(root.filePath("user/applications/readme.txt"), "MimeType=x-scheme-handler/readme;\n");
    // The entry lies in a subfolder, has a scheme in a comment, and ends its list without a
    // semicolon.
    writeFile(root.filePath("system/applications/games/chess.desktop"),
              "[Desktop Entry]\n"
              "#MimeType=x-scheme-handler/retired;\n"
              "MimeType=text/plain;x-scheme-handler/chess-game\n");

    const DesktopApps apps;
    for (const char *id : {"org.example.notes", "chess", "chess-game"})
        EXPECT_TRUE(apps.isInstalled(id)) << id;
    for (const char *id : {"org", "chess-", "text/plain", "readme", "retired", ""})
        EXPECT_FALSE(apps.isInstalled(id)) << id;
}
