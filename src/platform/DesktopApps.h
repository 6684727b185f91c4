#pragma once

#include "OtherApps.h"

/// Other apps as a Linux desktop knows them: by their desktop entries.
class DesktopApps final : public OtherApps
{
public:
    void openUrl(const QString &address) override;

    /// True if there is a desktop entry named `id`, or one that handles `id` as a URL scheme.
    bool isInstalled(const QString &id) const override;
};
