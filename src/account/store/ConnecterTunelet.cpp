#include "ConnecterTunelet.h"

namespace {

SqlStatement ofLesson(int lessonId)
{
    return {"lss_id = :lss_id", {{":lss_id", lessonId}}};
}

/// Like ofLesson(), with one row for each id.
SqlStatement onceOfLesson(int lessonId)
{
    return {"rowid IN (SELECT max(rowid) FROM ov_tunelets WHERE lss_id = :lss_id GROUP BY tnl_id)",
            {{":lss_id", lessonId}}};
}

SqlStatement ofCourse(int courseId)
{
    return {"lss_id IN (SELECT lss_id FROM ov_lessons WHERE crs_id = :crs_id)",
            {{":crs_id", courseId}}};
}

SqlStatement ofAllCourses()
{
    return {"lss_id IN (SELECT lss_id FROM ov_lessons)"};
}

Tunelet tuneletFrom(const SqlRow &row)
{
    return {
        .tnl_id = row.integer("tnl_id"),
        .lss_id = row.integer("lss_id"),
        .tnl_code = row.text("tnl_code"),
        .tnl_title = row.text("tnl_title"),
        .tnl_description = row.text("tnl_description"),
        .tnl_url = row.text("tnl_url"),
        .tnl_filetype = row.text("tnl_filetype"),
        .tnl_fallback_url = row.text("tnl_fallback_url"),
        .tnl_fallback_filetype = row.text("tnl_fallback_filetype"),
        .tnl_password = row.text("tnl_password"),
        .tnl_duration = row.integer("tnl_duration"),
        .tnl_thumbnail = row.text("tnl_thumbnail"),
        .tnl_subtitles = row.text("tnl_subtitles"),
        .tnl_picture_folder = row.text("tnl_picture_folder"),
        .tnl_picture_random = row.value("tnl_picture_random").toBool(),
    };
}

} // namespace

bool ConnecterTunelet::insertTunelet(const QList<Tunelet> &tunelets)
{
    return writeEach(tunelets, [](const Tunelet &tunelet) {
        const SqlParameters values{
            {":tnl_id", *tunelet.tnl_id},
            {":lss_id", *tunelet.lss_id},
            {":tnl_code", *tunelet.tnl_code},
            {":tnl_title", *tunelet.tnl_title},
            {":tnl_description", *tunelet.tnl_description},
            {":tnl_url", *tunelet.tnl_url},
            {":tnl_filetype", *tunelet.tnl_filetype},
            {":tnl_fallback_url", *tunelet.tnl_fallback_url},
            {":tnl_fallback_filetype", *tunelet.tnl_fallback_filetype},
            {":tnl_password", *tunelet.tnl_password},
            {":tnl_duration", *tunelet.tnl_duration},
            {":tnl_thumbnail", *tunelet.tnl_thumbnail},
            {":tnl_subtitles", *tunelet.tnl_subtitles},
            {":tnl_picture_folder", *tunelet.tnl_picture_folder},
            {":tnl_picture_random", *tunelet.tnl_picture_random},
        };
        return insertion("INSERT INTO ov_tunelets", values);
    });
}

QList<Tunelet> ConnecterTunelet::getTunelet(int lessonId) const
{
    return read("SELECT * FROM ov_tunelets WHERE lss_id = :lss_id "
                "GROUP BY tnl_id ORDER BY tnl_title",
                {{":lss_id", lessonId}})
        .map(tuneletFrom);
}

int ConnecterTunelet::countTuneletByCourse(int courseId) const
{
    return count(ofCourse(courseId));
}

int ConnecterTunelet::countTuneletByLesson(int lessonId) const
{
    return count(ofLesson(lessonId));
}

bool ConnecterTunelet::clearTunelet()
{
    return write("DELETE FROM ov_tunelets");
}

std::optional<Tunelet> ConnecterTunelet::getNextTuneletByLesson(int currentId, int lessonId,
                                                                bool random) const
{
    return neighbour(onceOfLesson(lessonId), Direction::Next, currentId, random);
}

std::optional<Tunelet> ConnecterTunelet::getPrevTuneletByLesson(int currentId, int lessonId,
                                                                bool random) const
{
    return neighbour(onceOfLesson(lessonId), Direction::Previous, currentId, random);
}

std::optional<Tunelet> ConnecterTunelet::getNextTuneletByCourse(int currentId, int courseId,
                                                                bool random) const
{
    return neighbour(ofCourse(courseId), Direction::Next, currentId, random);
}

std::optional<Tunelet> ConnecterTunelet::getPrevTuneletByCourse(int currentId, int courseId,
                                                                bool random) const
{
    return neighbour(ofCourse(courseId), Direction::Previous, currentId, random);
}

std::optional<Tunelet> ConnecterTunelet::getNextTuneletByAll(int currentId, bool random) const
{
    return neighbour(ofAllCourses(), Direction::Next, currentId, random);
}

std::optional<Tunelet> ConnecterTunelet::getPrevTuneletByAll(int currentId, bool random) const
{
    return neighbour(ofAllCourses(), Direction::Previous, currentId, random);
}

int ConnecterTunelet::count(const SqlStatement &scope) const
{
    return readValue("count", "SELECT count(*) AS count FROM ov_tunelets WHERE " + scope.sql,
                     scope.parameters)
        .toInt();
}

std::optional<Tunelet> ConnecterTunelet::neighbour(SqlStatement scope, Direction direction,
                                                   int currentId, bool random) const
{
    const bool isNext = direction == Direction::Next;
    if (!random && currentId != 0) {
        scope.sql += isNext ? " AND tnl_title > " : " AND tnl_title < ";
        scope.sql += "(SELECT tnl_title FROM ov_tunelets WHERE tnl_id = :tnl_id LIMIT 1)";
        scope.parameters[":tnl_id"] = currentId;
    }

    const char *byTitle = isNext ? "tnl_title ASC" : "tnl_title DESC";
    return readOne(tuneletFrom,
                   QString("SELECT * FROM ov_tunelets WHERE %1 ORDER BY %2 LIMIT 1")
                       .arg(scope.sql, random ? "random()" : byTitle),
                   scope.parameters);
}
