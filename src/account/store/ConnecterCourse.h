#pragma once

#include "ContentRecords.h"
#include "CoreConnecter.h"

class ConnecterCourse : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    bool insertCourses(const QList<Course> &courses, int userId);
    /// Each of the user's courses once, by title.
    QList<Course> getCourses(int userId) const;
    bool clearCourses();
};
