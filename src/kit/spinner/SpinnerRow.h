#pragma once

#include "CellLayout.h"

#include <functional>
#include <utility>

/// The geometry of a row of equal columns that may wrap around. An *element* is a column of the
/// endless row, so it may be negative or beyond the last item; an *index* names an item.
struct SpinnerRow
{
    int count = 0;
    qreal columnWidth = 0;
    qreal viewWidth = 0;
    bool wrapRequested = true;
    std::function<bool(int index)> isEnabled = [](int) { return true; };

    bool allItemsFit() const { return viewWidth > count * columnWidth; }
    bool wraps() const { return wrapRequested && !allItemsFit(); }
    qreal totalWidth() const;

    /// The item that an element shows; -1 if there are no items.
    int indexOf(int element) const;
    /// The scroll position at which an element is in the middle of the view.
    qreal positionOf(int element) const;

    /// The enabled element nearest to `x`, the lower of two. With none enabled, the one at `x`.
    int nearestElement(qreal x) const;
    /// The element that a row released at a scroll position settles on.
    int elementAtCentre(qreal position) const;
    /// The copy of an item that is nearest to the middle of the view, the later of two.
    int closestElement(int index, qreal position) const;
    /// Where a drag to `position` leads: beyond the ends of a row it follows with resistance.
    qreal pulledTo(qreal position) const;

    /// The first and last item in view, or -1 twice.
    std::pair<int, int> indicesInView(qreal position) const;
    /// The cells from the view's left edge to one column past its right edge. Element 0 would
    /// start at `xOffset`.
    QList<CellPlace> place(qreal position, qreal xOffset, qreal height) const;

private:
    int elementAt(qreal x) const;
};
