#pragma once

#include "Event.h"
#include "SqlRow.h"

#include <QVariant>

/// What happens to the application as a whole.
struct VocamoEvents : Event
{
    static constexpr auto MENU_HOME = "menu_home";
    static constexpr auto MENU_FAVORITE = "menu_favorite";
    static constexpr auto MENU_HISTORY = "menu_history";
    static constexpr auto MENU_SETTING = "menu_setting";
    static constexpr auto MENU_MORE = "menu_more";
    static constexpr auto RELOAD = "RELOAD_APPLICATION";
    static constexpr auto LOGOUT = "LOGOUT_APPLICATION";
    static constexpr auto DELETED = "DELETED_DATA_APPLICATION";

    using Event::Event;
};

/// An action on an entry of a word list, or the progress of a recording or playback.
struct AListEvent : Event
{
    static constexpr auto PLAY = "play";
    static constexpr auto RECORD = "record";
    static constexpr auto PLAYBACK = "playback";
    static constexpr auto COMPARE = "compare";
    static constexpr auto COMPARE_COMPLETED = "compare_completed";
    static constexpr auto ADD_FAV = "add_favorite";
    static constexpr auto RECORD_COMPLETED = "record_completed";
    static constexpr auto RECORD_PROGRESS = "record_progress";
    static constexpr auto RECORD_FAILED = "record_failed";
    static constexpr auto UNZIP_COMPLETED = "unzip_completed";
    static constexpr auto UNZIP_PROGRESS = "unzip_progress";
    static constexpr auto UNZIP_FAILED = "unzip_failed";
    static constexpr auto PLAYBACK_COMPLETED = "playback_completed";
    static constexpr auto REMOVE_FAV = "remove_fav";
    static constexpr auto SET_READ = "set_read";

    using Event::Event;

    /// The form in which the app sends all of them.
    static AListEvent bubbling(const QString &type, const QString &data = {})
    {
        AListEvent event(type, true);
        event.data = data;
        return event;
    }

    QString vocab; ///< the entry to play
    QString data;
};

/// A settings pop-up has closed.
struct Popup_Event : Event
{
    static constexpr auto pops = "POPS";

    using Event::Event;

    QString rating;
    bool ope_done = false;
    bool connected = false;
};

/// A stage was chosen on the test hub.
struct VocamoStageEvent : Event
{
    static constexpr auto RESULT = "RESULT";

    using Event::Event;

    QVariant selectedData;
};

/// A statement of an SQLiteManager has succeeded.
struct ServiceVocamoEvent : Event
{
    static constexpr auto RESULT = "RESULT";

    using Event::Event;

    QList<SqlRow> dp;
};
