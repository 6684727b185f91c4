#include "SociGroupPageController.h"

#include "ProgressRules.h"
#include "ShareData.h"

#include <array>

namespace {

struct Range
{
    int start_alphabet;
    int last_alphabet;
};

constexpr std::array ranges{Range{1, 5}, Range{6, 10}, Range{11, 15}, Range{16, 20}, Range{21, 26}};

} // namespace

void SociGroupPageController::componentComplete()
{
    QList<ProgressRow> rows;
    for (const auto &[start, last] : ranges) {
        rows << ProgressRow{.name = QString::number(rows.size()),
                            .label = groupLetter(start) + " - " + groupLetter(last)};
    }
    show(shareData().CurrentDeckName, rows);
}

void SociGroupPageController::open(const QString &range)
{
    const auto [start, last] = ranges.at(range.toInt());
    shareData().first_charecter = QString::number(start);
    shareData().last_charecter = QString::number(last);
    navigator().pushView(ScreenId::TrelkVocamoStageView_soci);
}
