#include "ConnecterLesson.h"

namespace {

Lesson lessonFrom(const SqlRow &row)
{
    return {row.integer("lss_id"), row.integer("crs_id"), row.text("lss_title"),
            row.text("lss_description"), row.integer("lss_ordering")};
}

} // namespace

bool ConnecterLesson::insertLessons(const QList<Lesson> &lessons)
{
    return writeEach(lessons, [](const Lesson &lesson) {
        const SqlParameters values{
            {":lss_id", *lesson.lss_id},
            {":crs_id", *lesson.crs_id},
            {":lss_title", *lesson.lss_title},
            {":lss_description", *lesson.lss_description},
            {":lss_ordering", *lesson.lss_ordering},
        };
        return insertion("INSERT INTO ov_lessons", values);
    });
}

QList<Lesson> ConnecterLesson::getLessons(int courseId) const
{
    return read("SELECT * FROM ov_lessons WHERE crs_id = :crs_id "
                "GROUP BY lss_id ORDER BY lss_ordering",
                {{":crs_id", courseId}})
        .map(lessonFrom);
}

int ConnecterLesson::countLessonsByCourse(int courseId) const
{
    return readValue("count", "SELECT count(*) AS count FROM ov_lessons WHERE crs_id = :crs_id",
                     {{":crs_id", courseId}})
        .toInt();
}

bool ConnecterLesson::clearLessons()
{
    return write("DELETE FROM ov_lessons");
}
