#pragma once

#include "ContentRecords.h"
#include "CoreConnecter.h"

class ConnecterLesson : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    bool insertLessons(const QList<Lesson> &lessons);
    /// Each lesson of the course once, in the course's order.
    QList<Lesson> getLessons(int courseId) const;
    /// Counts rows, so a lesson that was stored twice counts twice.
    int countLessonsByCourse(int courseId) const;
    bool clearLessons();
};
