#pragma once

#include <QProperty>

class ShareData;

/// The learner's three settings: fields of ShareData that are kept in table `user_setting`.
class UserSettings
{
public:
    /// &ShareData::uplv_setting, &ShareData::synonym_setting or &ShareData::repeat_setting.
    using Field = QProperty<int> ShareData::*;

    explicit UserSettings(ShareData &shareData);

    /// Sets each field that has a row; the others keep their value.
    bool load();

    /// Sets the field, also if its row cannot be written.
    bool change(Field field, int value);

    /// Gives an emptied table its three rows back, with the default values.
    bool restoreDefaults();

private:
    ShareData &m_shareData;
};
