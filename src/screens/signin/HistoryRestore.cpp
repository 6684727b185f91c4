#include "HistoryRestore.h"

#include "FlashcardApi.h"
#include "ShareData.h"

HistoryRestore *HistoryRestore::start(ShareData &shareData)
{
    auto *restore = new HistoryRestore(shareData.sessionWork());
    FlashcardApi(shareData, restore).getHistoryAll([&shareData, restore](const auto &history) {
        restore->setParent(nullptr); // no longer running
        restore->deleteLater();
        if (history)
            history->restore(shareData.sessionDBConn());
        emit restore->ended();
    });
    return restore;
}
