#include "ConnecterTest.h"

namespace {

Test testFrom(const SqlRow &row)
{
    return {
        .tst_id = row.integer("tst_id"),
        .tst_code = row.text("tst_code"),
        .tst_title = row.text("tst_title"),
        .tst_is_final = row.integer("tst_is_final"),
        .tst_location = row.integer("tst_location"),
        .tst_pass_mark = row.value("tst_pass_mark").toDouble(),
        .tst_full_mark = row.value("tst_full_mark").toDouble(),
        .tst_time_limit = row.value("tst_time_limit").toDouble(),
        .tst_allow_reanswer = row.value("tst_allow_reanswer").toBool(),
        .tst_allow_skip = row.value("tst_allow_skip").toBool(),
        .status = row.integer("status"),
    };
}

} // namespace

bool ConnecterTest::insertTests(const QList<Test> &tests, int courseId)
{
    return writeEach(tests, [courseId](const Test &test) {
        const SqlParameters values{
            {":tst_id", *test.tst_id},
            {":tst_code", *test.tst_code},
            {":tst_title", *test.tst_title},
            {":tst_is_final", *test.tst_is_final},
            {":tst_location", *test.tst_location},
            {":tst_pass_mark", *test.tst_pass_mark},
            {":tst_full_mark", *test.tst_full_mark},
            {":crs_id", courseId},
            {":tst_time_limit", *test.tst_time_limit},
            {":tst_allow_reanswer", *test.tst_allow_reanswer},
            {":tst_allow_skip", *test.tst_allow_skip},
        };
        return insertion("INSERT INTO ov_tests", values);
    });
}

QList<Test> ConnecterTest::getTests(int courseId) const
{
    return read("SELECT * FROM ov_tests WHERE crs_id = :crs_id", {{":crs_id", courseId}})
        .map(testFrom);
}

bool ConnecterTest::updateTestLoadCompleted(int testId)
{
    return write("UPDATE ov_tests SET status = 1 WHERE tst_id = :tst_id", {{":tst_id", testId}});
}

bool ConnecterTest::clearTestsByCourseId(int courseId)
{
    return write("DELETE FROM ov_tests WHERE crs_id = :crs_id", {{":crs_id", courseId}});
}

bool ConnecterTest::clearTests()
{
    return write("DELETE FROM ov_tests");
}
