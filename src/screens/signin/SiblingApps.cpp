#include "SiblingApps.h"

#include "App.h"
#include "NativeExtension.h"
#include "OtherApps.h"
#include "Platform.h"
#include "SystemData.h"

#include <QJsonDocument>

namespace {

App describe(const QString &name, const QString &scheme, const StoreListing &listing)
{
    App app;
    app.name = name;
    app.android_scheme = scheme;
    app.ios_scheme = scheme;
    app.ios_bundle_id = listing.iosBundleId;
    app.android_bundle_id = listing.androidBundleId;
    app.googleplay_url = listing.androidStoreUrl;
    app.itunestore_url = listing.iosStoreUrl;
    return app;
}

/// Orvane reads the JSON as it stands, without any escaping.
QString tokenRequest(const Settings &settings)
{
    App vocamo = describe("Vocamo", "tarvik-vocamo", settings.vocamo);
    vocamo.can_open = true;
    const QJsonObject request{{"action", "get_token"}, {"app", vocamo.toJson()}};
    return "vars=" + QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

bool checkInstalled(const App &app, const SystemData &system)
{
    const PackageManager packages = MobileCoreExtension::instance().packageManager();
    if (system.isAndroid())
        return packages.isInstalled(*app.android_bundle_id);
    return system.isIOS() && packages.isInstalled(*app.ios_scheme);
}

} // namespace

void SiblingApps::askOrvaneForToken(const Platform &platform)
{
    const App orvane = describe("Orvane", "tarvik-orvane", platform.settings.orvane);
    const SystemData system(platform);
    const auto open = [&](const QString &scheme, const QString &storePage) {
        platform.otherApps.openUrl(checkInstalled(orvane, system)
                                       ? scheme + "://" + tokenRequest(platform.settings)
                                       : storePage);
    };

    if (system.isAndroid())
        open(*orvane.android_scheme, *orvane.googleplay_url);
    else if (system.isIOS())
        open(*orvane.ios_scheme, *orvane.itunestore_url);
}

void SiblingApps::openOstel(const Platform &platform)
{
    platform.otherApps.openUrl("dezidazuraz-uz://?ive=zavevur");
}
