#include "PageHomeController.h"

#include "SQLiteManager.h"
#include "ShareData.h"

void PageHomeController::componentComplete()
{
    const ShareData &data = shareData();
    SQLiteManager database(data);
    const QList<ReadCount> levels =
        ReadingProgress(database, data.CurrentDeckId).levels(data.first_lv, data.last_lv);
    show(tr("Practice"), countedRows(levels, tr("Start Level "), data.uplv_setting));
}

void PageHomeController::open(const QString &level)
{
    shareData().userLevel = toInteger(level);
    navigator().pushView(ScreenId::TrelkVocamoStageView, level);
}
