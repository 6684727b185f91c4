#include "TrelkVocamoStageViewController.h"

#include "ProgressRules.h"
#include "SQLiteManager.h"
#include "ShareData.h"

void TrelkVocamoStageViewController::componentComplete()
{
    const ShareData &data = shareData();
    SQLiteManager database(data);
    const QList<ReadCount> stages =
        ReadingProgress(database, data.CurrentDeckId).stages(data.userLevel);
    show(levelName(data.userLevel), countedRows(stages, tr("Stage "), data.uplv_setting));
}

void TrelkVocamoStageViewController::open(const QString &stage)
{
    shareData().userStage = stage;
    navigator().pushView(ScreenId::TrelkVocamoListing, stage);
}
