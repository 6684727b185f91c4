#pragma once

#include "StageTraining.h"

/// The spaced repetition of the training. `before` is empty for a word that was never asked.
namespace WaterSchedule {

/// Practice and tests start a word's schedule over, a water quiz lengthens its interval by a
/// round, and a bloom quiz makes it due at once.
AnswerOutcome rightAnswer(const QString &mode, const std::optional<WaterState> &before);

/// Takes the word back by a round.
AnswerOutcome wrongAnswer(const std::optional<WaterState> &before);

} // namespace WaterSchedule
