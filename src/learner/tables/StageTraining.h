#pragma once

#include "StageKey.h"

#include <optional>

class SQLiteManager;
struct StageWord;

/// Where a word that has been asked stands in the water schedule.
struct WaterState
{
    int round = 0;
    int wrongAnswers = 0;

    bool operator==(const WaterState &) const = default;
};

/// What an answer earns, and where it puts its word.
struct AnswerOutcome
{
    QString type; ///< the quiz mode, or "wrong"
    int points = 0;
    WaterState water;
    double daysUntilDue = 0;
};

/// What the learner does in one stage: its rows of `user_learn_list`, `user_question_list` and
/// `user_score`. Every row that is written waits for the upload.
class StageTraining
{
public:
    StageTraining(SQLiteManager &database, StageKey stage);

    bool markLearned(const StageWord &word);
    std::optional<int> lastLearnedId() const;

    /// Nothing for a word that has never been asked.
    std::optional<WaterState> waterState(int wid) const;
    /// Stores the word's new place in the schedule and the score together, or neither.
    bool recordAnswer(const StageWord &word, const AnswerOutcome &outcome);

    /// The word that fell due last comes first, and of equals the one that was missed most.
    QList<int> dueIds() const;

private:
    bool saveSchedule(const StageWord &word, const AnswerOutcome &outcome);
    bool addScore(const StageWord &word, const AnswerOutcome &outcome);

    SQLiteManager &m_database;
    StageKey m_stage;
};
