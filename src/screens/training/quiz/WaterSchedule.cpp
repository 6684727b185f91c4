/*
 * Works out what one answer earns and when the word is due again, from the mode and the state
 * before the answer. Nothing is stored here; the caller records the outcome.
 */
#include "WaterSchedule.h"

#include "StageItem.h"

#include <algorithm>

namespace {

constexpr int growPoints = 50;
constexpr int waterPoints = 30;
constexpr int bloomPoints = 5;

constexpr double firstIntervalDays = 0.16;
constexpr double daysPerRound = 12 * firstIntervalDays;

double intervalDays(int round)
{
    // Round 0 gives 0.16 days, round 1 gives 1.92 and round 2 gives 3.84.
    return round > 0 ? round * daysPerRound : firstIntervalDays;
}

} // namespace

AnswerOutcome WaterSchedule::rightAnswer(const QString &mode,
                                         const std::optional<WaterState> &before)
{
    if (before && mode == TrainingMode::remind) {
        const int round = before->round + 1;
        return {mode, waterPoints, {.round = round}, intervalDays(round)};
    }
    if (before && mode == TrainingMode::bloom)
        return {mode, bloomPoints, {.round = before->round}, 0};
    return {mode, growPoints, {.round = 0}, intervalDays(0)};
}

AnswerOutcome WaterSchedule::wrongAnswer(const std::optional<WaterState> &before)
{
    const WaterState state = before.value_or(WaterState());
    // A word in round 0 stays there, as does one never asked.
    const int round = std::max(state.round - 1, 0);
    return {"wrong", 0, {round, state.wrongAnswers + 1}, intervalDays(round)};
}
