#pragma once

#include <QVariant>

struct SettingData
{
    QString key;
    QVariant value = QVariantMap(); ///< comes back from the store as text; a map or list as JSON
};
