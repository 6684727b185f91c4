#include "ProgressListController.h"

#include "ProgressRules.h"

void ProgressListController::choose(int row)
{
    if (m_rows.hasRow(row) && !m_rows.at(row).locked)
        open(m_rows.at(row).name);
}

QList<ProgressRow> ProgressListController::countedRows(const QList<ReadCount> &counts,
                                                       const QString &prefix, int percentToOpen)
{
    const QList<bool> isOpen = openRows(counts, percentToOpen);
    QList<ProgressRow> rows;
    for (const ReadCount &count : counts) {
        rows << ProgressRow{
            .name = count.name,
            .label = prefix + count.name,
            .progressText = QString("[%1/%2]").arg(count.read).arg(count.total),
            .percent = percentRead(count),
            .locked = !isOpen.at(rows.size()),
        };
    }
    return rows;
}

void ProgressListController::show(const QString &heading, QList<ProgressRow> rows)
{
    change(m_heading, heading, &ProgressListController::headingChanged);
    m_rows.reset(std::move(rows));
}
