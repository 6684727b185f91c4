#include "ConnecterCourse.h"

namespace {

Course courseFrom(const SqlRow &row)
{
    bool hasExpiry = false;
    const qint64 expiry = row.value("expiry_date").toLongLong(&hasExpiry);
    return {
        .crs_id = row.integer("crs_id"),
        .crs_code = row.text("crs_code"),
        .crs_title = row.text("crs_title"),
        .expiry_date = hasExpiry ? QDateTime::fromSecsSinceEpoch(expiry) : QDateTime(),
        .sbj_code = row.text("sbj_code"),
        .crs_active_package = row.integer("crs_active_package"),
        .ucm_time = row.value("ucm_time").toDouble(),
        .ucm_time_received = row.value("ucm_time_received").toDouble(),
    };
}

} // namespace

bool ConnecterCourse::insertCourses(const QList<Course> &courses, int userId)
{
    return writeEach(courses, [userId](const Course &course) {
        const QDateTime expiry = course.expiry_date;
        const SqlParameters values{
            {":crs_id", *course.crs_id},
            {":user_id", userId},
            {":crs_code", *course.crs_code},
            {":crs_title", *course.crs_title},
            {":expiry_date", expiry.isValid() ? expiry.toSecsSinceEpoch() : QVariant()},
            {":sbj_code", *course.sbj_code},
            {":ucm_time", *course.ucm_time},
            {":ucm_time_received", *course.ucm_time_received},
        };
        return insertion("INSERT INTO ov_courses", values);
    });
}

QList<Course> ConnecterCourse::getCourses(int userId) const
{
    return read("SELECT * FROM ov_courses WHERE user_id = :user_id "
                "GROUP BY crs_id ORDER BY crs_title",
                {{":user_id", userId}})
        .map(courseFrom);
}

bool ConnecterCourse::clearCourses()
{
    return write("DELETE FROM ov_courses");
}
