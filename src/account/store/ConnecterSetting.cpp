#include "ConnecterSetting.h"

#include "Json.h"

#include <QJsonDocument>

namespace {

QString storedText(const QVariant &value)
{
    const QJsonDocument json = QJsonDocument::fromVariant(value);
    if (!json.isNull())
        return QString::fromUtf8(json.toJson(QJsonDocument::Compact));
    return value.typeId() == QMetaType::Double ? Json::text(value.toDouble()) : value.toString();
}

SettingData settingFrom(const SqlRow &row)
{
    return {row.text("key"), row.value("value")};
}

} // namespace

bool ConnecterSetting::setProperty(const SettingData &setting)
{
    return setProperties({setting});
}

bool ConnecterSetting::setProperties(const QList<SettingData> &settings)
{
    // The table has no unique key, so a key's old row has to be deleted.
    QList<SqlStatement> statements;
    for (const auto &[key, value] : settings) {
        statements << SqlStatement{"DELETE FROM settings WHERE key = :key", {{":key", key}}}
                   << insertion("INSERT INTO settings",
                                {{":key", key}, {":value", storedText(value)}});
    }
    return writeAll(statements);
}

std::optional<SettingData> ConnecterSetting::getProperty(const QString &key) const
{
    return readOne(settingFrom, "SELECT * FROM settings WHERE key = :key LIMIT 1", {{":key", key}});
}

std::optional<QList<SettingData>> ConnecterSetting::getProperties() const
{
    const QList<SettingData> settings = read("SELECT * FROM settings").map(settingFrom);
    return settings.isEmpty() ? std::nullopt : std::optional(settings);
}

bool ConnecterSetting::clearSetting()
{
    return write("DELETE FROM settings");
}
