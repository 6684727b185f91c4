#pragma once

#include "StageWords.h"

#include <QStringList>

class Random;

/// How a word is asked: what stands for it, and how the learner answers.
struct QuestionKind
{
    enum Prompt { Definition, Word, Voice, Image };

    Prompt prompt = Definition;
    bool isSpelled = false; ///< answered with letter tiles rather than by a choice

    bool operator==(const QuestionKind &) const = default;
};

struct Choice
{
    QString text;
    bool isRight = false;
};

/// The kinds in which a word can be asked. Only water and bloom quizzes allow spelling.
QList<QuestionKind> questionKinds(bool allowsSpelling, bool hasSound, bool hasPicture);

/// The right answer among up to three others from `stage`, in alphabetical order. A word that is
/// spelled or defined like `word` is never offered.
QList<Choice> choicesFor(const StageWord &word, QuestionKind::Prompt prompt,
                         const QList<StageWord> &stage, Random &random);

/// One tile for each different character of `word` and some other letters, in alphabetical order.
QStringList letterTiles(const QString &word, Random &random);
