#pragma once

#include "CoreConnecter.h"
#include "SettingData.h"

/// A store of texts by key.
class ConnecterSetting : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    bool setProperty(const SettingData &setting);
    bool setProperties(const QList<SettingData> &settings);
    std::optional<SettingData> getProperty(const QString &key) const;
    /// In stored order. Gives nothing, never an empty list, when there are none.
    std::optional<QList<SettingData>> getProperties() const;
    bool clearSetting();
};
