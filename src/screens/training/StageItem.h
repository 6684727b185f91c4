#pragma once

#include <QObject>
#include <QUrl>

/// The state of a stage, and the kind of quiz that it leads to. Score rows store these texts.
namespace TrainingMode {
constexpr auto fresh = "new"; ///< nothing is learned yet
constexpr auto train = "train"; ///< partly learned; the practice quiz between learn cards
constexpr auto test = "test"; ///< the quiz that ends a learn round
constexpr auto remind = "remind"; ///< words are due; the water quiz
constexpr auto bloom = "bloom"; ///< all learned; a quiz of random words
} // namespace TrainingMode

/// Why a training page is opened.
namespace SummaryMode {
constexpr auto grow = "grow";
constexpr auto skip = "Skip";
constexpr auto wrong = "Wrong";
constexpr auto result = "result";
} // namespace SummaryMode

/// A stage in training: the view data that the hub and the training pages hand each other.
struct StageItem
{
    Q_GADGET
    Q_PROPERTY(QString stage_name MEMBER stage_name)
    Q_PROPERTY(QString mode MEMBER mode)
    Q_PROPERTY(QUrl image READ image)

public:
    static constexpr int longestRound = 5;
    static constexpr int longestWaterQuiz = 5;
    static constexpr int bloomQuizLength = 12;

    /// The plant that stands for the mode.
    QUrl image() const;

    /// The number of cards in a learn round.
    int roundSize() const;

    /// Whether the quiz goes over words that were learned earlier: water and bloom.
    bool isRevision() const;
    /// The number of questions of such a quiz.
    int revisionLength() const;

    QString stage_name;
    QString level_name;
    QString mode;
    QString summarymode;
    int remind = 0; ///< due words that are still to be asked
    int train_word = 0; ///< words that were not learned when the round began
};

/// The address of a packaged picture.
QUrl trainingPicture(const QString &name);
