#pragma once

#include "Controller.h"
#include "RecordModel.h"

/// One row of the weekly grid.
struct WeekRow
{
    Q_GADGET
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QVariantList days MEMBER days)
    Q_PROPERTY(int today MEMBER today)

public:
    QString total; ///< the row's label
    QVariantList days; ///< the counts from Monday to Sunday
    int today = -1; ///< the day to highlight
};

/// How much of the current deck has been read: in all, and on each day of two weeks.
class QuorvelProgressController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    /// A word deck's panel first works out CurrentStage, and stays empty if that fails.
    Q_PROPERTY(bool countsStageGate MEMBER m_countsStageGate)
    Q_PROPERTY(QString totalText MEMBER m_totalText NOTIFY totalTextChanged)
    Q_PROPERTY(QAbstractItemModel *acProgress READ acProgress CONSTANT)

public:
    QAbstractItemModel *acProgress() { return &m_weeks; }

signals:
    void totalTextChanged();

protected:
    void componentComplete() override;

private:
    bool m_countsStageGate = false;
    QString m_totalText;
    RecordModel<WeekRow> m_weeks;
};
