#pragma once

#include "ShareData.h"

/// The counters of ShareData that last from a hub, or from a result's Next, to the next result.
namespace TrainingRun {

inline void start(ShareData &shareData)
{
    shareData.CurrentScore = 0;
    shareData.CorrectScore = 0;
    shareData.NumofQuestion = 0;
    shareData.NofLearnQst = 0;
    shareData.AllLearnlist = QList<int>();
    shareData.LastLearnlist = QList<int>();
}

inline void addLearned(ShareData &shareData, int wid)
{
    shareData.AllLearnlist = shareData.AllLearnlist.value() + QList{wid};
    shareData.LastLearnlist = shareData.LastLearnlist.value() + QList{wid};
}

/// A question is done, however it went.
inline void countQuestion(ShareData &shareData)
{
    shareData.NumofQuestion = shareData.NumofQuestion + 1;
    shareData.NofLearnQst = shareData.NofLearnQst + 1;
}

inline void countRightAnswer(ShareData &shareData, int points)
{
    countQuestion(shareData);
    shareData.CorrectScore = shareData.CorrectScore + 1;
    shareData.CurrentScore = shareData.CurrentScore + points;
}

} // namespace TrainingRun
