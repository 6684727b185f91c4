#pragma once

#include "DeckTraining.h"
#include "StageItem.h"

struct LearnerStatus
{
    QString title;
    QUrl picture;
};

/// The title that a total score in a deck earns.
LearnerStatus statusFor(qint64 totalScore);

/// A stage with its state: due words come first, then whether all, some or none are learned.
StageItem stageItemFor(const QString &level, const StageFigures &stage);
