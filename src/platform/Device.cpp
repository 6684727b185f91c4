/*
 * Describes the Linux computer and its primary screen; without a screen, the size stays invalid
 * and the resolution 0.
 */
#include "Device.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

Device Device::current()
{
    Device device{
        .operatingSystem = "Linux",
        .manufacturer = QSysInfo::prettyProductName(),
        .runtimeVersion = QString("LNX ") + qVersion(),
    };
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Qt gives sizes in scaled units: 1280 x 720 at a ratio of 1.5 is 1920 x 1080 pixels.
        device.screenSize = screen->size() * screen->devicePixelRatio();
        device.screenDpi = screen->physicalDotsPerInch() * screen->devicePixelRatio();
    }
    return device;
}
