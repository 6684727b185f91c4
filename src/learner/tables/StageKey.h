#pragma once

#include "ShareData.h"
#include "SqlRow.h"

/// Names one stage of a word deck.
struct StageKey
{
    QString deckId;
    int level = 0;
    QString stage;

    /// The stage that the learner chose last.
    static StageKey current(const ShareData &shareData)
    {
        return {shareData.CurrentDeckId, shareData.userLevel, shareData.userStage};
    }

    /// `parameters`, with :deck, :level and :stage added.
    SqlParameters bound(SqlParameters parameters = {}) const
    {
        parameters.insert({{":deck", deckId}, {":level", level}, {":stage", stage}});
        return parameters;
    }
};
