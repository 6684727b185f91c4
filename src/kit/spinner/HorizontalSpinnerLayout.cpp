/*
 * Answers the list's layout questions by handing its item count, sizes and wrap request to a
 * SpinnerRow, which does the arithmetic. The row is built afresh for each question, so no geometry
 * is cached that could go stale. What alters the row goes out through changed(), and movement
 * alone through scrollPositionChanged(). Scrolling also shifts the drawing offset when coordinates
 * grow too large.
 */
#include "HorizontalSpinnerLayout.h"

#include "SelectableList.h"

#include <limits>

namespace {

/// What a 32-bit number holds in twentieths of a unit.
constexpr qreal smallestX = std::numeric_limits<qint32>::min() / 20.0;
constexpr qreal largestX = std::numeric_limits<qint32>::max() / 20.0;

} // namespace

HorizontalSpinnerLayout::HorizontalSpinnerLayout(SelectableList *list)
    : CellLayout(list)
    , m_list(list)
{
    using Self = HorizontalSpinnerLayout;
    connect(list, &SelectableList::itemsChanged, this, &Self::changed);
    // A new item count or width can alter both the wrapping and the items in view, so both follow
    // from changed(). Scrolling cannot affect whether the items fit.
    connect(this, &Self::changed, this, &Self::updateForcedWrap);
    connect(this, &Self::changed, this, &Self::indicesInViewChanged);
    connect(this, &Self::scrollPositionChanged, this, &Self::keepCoordinatesInRange);
    connect(this, &Self::scrollPositionChanged, this, &Self::indicesInViewChanged);
}

SpinnerRow HorizontalSpinnerLayout::row() const
{
    return {
        .count = m_list->count(),
        .columnWidth = m_columnWidth,
        .viewWidth = m_viewWidth,
        .wrapRequested = m_requestedWrapElements,
        .isEnabled = [list = m_list](int index) { return list->isItemEnabled(index); },
    };
}

QSizeF HorizontalSpinnerLayout::contentSize(const Viewport &view) const
{
    return {row().totalWidth(), view.size.height()};
}

QList<CellPlace> HorizontalSpinnerLayout::placeCells(const Viewport &view) const
{
    return row().place(view.position, m_xOffset, view.size.height());
}

qreal HorizontalSpinnerLayout::middlePosition(int index, const Viewport &view) const
{
    // One row serves both steps, so the copy is chosen and positioned with the same geometry. In a
    // wrapping row this gives the copy that needs the least scrolling.
    const SpinnerRow row = this->row();
    return row.positionOf(row.closestElement(index, view.position));
}

QRectF HorizontalSpinnerLayout::clipRect(const Viewport &view) const
{
    return {{view.position + m_xOffset, 0}, view.size};
}

void HorizontalSpinnerLayout::setScrollPosition(qreal position)
{
    if (std::exchange(m_scrollPosition, position) != position)
        emit scrollPositionChanged();
}

void HorizontalSpinnerLayout::setRequestedWrapElements(bool wrap)
{
    if (std::exchange(m_requestedWrapElements, wrap) != wrap)
        emit changed();
}

int HorizontalSpinnerLayout::getIndexAtHorizontalCenter() const
{
    const SpinnerRow row = this->row();
    return row.indexOf(row.elementAtCentre(m_scrollPosition));
}

int HorizontalSpinnerLayout::getClosestUnwrappedElementIndex(int index) const
{
    return row().closestElement(index, m_scrollPosition);
}

void HorizontalSpinnerLayout::updateForcedWrap()
{
    const bool forced = m_requestedWrapElements && row().allItemsFit();
    if (std::exchange(m_forceNoWrapElements, forced) != forced)
        emit forceNoWrapElementsChange();
}

void HorizontalSpinnerLayout::keepCoordinatesInRange()
{
    // With columns of 100 and no offset, a scroll position of 107374100 puts the first column's
    // end at 107374200, above the limit of about 107374182. The offset then becomes -107374100 and
    // the view's left edge is drawn at 0. The scroll position itself stays, so element numbers
    // remain valid.
    const qreal left = m_scrollPosition + m_xOffset;
    if (left >= smallestX && left + m_columnWidth <= largestX)
        return;
    m_xOffset = -m_scrollPosition;
    emit xOffsetChanged();
}
