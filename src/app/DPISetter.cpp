/*
 * Sorts a device into a density class from its system name, its pixel size and its dpi. Desktop
 * systems get a fixed class; the rest are told apart first by their diagonal in inches and then by
 * their longer side in pixels. Each group has its own table of thresholds.
 */
#include "DPISetter.h"

#include "Device.h"

#include <QLoggingCategory>

#include <cmath>

namespace {

// Debug output stays off by default, since the category starts at info level.
Q_LOGGING_CATEGORY(logScreen, "vocamo.screen", QtInfoMsg)

constexpr double largestPhoneInches = 6;
constexpr int largestSmallScreenPixels = 1100;

int tabletClass(double dpi)
{
    return dpi >= 480 ? 640 : dpi >= 320 ? 480 : dpi >= 240 ? 320 : dpi >= 160 ? 240 : 160;
}

int densePhoneClass(double dpi)
{
    return dpi < 240 ? 120 : dpi < 320 ? 160 : dpi < 480 ? 240 : 320;
}

int phoneClass(double dpi)
{
    // Here 280 still belongs to the middle class: 280 dpi gives 240 and 281 gives 320.
    return dpi < 200 ? 160 : dpi <= 280 ? 240 : 320;
}

} // namespace

int DPISetter::runtimeDPI(const Device &device)
{
    const QString system = device.operatingSystem.toLower();
    if (system.contains("mac os") || system.contains("windows"))
        return 160;

    const int width = device.screenSize.width();
    const int height = device.screenSize.height();
    const double inches = std::hypot(width, height) / device.screenDpi;
    qCDebug(logScreen, "screenSize: %.1f in, %.0f dpi, ratio %.2f, %dx%d", inches, device.screenDpi,
            double(width) / height, width, height);

    // The tablet test comes first, so a tablet never reaches the pixel test. 1536x2048 at 264 dpi
    // is 9.7 inches and gets 320; 1080x1920 at 480 dpi is 4.6 inches and goes on to the dense
    // phones, also for 320.
    if (inches > largestPhoneInches)
        return tabletClass(device.screenDpi);
    if (std::max(width, height) > largestSmallScreenPixels)
        return densePhoneClass(device.screenDpi);
    return phoneClass(device.screenDpi);
}
