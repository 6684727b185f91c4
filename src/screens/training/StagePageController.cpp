/*
 * Takes over the stage item that the page was opened with and hands copies of it to the next
 * training page.
 */
#include "StagePageController.h"

#include "DeckFiles.h"

void StagePageController::stop()
{
    navigator().pushView(ScreenId::VocamoRootTestPage);
}

void StagePageController::componentComplete()
{
    m_item = navigator().viewData().value<StageItem>();
}

void StagePageController::moveOn(ScreenId::Id screen, const QString &mode,
                                 const QString &summaryMode)
{
    // A copy is changed, so this page's own item keeps the mode that `showResult` passes on.
    StageItem item = m_item;
    item.mode = mode;
    item.summarymode = summaryMode;
    navigator().pushView(screen, QVariant::fromValue(item));
}

void StagePageController::showResult()
{
    moveOn(ScreenId::VocamoResultPage, m_item.mode, SummaryMode::result);
}

QUrl StagePageController::pictureOf(const StageWord &word)
{
    // Zero marks a deck without pictures, and no file is looked up for it.
    if (shareData().DeckShowImage == 0)
        return {};
    return DeckFiles(shareData()).pictureUrl({.word = word.word});
}
