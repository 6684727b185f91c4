#pragma once

#include "CoreConnecter.h"
#include "MessageRecords.h"

/// The comments on learners' results. A learner, a course and one of its items select a thread.
class ConnecterGlimraComment : public CoreConnecter
{
public:
    static inline const QString ORDER_DIRECTION_ASC = QStringLiteral("ASC");
    static inline const QString ORDER_DIRECTION_DESC = QStringLiteral("DESC");

    using CoreConnecter::CoreConnecter;

    /// A comment whose id is stored already is ignored.
    bool insertComment(const QList<GlimraComment> &comments);
    /// In stored order.
    QList<GlimraComment> getOfflineComments(int userId, int courseId, int itemId) const;
    /// When the newest comment was made; 0 if there is none.
    double getLatestUpdateDate(int userId, int courseId, int itemId) const;
    /// Gives every comment of the thread `status`; only 1 means read.
    bool markAllCommentAsRead(int userId, int courseId, int itemId, int status);
    /// When the oldest ("ASC") or newest ("DESC") unread comment was made; 0 if there is none.
    /// Any other direction gives nothing and sets `error`.
    std::optional<double> getCreatedDateOfUnread(int userId, int courseId, int itemId,
                                                 const QString &direction = ORDER_DIRECTION_DESC,
                                                 QString *error = nullptr) const;
    bool clearGlimraComments();
};
