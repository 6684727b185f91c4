#pragma once

#include "ContentRecords.h"
#include "CoreConnecter.h"

/// The media lessons. One whose lesson is not stored belongs to no course, nor to "all".
class ConnecterTunelet : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    bool insertTunelet(const QList<Tunelet> &tunelets);
    /// Each media lesson of the lesson once, by title.
    QList<Tunelet> getTunelet(int lessonId) const;
    int countTuneletByCourse(int courseId) const;
    int countTuneletByLesson(int lessonId) const;
    bool clearTunelet();

    // The neighbour by title of the media lesson `currentId`, without wrapping around. From 0, next
    // is the first and previous the last. With `random` it is any one, the current one included.
    std::optional<Tunelet> getNextTuneletByLesson(int currentId, int lessonId,
                                                  bool random = false) const;
    std::optional<Tunelet> getPrevTuneletByLesson(int currentId, int lessonId,
                                                  bool random = false) const;
    std::optional<Tunelet> getNextTuneletByCourse(int currentId, int courseId,
                                                  bool random = false) const;
    std::optional<Tunelet> getPrevTuneletByCourse(int currentId, int courseId,
                                                  bool random = false) const;
    std::optional<Tunelet> getNextTuneletByAll(int currentId, bool random = false) const;
    std::optional<Tunelet> getPrevTuneletByAll(int currentId, bool random = false) const;

private:
    enum class Direction { Next, Previous };

    // A scope is a condition on the rows of the table.
    int count(const SqlStatement &scope) const;
    std::optional<Tunelet> neighbour(SqlStatement scope, Direction direction, int currentId,
                                     bool random) const;
};
