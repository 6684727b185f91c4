/*
 * Keeps the rankings of three periods side by side and shows the one that is selected. The single
 * request fills all of them, so a change of period needs no further fetch: the learner's own
 * figures and the no-data state are read from the selected tab whenever `changed` is emitted.
 */
#pragma once

#include "Controller.h"
#include "DeckRankings.h"
#include "RecordModel.h"

#include <QUrl>

#include <array>

/// A place in a ranking as it is shown.
struct RankRow
{
    Q_GADGET
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QUrl medal MEMBER medal)

public:
    // Rank and score stay texts, as they are taken from the reply.
    QString rank;
    QString username; ///< the first word of the display name
    QString score;
    QUrl medal; ///< only for the first three ranks
};

/// Fetches the rankings of the current deck once, and shows one period at a time.
class PopupRankingController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *week READ week CONSTANT)
    Q_PROPERTY(QAbstractItemModel *month READ month CONSTANT)
    Q_PROPERTY(QAbstractItemModel *allTime READ allTime CONSTANT)
    Q_PROPERTY(Period period MEMBER m_period NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
    Q_PROPERTY(bool hasNoData READ hasNoData NOTIFY changed)
    Q_PROPERTY(QString ownRank READ ownRank NOTIFY changed)
    Q_PROPERTY(QString ownName READ ownName NOTIFY changed)
    Q_PROPERTY(QString ownScore READ ownScore NOTIFY changed)

public:
    // The values index `m_tabs`, so they must run from 0 without gaps and match the size of that
    // array.
    enum Period { Week, Month, AllTime };
    Q_ENUM(Period)

    QAbstractItemModel *week() { return &m_tabs[Week].rows; }
    QAbstractItemModel *month() { return &m_tabs[Month].rows; }
    QAbstractItemModel *allTime() { return &m_tabs[AllTime].rows; }
    // An empty table counts as no data only once loading is over, so the message does not appear
    // while the reply is awaited.
    bool hasNoData() const { return !m_isLoading && m_tabs[m_period].rows.rowCount() == 0; }
    QString ownRank() const { return m_tabs[m_period].own.rank; }
    QString ownName() const { return m_tabs[m_period].own.username; }
    QString ownScore() const { return m_tabs[m_period].own.score; }

signals:
    // Serves the period, the loading state and the values drawn from them, so one signal refreshes
    // them together.
    void changed();

protected:
    void componentComplete() override;

private:
    struct Tab
    {
        RecordModel<RankRow> rows;
        // The learner's own place, kept apart from the rows, so it is not counted by `hasNoData`.
        RankRow own;
    };

    void fill(Period period, const Ranking &ranking);

    std::array<Tab, 3> m_tabs;
    Period m_period = Week;
    // True from the start, since the request is made as soon as the component is complete.
    bool m_isLoading = true;
};
