/*
 * Hands addresses to xdg-open and finds installed apps by searching the desktop entries in the
 * standard application folders. Each isInstalled() call reads the disk anew, up to the first
 * match.
 */
#include "DesktopApps.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool handlesScheme(const QString &entryPath, const QString &scheme)
{
    QFile entry(entryPath);
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    const QString key = "MimeType=";
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        // The first such line decides. "MimeType=text/html;x-scheme-handler/foo;" splits into two
        // types and an empty text, and matches the scheme "foo".
        if (line.startsWith(key))
            return line.mid(key.size()).split(u';').contains("x-scheme-handler/" + scheme);
    }
    return false;
}

} // namespace

void DesktopApps::openUrl(const QString &address)
{
    // Success means only that xdg-open was started, not that it could open the address.
    if (!QProcess::startDetached("xdg-open", {address}))
        qWarning("Cannot start xdg-open");
}

bool DesktopApps::isInstalled(const QString &id) const
{
    const auto folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : folders) {
        QDirIterator entries(folder, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry = entries.nextFileInfo();
            // Only the last suffix is cut off, so "org.example.App.desktop" is matched by
            // "org.example.App". The name is compared first, which saves opening the file.
            if (entry.completeBaseName() == id || handlesScheme(entry.filePath(), id))
                return true;
        }
    }
    return false;
}
