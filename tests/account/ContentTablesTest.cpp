/*
 * Checks how courses, tests, lessons and tunelets are stored, listed, counted and walked through.
 * Rows go in through the connectors and are read back through them, with duplicates, missing
 * parents and equal titles among them. The media tests share one small set of rows, built by their
 * fixture.
 */
#include "AccountTesting.h"
#include "ConnecterCourse.h"
#include "ConnecterLesson.h"
#include "ConnecterTest.h"
#include "ConnecterTunelet.h"

using testing::ElementsAre;

TEST(ContentTables, AUsersCoursesAreListedOnceByTitle)
{
    TestPlatform world;
    const QDateTime expiry = world.clock.now();
    const Course biology{1, "B1", "Biology", expiry.addMSecs(900), "SCI", 5, 125, 360059};
    ConnecterCourse courses(world.platform);
    // Biology comes twice for user 7 and must be listed once; course 3 belongs to user 8 and must
    // not show up.
    ASSERT_TRUE(courses.insertCourses({biology, {2, "A1", "Art"}, biology}, 7));
    ASSERT_TRUE(courses.insertCourses({{3}}, 8));

    const QList<Course> listed = courses.getCourses(7);
    ASSERT_THAT(idsOf(listed, &Course::crs_id), ElementsAre(2, 1));
    EXPECT_FALSE(listed[0].expiry_date.value().isValid());
    EXPECT_EQ(*listed[1].expiry_date, expiry);
    EXPECT_EQ(*listed[1].crs_active_package, 0);
    // 125 seconds are 2 minutes and 5 seconds. 360059 seconds are 100 hours and 59 seconds, so the
    // hours grow to three digits and do not wrap into days.
    EXPECT_EQ(listed[1].ucm_time_string(), "00:02:05");
    EXPECT_EQ(listed[1].ucm_time_received_string(), "100:00:59");
}

TEST(ContentTables, TestsKeepTheirOrderAndStartUnloaded)
{
    TestPlatform world;
    ConnecterTest tests(world.platform);
    // Test 9 goes in with status 1 but is listed with 0, whereas test 4 gets its 1 from
    // updateTestLoadCompleted(). Unlike courses, a repeated test stays in the list twice.
    ASSERT_TRUE(
        tests.insertTests({{.tst_id = 9, .tst_allow_skip = false, .status = 1}, {4}, {9}}, 1));
    ASSERT_TRUE(tests.insertTests({{5}}, 2));
    ASSERT_TRUE(tests.updateTestLoadCompleted(4));

    const QList<::Test> listed = tests.getTests(1);
    ASSERT_THAT(idsOf(listed, &::Test::tst_id), ElementsAre(9, 4, 9));
    EXPECT_THAT(idsOf(listed, &::Test::status), ElementsAre(0, 1, 0));
    EXPECT_TRUE(listed[0].tst_allow_reanswer && !listed[0].tst_allow_skip);

    ASSERT_TRUE(tests.clearTestsByCourseId(1));
    EXPECT_TRUE(tests.getTests(1).isEmpty());
    EXPECT_EQ(tests.getTests(2).size(), 1);
}

/// Course 1 has the lessons 10, which is stored twice, and 11; course 2 has 20. Lesson 99 is
/// missing.
class MediaLessons : public testing::Test
{
protected:
    MediaLessons()
    {
        EXPECT_TRUE(lessons.insertLessons(
            {{10, 1, "", "", 2}, {11, 1, "", "", 1}, {10, 1, "", "", 2}, {20, 2}}));
        EXPECT_TRUE(media.insertTunelet({{1, 10, "", "F"},
                                         {2, 10, "", "B"},
                                         {3, 11, "", "D"},
                                         {4, 20, "", "C"},
                                         {5, 99, "", "A"},
                                         {6, 20, "", "C"},
                                         {7, 20, "", "G"},
                                         {2, 10, "", "B"}}));
    }

    // Turns "no neighbour" into 0, which is no id in the fixture.
    static int id(const std::optional<Tunelet> &found) { return found ? *found->tnl_id : 0; }

    TestPlatform world;
    ConnecterLesson lessons{world.platform};
    ConnecterTunelet media{world.platform};
};

TEST_F(MediaLessons, ListsShowAnIdOnceButCountsGoByRows)
{
    EXPECT_THAT(idsOf(lessons.getLessons(1), &Lesson::lss_id), ElementsAre(11, 10));
    EXPECT_THAT(idsOf(media.getTunelet(10), &Tunelet::tnl_id), ElementsAre(2, 1));
    EXPECT_EQ(lessons.countLessonsByCourse(1), 3);
    EXPECT_EQ(media.countTuneletByLesson(10), 3);
    // The rows 1, 2, 3 and the second 2 make 4. Lesson 10 is stored twice, so a plain join of both
    // tables would give 3 * 2 + 1 = 7.
    EXPECT_EQ(media.countTuneletByCourse(1), 4);
    EXPECT_EQ(media.countTuneletByCourse(3), 0);
}

TEST_F(MediaLessons, NeighboursGoByTitleWithinTheirScope)
{
    // Id 0 means no starting point: next gives the first title, B of 2, and previous the last, F
    // of 1. An unknown id such as 404 finds nothing.
    EXPECT_EQ(id(media.getNextTuneletByLesson(0, 10)), 2);
    EXPECT_EQ(id(media.getPrevTuneletByLesson(0, 10)), 1);
    EXPECT_EQ(id(media.getNextTuneletByLesson(1, 10)), 0) << "no wrapping around";
    EXPECT_EQ(id(media.getNextTuneletByLesson(4, 20)), 7) << "an equal title is skipped";
    EXPECT_EQ(id(media.getNextTuneletByLesson(404, 10)), 0);

    EXPECT_EQ(id(media.getNextTuneletByCourse(2, 1)), 3);
    // Only the title of 7 matters here, not its course: the last title before G in course 1 is F.
    EXPECT_EQ(id(media.getPrevTuneletByCourse(7, 1)), 1) << "from another course";

    EXPECT_EQ(id(media.getNextTuneletByAll(0)), 2) << "5 has no lesson";
    EXPECT_EQ(id(media.getPrevTuneletByAll(7)), 1);

    // With true as the last argument, the only item of a lesson is its own neighbour, while a
    // course without items still gives none.
    EXPECT_EQ(id(media.getNextTuneletByLesson(5, 99, true)), 5);
    EXPECT_EQ(id(media.getPrevTuneletByCourse(1, 3, true)), 0);
}

TEST(ContentTables, MediaExistsOnlyWithContent)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("media/a.mp4"), "film");
    writeFile(folder.filePath("subtitles/a.srt"), "");

    // The flag starts as true so that the check has to overwrite it: an empty subtitle file counts
    // as missing.
    Tunelet tunelet{.tnl_url = "a.mp4", .tnl_subtitles = "a.srt", .subtitle_exist = true};
    tunelet.checkTunelet(folder.filePath("media"), folder.filePath("subtitles"));
    EXPECT_TRUE(*tunelet.tnl_exist);
    EXPECT_FALSE(*tunelet.subtitle_exist);
}
