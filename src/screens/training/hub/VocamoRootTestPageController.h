#pragma once

#include "Controller.h"
#include "HubRules.h"
#include "RecordModel.h"

/// A row of the stage map.
struct LevelItem
{
    Q_GADGET
    Q_PROPERTY(QString level_name MEMBER level_name)
    Q_PROPERTY(QVariantList stages MEMBER stages)

public:
    QString level_name;
    QVariantList stages; ///< of StageItem
};

/// The test hub. It starts a training run, and shows the figures of the moment that it is made.
class VocamoRootTestPageController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString totalScore MEMBER m_totalScore NOTIFY loaded)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY loaded)
    Q_PROPERTY(QUrl statusPicture READ statusPicture NOTIFY loaded)
    Q_PROPERTY(int totalWords MEMBER m_totalWords NOTIFY loaded)
    Q_PROPERTY(int learnedWords MEMBER m_learnedWords NOTIFY loaded)
    Q_PROPERTY(int dueWords MEMBER m_dueWords NOTIFY loaded)
    Q_PROPERTY(QAbstractItemModel *levels READ levels CONSTANT)
    /// A chosen stage is listed rather than trained.
    Q_PROPERTY(bool reviewMode MEMBER m_isReviewMode NOTIFY reviewModeChanged)
    Q_PROPERTY(bool reviewOpen MEMBER m_isReviewOpen NOTIFY reviewOpenChanged)
    Q_PROPERTY(bool rankingOpen MEMBER m_isRankingOpen NOTIFY rankingOpenChanged)

public:
    QString statusTitle() const { return m_status.title; }
    QUrl statusPicture() const { return m_status.picture; }
    QAbstractItemModel *levels() { return &m_levels; }

    /// Goes to the decks: the pages below are those of earlier runs.
    void back() override;

signals:
    void loaded();
    void reviewModeChanged();
    void reviewOpenChanged();
    void rankingOpenChanged();

protected:
    void componentComplete() override;

private:
    void loadScore();
    void loadLevels();
    void openStage(const StageItem &stage);

    QString m_totalScore;
    LearnerStatus m_status;
    int m_totalWords = 0;
    int m_learnedWords = 0;
    int m_dueWords = 0;
    RecordModel<LevelItem> m_levels;
    bool m_isReviewMode = false;
    bool m_isReviewOpen = false;
    bool m_isRankingOpen = false;
};
