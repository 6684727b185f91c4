/*
 * Reads the words of the current stage once, when the pop-up is ready, and copies word and
 * definition into the list model.
 */
#include "PopupReviewController.h"

#include "DeckEntries.h"
#include "SQLiteManager.h"
#include "StageKey.h"

QString PopupReviewController::title()
{
    // Level and stage come from ShareData, where the hub stores them before it opens the review.
    return tr("Level %1 · Stage %2").arg(shareData().userLevel).arg(shareData().userStage);
}

void PopupReviewController::componentComplete()
{
    SQLiteManager database(shareData());
    const StageWords words =
        DeckEntries(database, shareData()).wordsOf(StageKey::current(shareData()));

    QList<ReviewRow> rows;
    for (const StageWord &word : words.all())
        rows.append({word.word, word.def});
    m_rows.reset(std::move(rows));
}
