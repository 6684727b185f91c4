#include "SentenceGroupPageController.h"

#include "SQLiteManager.h"
#include "ShareData.h"

void SentenceGroupPageController::componentComplete()
{
    const ShareData &data = shareData();
    SQLiteManager database(data);
    QList<ProgressRow> rows;
    for (const QString &group : ReadingProgress(database, data.CurrentDeckId).groupNames())
        rows << ProgressRow{.name = group, .label = group};
    show(data.CurrentDeckName, rows);
}

void SentenceGroupPageController::open(const QString &group)
{
    shareData().CurrentGroup = group;
    navigator().pushView(ScreenId::TrelkVocamoListing_sen, group);
}
