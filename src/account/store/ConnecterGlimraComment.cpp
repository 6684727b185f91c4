#include "ConnecterGlimraComment.h"

namespace {

const QString inThread =
    QStringLiteral(" WHERE user_id = :user_id AND crs_id = :crs_id AND gc_id = :gc_id");

SqlParameters threadOf(int userId, int courseId, int itemId)
{
    return {{":user_id", userId}, {":crs_id", courseId}, {":gc_id", itemId}};
}

GlimraComment commentFrom(const SqlRow &row)
{
    return {
        .grc_id = row.integer("grc_id"),
        .user_id = row.integer("user_id"),
        .crs_id = row.integer("crs_id"),
        .gc_id = row.integer("gc_id"),
        .grc_comment = row.text("grc_comment"),
        .grc_status = row.integer("grc_status"),
        .grc_created = row.value("grc_created").toDouble(),
        .grc_created_by = row.text("grc_created_by"),
        .grc_creator_thumbnail = row.text("grc_creator_thumbnail"),
    };
}

} // namespace

bool ConnecterGlimraComment::insertComment(const QList<GlimraComment> &comments)
{
    return writeEach(comments, [](const GlimraComment &comment) {
        const SqlParameters values{
            {":grc_id", comment.grc_id},
            {":crs_id", comment.crs_id},
            {":gc_id", comment.gc_id},
            {":grc_comment", comment.grc_comment},
            {":grc_created", comment.grc_created},
            {":grc_created_by", comment.grc_created_by},
            {":grc_creator_thumbnail", comment.grc_creator_thumbnail},
            {":grc_status", comment.grc_status},
            {":user_id", comment.user_id},
        };
        return insertion("INSERT OR IGNORE INTO ov_glimra_result_comments", values);
    });
}

QList<GlimraComment> ConnecterGlimraComment::getOfflineComments(int userId, int courseId,
                                                                int itemId) const
{
    return read("SELECT * FROM ov_glimra_result_comments" + inThread,
                threadOf(userId, courseId, itemId))
        .map(commentFrom);
}

double ConnecterGlimraComment::getLatestUpdateDate(int userId, int courseId, int itemId) const
{
    return readValue("latest",
                     "SELECT max(grc_created) AS latest FROM ov_glimra_result_comments" + inThread,
                     threadOf(userId, courseId, itemId))
        .toDouble();
}

bool ConnecterGlimraComment::markAllCommentAsRead(int userId, int courseId, int itemId, int status)
{
    SqlParameters parameters = threadOf(userId, courseId, itemId);
    parameters[":grc_status"] = status;
    return write("UPDATE ov_glimra_result_comments SET grc_status = :grc_status" + inThread,
                 parameters);
}

std::optional<double> ConnecterGlimraComment::getCreatedDateOfUnread(int userId, int courseId,
                                                                     int itemId,
                                                                     const QString &direction,
                                                                     QString *error) const
{
    // The direction becomes part of the statement, so only the two keywords may pass.
    if (direction != ORDER_DIRECTION_ASC && direction != ORDER_DIRECTION_DESC) {
        if (error)
            *error = "Order direction are wrong";
        return std::nullopt;
    }
    return readValue("grc_created",
                     "SELECT grc_created FROM ov_glimra_result_comments" + inThread
                         + " AND grc_status != 1 ORDER BY grc_created " + direction + " LIMIT 1",
                     threadOf(userId, courseId, itemId))
        .toDouble();
}

bool ConnecterGlimraComment::clearGlimraComments()
{
    return write("DELETE FROM ov_glimra_result_comments");
}
