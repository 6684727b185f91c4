/*
 * Asks the server for the rankings of the current deck when the pop-up is ready, and turns the
 * reply into rows for each period and a row for the learner.
 */
#include "PopupRankingController.h"

#include "FlashcardApi.h"
#include "ShareData.h"
#include "StageItem.h"

namespace {

RankRow rowOf(const RankEntry &entry)
{
    // Ranks are compared as texts, and a rank outside these three gets an empty picture address.
    const bool hasMedal = entry.rank == "1" || entry.rank == "2" || entry.rank == "3";
    return {
        .rank = entry.rank,
        .username = entry.displayName.section(u' ', 0, 0),
        .score = entry.score,
        .medal = hasMedal ? trainingPicture("rank" + entry.rank) : QUrl(),
    };
}

} // namespace

void PopupRankingController::componentComplete()
{
    FlashcardApi(shareData(), this)
        .getRank(shareData().CurrentDeckId, [this](const std::optional<DeckRankings> &rankings) {
            if (rankings) {
                fill(Week, rankings->week);
                fill(Month, rankings->month);
                fill(AllTime, rankings->allTime);
            }
            // Loading ends after a failed request too; the tables are then still empty and
            // `hasNoData` becomes true.
            m_isLoading = false;
            emit changed();
        });
}

void PopupRankingController::fill(Period period, const Ranking &ranking)
{
    QList<RankRow> rows;
    for (const RankEntry &entry : ranking.entries)
        rows << rowOf(entry);
    m_tabs[period].rows.reset(std::move(rows));
    m_tabs[period].own = rowOf(ranking.own);
}
