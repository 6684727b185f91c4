/*
 * Ties rows of `user_setting` to fields of ShareData through one array of type, field and default
 * value. Loading goes from table to fields, a change goes to both, and restoring the defaults
 * writes the table only, so load() must follow before the fields show them.
 */
#include "UserSettings.h"

#include "SQLiteManager.h"
#include "ShareData.h"

#include <algorithm>
#include <array>

namespace {

struct Setting
{
    const char *type;
    UserSettings::Field field;
    int defaultValue;
};

// The types are the keys stored in `st_type`, so they must keep their spelling, "sysnonym"
// included, or existing rows would no longer be found.
constexpr std::array settings{
    Setting{"levelup", &ShareData::uplv_setting, ShareData::defaultLevelUp},
    Setting{"sysnonym", &ShareData::synonym_setting, ShareData::defaultSynonyms},
    Setting{"repeat", &ShareData::repeat_setting, ShareData::defaultRepeats},
};

} // namespace

UserSettings::UserSettings(ShareData &shareData)
    : m_shareData(shareData)
{
}

bool UserSettings::load()
{
    const SqlResult result = m_shareData.sessionDBConn().query("SELECT * FROM user_setting");
    for (const SqlRow &row : result.rows) {
        for (const Setting &setting : settings) {
            if (row.text("st_type") == setting.type)
                m_shareData.*setting.field = row.integer("st_data");
        }
    }
    return result.ok;
}

bool UserSettings::change(Field field, int value)
{
    // Compares pointers to members, so `field` must be one of those in the array: its type is read
    // below.
    const Setting *setting = std::ranges::find(settings, field, &Setting::field);
    Q_ASSERT(setting != settings.end());

    m_shareData.*field = value;
    // UPDATE adds no row. If the type is missing from the table, nothing is stored and the call
    // still succeeds.
    return m_shareData.sessionDBConn()
        .query("UPDATE user_setting SET st_data = :value WHERE st_type = :type",
               {{":value", value}, {":type", setting->type}})
        .ok;
}

bool UserSettings::restoreDefaults()
{
    return std::ranges::all_of(settings, [this](const Setting &setting) {
        // The values go in by position, so the table must have exactly two columns, the type
        // first.
        return m_shareData.sessionDBConn()
            .query("INSERT OR REPLACE INTO user_setting VALUES (:type, :value)",
                   {{":type", setting.type}, {":value", setting.defaultValue}})
            .ok;
    });
}
