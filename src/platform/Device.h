#pragma once

#include <QSize>
#include <QString>

struct Device
{
    QString operatingSystem; ///< such as "Linux" or "iPhone OS 17"
    QString manufacturer; ///< on a phone it contains "iOS" or "Android"
    QString runtimeVersion; ///< begins with three letters for the system: "IOS", "AND", "LNX"
    QSize screenSize; ///< in pixels
    double screenDpi = 0;

    static Device current();
};
