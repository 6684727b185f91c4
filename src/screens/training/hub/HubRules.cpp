/*
 * Turns stored figures into what the hub shows: a total score into a title with its picture, and a
 * stage's word counts into a mode.
 */
#include "HubRules.h"

#include <algorithm>
#include <array>

namespace {

struct StatusBand
{
    // The lowest total that earns the band, itself included.
    qint64 from;
    const char *title;
    const char *picture;
};

// From the top down; the last band takes every lower total too.
constexpr std::array statusBands{
    StatusBand{40000, "Status : Master", "high"},
    StatusBand{30000, "Status : Graduate", "high"},
    StatusBand{26000, "Status : Senior", "high"},
    StatusBand{22000, "Status : Junior", "avance"},
    StatusBand{18000, "Status : Sophomore", "avance"},
    StatusBand{15000, "Status : Freshman", "avance"},
    StatusBand{12000, "Status : High Schooler", "avance"},
    StatusBand{9000, "Status : Primary Grader", "avance"},
    StatusBand{5000, "Status : Kindergartener", "novice"},
    StatusBand{2000, "Status : Junior", "novice"},
    StatusBand{0, "Status : Baby", "novice"},
};

QString stateOf(const StageFigures &stage)
{
    // The order matters: a stage with due words is a water stage even if all its words are
    // learned, and a stage with no learned words is new before the two counts are compared.
    if (stage.due > 0)
        return TrainingMode::remind;
    if (stage.learned == 0)
        return TrainingMode::fresh;
    // Having learned the word with the highest id also completes a stage, so 9 learned words of 10
    // give bloom if the last one is among them.
    const bool isAllLearned = stage.learned == stage.words || stage.lastLearnedId >= stage.lastId;
    return isAllLearned ? TrainingMode::bloom : TrainingMode::train;
}

} // namespace

LearnerStatus statusFor(qint64 totalScore)
{
    const auto isReached = [totalScore](const StatusBand &band) { return totalScore >= band.from; };
    // The search leaves out the last band, so a total that reaches none of the others yields that
    // band instead of the end. A total of 16000 misses 18000, reaches 15000 and gives Freshman.
    const auto *band = std::find_if(statusBands.begin(), statusBands.end() - 1, isReached);
    return {band->title, trainingPicture(band->picture)};
}

StageItem stageItemFor(const QString &level, const StageFigures &stage)
{
    return {
        .stage_name = stage.stage,
        .level_name = level,
        .mode = stateOf(stage),
        .summarymode = SummaryMode::grow,
        .remind = stage.due,
        .train_word = stage.words - stage.learned,
    };
}
