#include "TrelkVocamoStageView_sociController.h"

#include "ProgressRules.h"
#include "SQLiteManager.h"
#include "ShareData.h"

void TrelkVocamoStageView_sociController::componentComplete()
{
    constexpr int alwaysOpen = 0;
    const ShareData &data = shareData();
    const QString first = data.first_charecter;
    const QString last = data.last_charecter;

    SQLiteManager database(data);
    const QList<ReadCount> groups =
        ReadingProgress(database, data.CurrentDeckId).groups(first, last);
    QList<ProgressRow> rows = countedRows(groups, {}, alwaysOpen);
    for (ProgressRow &row : rows)
        row.badge = groupLetter(row.name.toInt());
    show(first + " - " + last, rows);
}

void TrelkVocamoStageView_sociController::open(const QString &group)
{
    shareData().CurrentGroup = group;
    navigator().pushView(ScreenId::TrelkVocamoListing_soci, group);
}
