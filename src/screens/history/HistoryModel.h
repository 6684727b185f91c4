#pragma once

#include "ReadMarks.h"
#include "RecordModel.h"

/// A day's header or one word that was read.
struct HistoryRow
{
    Q_GADGET
    Q_PROPERTY(bool _isHeader MEMBER isHeader)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool isWaiting MEMBER isWaiting)

public:
    bool isHeader = false;
    QString text;
    bool isWaiting = false;
};

/// The read marks of every deck under their days, newest day first. The marks are fetched as the
/// list is scrolled, so a history of years opens as fast as that of a day.
class HistoryModel : public RecordModel<HistoryRow>
{
public:
    static constexpr int marksPerFetch = 100;

    explicit HistoryModel(SQLiteManager &database);

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    ReadMarks m_marks;
    int m_fetched = 0;
    bool m_hasMore = true;
    std::optional<QString> m_lastDay;
};
