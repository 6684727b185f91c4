#pragma once

#include <QString>

/// The other apps on the device.
class OtherApps
{
public:
    virtual ~OtherApps() = default;

    /// Starts the app that owns the address's scheme. The address is plain text because
    /// hand-offs such as `scheme://vars={…}` are not valid for QUrl.
    virtual void openUrl(const QString &address) = 0;

    /// `id` is an app's package id or its URL scheme.
    virtual bool isInstalled(const QString &id) const = 0;
};
