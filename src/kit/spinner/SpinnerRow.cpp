/*
 * Converts between scroll positions, elements of the endless row and item indices, without keeping
 * any state of its own. Positions become elements through elementAt(), which confines them to real
 * items when the row does not wrap. indexOf() then folds an element back onto an item, and
 * positionOf() leads from an element to the scroll position that centres it.
 */
#include "SpinnerRow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal pullResistance = 0.5;
/// Keeps a column that only touches the view's right edge out of the view.
constexpr qreal edgeTolerance = 0.0001;

} // namespace

qreal SpinnerRow::totalWidth() const
{
    return std::ceil(count * columnWidth);
}

int SpinnerRow::indexOf(int element) const
{
    // The remainder of a negative number is negative in C++, hence the second step: with 5 items,
    // element -2 gives -2, then 3.
    return count > 0 ? (element % count + count) % count : -1;
}

qreal SpinnerRow::positionOf(int element) const
{
    // With columns of 100 in a view of 300, element 2 gives 100: the view spans 100 to 400 and the
    // column 200 to 300.
    return element * columnWidth + (columnWidth - viewWidth) / 2;
}

int SpinnerRow::nearestElement(qreal x) const
{
    const int element = elementAt(x);
    // Half the count on both sides reaches every item of a wrapping row, so going further would
    // only meet copies.
    for (int distance = 0; count > 0 && distance <= count / 2; ++distance) {
        for (const int candidate : {element - distance, element + distance}) {
            if (isEnabled(indexOf(candidate)))
                return candidate;
        }
    }
    return element;
}

int SpinnerRow::elementAtCentre(qreal position) const
{
    const int element = nearestElement(position + viewWidth / 2);
    return wraps() ? element : indexOf(element);
}

int SpinnerRow::closestElement(int index, qreal position) const
{
    if (!wraps() || count == 0)
        return index;
    // Rounds to the nearest whole turn, a half upwards. With 5 items, index 1 and element 8 in the
    // middle, 7 / 5 + 0.5 = 1.9 gives one turn and element 6, which is nearer than 11.
    const int turns = int(std::floor(qreal(elementAtCentre(position) - index) / count + 0.5));
    return index + turns * count;
}

qreal SpinnerRow::pulledTo(qreal position) const
{
    if (wraps())
        return position;
    // With no items the upper bound lies below the lower one, which std::clamp does not allow;
    // this form then yields positionOf(0).
    const qreal held = std::max(positionOf(0), std::min(position, positionOf(count - 1)));
    return held + (position - held) * pullResistance;
}

std::pair<int, int> SpinnerRow::indicesInView(qreal position) const
{
    const qreal right = position + viewWidth - edgeTolerance;
    if (right <= position)
        return {-1, -1};
    return {indexOf(elementAt(position)), indexOf(elementAt(right))};
}

QList<CellPlace> SpinnerRow::place(qreal position, qreal xOffset, qreal height) const
{
    const int first = elementAt(position);
    // A wrapping row places at most one cell for each item.
    const int end = wraps() ? first + count : count;

    QList<CellPlace> places;
    for (int element = first; element < end; ++element) {
        const QRectF bounds(element * columnWidth + xOffset, 0, columnWidth, height);
        places << CellPlace{.index = indexOf(element), .bounds = bounds};
        if ((element - first) * columnWidth > viewWidth)
            break;
    }
    return places;
}

int SpinnerRow::elementAt(qreal x) const
{
    if (count == 0 || columnWidth <= 0)
        return 0;
    const int element = int(std::floor(x / columnWidth));
    return wraps() ? element : std::clamp(element, 0, count - 1);
}
