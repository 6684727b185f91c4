#include "QuorvelProgressController.h"

#include "Clock.h"
#include "ProgressRules.h"
#include "SQLiteManager.h"
#include "ShareData.h"

void QuorvelProgressController::componentComplete()
{
    ShareData &data = shareData();
    SQLiteManager database(data);
    const ReadingProgress progress(database, data.CurrentDeckId);

    if (m_countsStageGate) {
        const std::optional<ReadCount> gate = progress.stageGate(data.userLevel);
        if (!gate)
            return;
        data.CurrentStage = gateStage(*gate);
    }

    const std::optional<int> words = progress.wordsRead();
    if (!words)
        return;
    change(m_totalText, tr("Total words : %1").arg(*words),
           &QuorvelProgressController::totalTextChanged);

    const QDate today = data.platform().clock.now().date();
    if (const auto marks = progress.marksByDay(TwoWeeks::firstDay(today))) {
        const TwoWeeks weeks = TwoWeeks::of(*marks, today);
        m_weeks.reset({
            {tr("Last week"), QVariantList(weeks.lastWeek.begin(), weeks.lastWeek.end())},
            {tr("This week"), QVariantList(weeks.thisWeek.begin(), weeks.thisWeek.end()),
             weeks.today},
        });
    }
}
