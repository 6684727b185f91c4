/*
 * Resets the run's counters, loads the score and the stage map of the current deck, and then waits
 * for a stage to be chosen. The choice arrives as a bubbling event from a level of the map, and
 * leads to a quiz, to the learn cards or, in review mode, to the word list.
 */
#include "VocamoRootTestPageController.h"

#include "Bubbling.h"
#include "SQLiteManager.h"
#include "TrainingRun.h"

void VocamoRootTestPageController::back()
{
    navigator().popToFirstView();
}

void VocamoRootTestPageController::componentComplete()
{
    const auto onStageChosen = [this](const VocamoStageEvent &event) {
        openStage(event.selectedData.value<StageItem>());
    };
    Bubbling::listen<VocamoStageEvent>(parent(), VocamoStageEvent::RESULT, this, onStageChosen);

    TrainingRun::start(shareData());
    loadScore();
    loadLevels();
    emit loaded();
}

void VocamoRootTestPageController::loadScore()
{
    const qint64 total =
        DeckTraining(shareData().sessionDBConn(), shareData().CurrentDeckId).totalScore();
    m_totalScore = QString::number(total);
    m_status = statusFor(total);
}

void VocamoRootTestPageController::loadLevels()
{
    SQLiteManager database(shareData());
    const QList<LevelFigures> levels = DeckTraining(database, shareData().CurrentDeckId)
                                           .levels(shareData().first_lv, shareData().last_lv);
    QList<LevelItem> items;
    for (const LevelFigures &level : levels) {
        // The sums are added to the members, so this method may run only once for each controller;
        // a second run would double them.
        m_totalWords += level.words;
        m_learnedWords += level.learned;
        m_dueWords += level.due;

        LevelItem &item = items.emplaceBack(LevelItem{.level_name = level.level});
        for (const StageFigures &stage : level.stages)
            item.stages.append(QVariant::fromValue(stageItemFor(level.level, stage)));
    }
    m_levels.reset(std::move(items));
}

void VocamoRootTestPageController::openStage(const StageItem &stage)
{
    // Level and stage are stored before anything opens, since the review pop-up takes its title
    // from them.
    shareData().userLevel = stage.level_name.toInt();
    shareData().userStage = stage.stage_name;

    if (m_isReviewMode) {
        change(m_isReviewOpen, true, &VocamoRootTestPageController::reviewOpenChanged);
        return;
    }
    // Water and bloom stages go straight to the quiz, while new and partly learned ones begin with
    // cards.
    navigator().pushView(stage.isRevision() ? ScreenId::VocamoTestPage : ScreenId::VocamoLearnPage,
                         QVariant::fromValue(stage));
}
