/*
 * Supplies the device identifier, kept in a file in the core folder, and a platform name derived
 * from the operating system text.
 */
#include "SystemData.h"

#include "AccountLog.h"
#include "CoreFolder.h"
#include "Files.h"
#include "Platform.h"
#include "Random.h"

#include <QFile>

SystemData::SystemData(const Platform &platform)
    : m_platform(platform)
{
}

QString SystemData::UID() const
{
    QFile file(m_platform.folders.applicationStorage + u'/' + defaultCoreFolder + "/.UID");
    // A file that exists but cannot be opened gives an empty identifier; making a new one here
    // would replace the stored one.
    if (file.exists())
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();

    QString identifier = m_platform.random.uuid();
    // If the write fails, the caller still gets this identifier, but the next call finds no file
    // and makes another.
    if (!Files::writeWhole(file.fileName(), identifier.toUtf8()))
        logAccount("Cannot write " + file.fileName());
    return identifier;
}

QString SystemData::OS() const
{
    if (isIOS())
        return OS_IOS;
    return isAndroid() ? OS_ANDROID : OS_UNKNOW;
}

bool SystemData::isIOS() const
{
    // Matches names such as "iPhone" and "iPad" in any case.
    return m_platform.device.operatingSystem.contains("ip", Qt::CaseInsensitive);
}

bool SystemData::isAndroid() const
{
    return m_platform.device.operatingSystem.contains("linux", Qt::CaseInsensitive);
}
