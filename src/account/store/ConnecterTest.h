#pragma once

#include "ContentRecords.h"
#include "CoreConnecter.h"

/// The tests of the courses.
class ConnecterTest : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    /// A new row has the status 0, whatever its record says.
    bool insertTests(const QList<Test> &tests, int courseId = 0);
    /// Every row of the course, in stored order.
    QList<Test> getTests(int courseId = 0) const;
    bool updateTestLoadCompleted(int testId);
    bool clearTestsByCourseId(int courseId);
    bool clearTests();
};
