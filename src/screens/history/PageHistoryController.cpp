#include "PageHistoryController.h"

#include "ShareData.h"

PageHistoryController::PageHistoryController(QObject *parent)
    : Controller(parent)
    , m_rows(shareData().sessionDBConn())
{
    m_rows.fetchMore({});
}

QString PageHistoryController::userName()
{
    return shareData().userUsername;
}

void PageHistoryController::componentComplete()
{
    if (const std::optional<int> marks = ReadMarks(shareData().sessionDBConn()).count())
        change(m_total, tr("%1 Vocab(s)").arg(*marks), &PageHistoryController::totalChanged);
}
