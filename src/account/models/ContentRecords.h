#pragma once

// The learning content: a course has lessons and tests, and a lesson has media lessons.

#include "Observable.h"

#include <QDateTime>
#include <QString>

struct Course
{
    // Patterns for formatByPattern().
    static inline const QString DATE_COMMON_FORMATTER = QStringLiteral("YYYY/MM/DD HH:NN:SS");
    static inline const QString DATE_DISPLAY_FORMATTER = QStringLiteral("DD/MM/YYYY");
    static inline const QString DATE_FILENAME_FORMATTER = QStringLiteral("YYYY-MM-DD");

    Observable<int> crs_id;
    Observable<QString> crs_code;
    Observable<QString> crs_title;
    Observable<QDateTime> expiry_date;
    Observable<QString> sbj_code;
    Observable<int> crs_active_package;
    Observable<double> ucm_time; ///< in seconds
    Observable<double> ucm_time_received; ///< in seconds
    Observable<int> countLesson; ///< not stored
    Observable<int> countTunelet; ///< not stored

    /// The two times as durations: 125 seconds are "00:02:05".
    QString ucm_time_string() const;
    QString ucm_time_received_string() const;
};

struct Lesson
{
    Observable<int> lss_id;
    Observable<int> crs_id;
    Observable<QString> lss_title;
    Observable<QString> lss_description;
    Observable<int> lss_ordering;
    Observable<int> countTunelet; ///< not stored
};

/// A media lesson.
struct Tunelet
{
    Observable<int> tnl_id;
    Observable<int> lss_id;
    Observable<QString> tnl_code;
    Observable<QString> tnl_title;
    Observable<QString> tnl_description;
    Observable<QString> tnl_url;
    Observable<QString> tnl_filetype;
    Observable<QString> tnl_fallback_url;
    Observable<QString> tnl_fallback_filetype;
    Observable<QString> tnl_password;
    Observable<int> tnl_duration;
    Observable<QString> tnl_thumbnail;
    Observable<QString> tnl_subtitles;
    Observable<QString> tnl_picture_folder;
    Observable<bool> tnl_picture_random;
    Observable<bool> tnl_exist; ///< not stored
    Observable<bool> subtitle_exist; ///< not stored

    /// Sets the last two fields to whether `tnl_url` and `tnl_subtitles` name files with content.
    void checkTunelet(const QString &mediaFolder, const QString &subtitleFolder);
};

struct Test
{
    Observable<int> tst_id;
    Observable<QString> tst_code;
    Observable<QString> tst_title;
    Observable<int> tst_is_final;
    Observable<int> tst_location;
    Observable<double> tst_pass_mark;
    Observable<double> tst_full_mark;
    Observable<double> tst_time_limit;
    Observable<bool> tst_allow_reanswer = true;
    Observable<bool> tst_allow_skip = true;
    Observable<int> status; ///< 1 once the test is loaded
};
