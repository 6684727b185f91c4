#include "VocamoFirstSyncViewController.h"

#include "FlashcardApi.h"
#include "ShareData.h"

void VocamoFirstSyncViewController::componentComplete()
{
    FlashcardApi(shareData(), this).getHistoryAll([this](const auto &history) {
        if (history)
            history->restore(shareData().sessionDBConn());
        navigator().replaceView(ScreenId::TrelkVocamoHomeView);
    });
}
