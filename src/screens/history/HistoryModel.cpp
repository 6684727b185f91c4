#include "HistoryModel.h"

#include "DeckTraits.h"

#include <QDate>

namespace {

/// Empty for a restored mark whose time could not be read.
QString dayOf(const ReadMark &mark)
{
    return QDate::fromString(mark.time.section(u' ', 0, 0), Qt::ISODate).toString(u"dd-MM-yyyy");
}

HistoryRow wordRow(const ReadMark &mark)
{
    const QString word = capitalized(mark.word);
    return {.text = mark.isSynced ? word : word + "  (Offline)", .isWaiting = !mark.isSynced};
}

} // namespace

HistoryModel::HistoryModel(SQLiteManager &database)
    : m_marks(database)
{
}

bool HistoryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_hasMore;
}

void HistoryModel::fetchMore(const QModelIndex &)
{
    const QList<ReadMark> marks = m_marks.newestDayFirst(m_fetched, marksPerFetch);
    m_fetched += int(marks.size());
    m_hasMore = marks.size() == marksPerFetch;

    QList<HistoryRow> rows;
    for (const ReadMark &mark : marks) {
        if (const QString day = dayOf(mark); std::exchange(m_lastDay, day) != day)
            rows << HistoryRow{.isHeader = true, .text = day};
        rows << wordRow(mark);
    }
    append(rows);
}
