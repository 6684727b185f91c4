#include "MarkUpload.h"

#include "FlashcardApi.h"
#include "ShareData.h"

MarkUpload *MarkUpload::start(ShareData &shareData, const QList<ReadMark> &marks)
{
    QList<qint64> ids;
    for (const ReadMark &mark : marks)
        ids << mark.id;

    auto *upload = new MarkUpload(shareData.sessionWork());
    FlashcardApi(shareData, upload).unsynHistory(marks, [&shareData, upload, ids](bool isAccepted) {
        upload->setParent(nullptr); // no longer running
        upload->deleteLater();
        if (isAccepted) {
            ReadMarks(shareData.sessionDBConn()).markSynced(ids);
            emit upload->accepted(ids);
        } else {
            emit upload->failed();
        }
    });
    return upload;
}

MarkUpload *MarkUpload::running(const ShareData &shareData)
{
    return shareData.sessionWork()->findChild<MarkUpload *>();
}
