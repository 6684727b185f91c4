#pragma once

#include "ReadMarks.h"

#include <QObject>

class ShareData;

/// An upload of read marks that were saved offline. It belongs to the session, so it marks its
/// rows as synced even if the learner has left the page, and it deletes itself at its end.
class MarkUpload : public QObject
{
    Q_OBJECT

public:
    static MarkUpload *start(ShareData &shareData, const QList<ReadMark> &marks);
    /// The upload that is under way, or null.
    static MarkUpload *running(const ShareData &shareData);

signals:
    /// The server has the marks with these ids now.
    void accepted(const QList<qint64> &ids);
    void failed();

private:
    using QObject::QObject;
};
