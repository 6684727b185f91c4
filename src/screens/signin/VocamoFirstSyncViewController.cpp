/*
 * Starts the history restore and leaves for the home view once it reports its end.
 */
#include "VocamoFirstSyncViewController.h"

#include "HistoryRestore.h"

void VocamoFirstSyncViewController::componentComplete()
{
    connect(HistoryRestore::start(shareData()), &HistoryRestore::ended, this,
            [this] { navigator().replaceView(ScreenId::TrelkVocamoHomeView); });
}
