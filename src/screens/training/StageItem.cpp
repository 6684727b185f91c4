/*
 * Derives a stage's picture and its round and quiz lengths from its mode and word counts.
 */
#include "StageItem.h"

#include <algorithm>

QUrl StageItem::image() const
{
    if (mode == TrainingMode::fresh)
        return trainingPicture("seed");
    if (mode == TrainingMode::remind)
        return trainingPicture("water");
    return trainingPicture(mode == TrainingMode::bloom ? "modepass" : "grow");
}

int StageItem::roundSize() const
{
    return std::min(train_word, longestRound);
}

bool StageItem::isRevision() const
{
    return mode == TrainingMode::remind || mode == TrainingMode::bloom;
}

int StageItem::revisionLength() const
{
    // With 8 due words a water quiz asks 5, with 3 it asks 3; every other mode gets the bloom
    // length of 12.
    return mode == TrainingMode::remind ? std::min(remind, longestWaterQuiz) : bloomQuizLength;
}

QUrl trainingPicture(const QString &name)
{
    return QUrl(QString("qrc:/assets/images/%1.png").arg(name));
}
